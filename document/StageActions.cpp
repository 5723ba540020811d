/*
 * Lets actions recolour the stage, ask for another scene or carry a web address for the player. A
 * jump is stored by name, and Link turns the name into a pointer. Performing it only leaves a
 * request in PendingScene, which the play loop carries out after the events.
 */
#include "document/StageActions.h"

#include "document/CardHost.h"
#include "foundation/Fonts.h"

#include <QPainter>

void TActionChangeColor::Edit()
{
    if (TColor chosen = OwnerScene()->Stage->Color; CardHost().Dialogs->ChooseColor(chosen))
        Color = chosen;
}

void TActionChangeColor::Perform(int, bool)
{
    // Runs even when `fire` is false, so a rebuilt frame shows the colour too. The stage's own
    // Color stays untouched for ResetPlayState.
    OwnerScene()->Stage->CurrentColor = Color;
}

void TActionGotoScene::Link(TActionList& container, bool isUserEvent)
{
    TActionBase::Link(container, isUserEvent);
    const auto& scenes = CardHost().Scenes;
    const auto found = std::ranges::find(scenes, SceneName, &TScene::Name);
    SetScene(found == scenes.end() ? nullptr : found->get());
}

void TActionGotoScene::SetScene(TScene* scene)
{
    // Leaves the old target first, so setting the same scene again does not list the action twice.
    if (Scene)
        std::erase(Scene->GotoLinks, this);
    Scene = scene;
    if (Scene) {
        Scene->GotoLinks.push_back(this);
        SceneName = Scene->Name;
    }
}

void TActionGotoScene::Perform(int, bool fire)
{
    // When several jumps fire in one tick, the last one wins, as each overwrites the request.
    if (fire && Scene)
        CardHost().PendingScene = Scene;
}

void TActionGotoScene::SaveValues(TTextStr& stream, const QString& indent) const
{
    stream.WriteStringValue(indent, Scene ? Scene->Name : QString());
}

TActionBase::TPlayerRecord TActionGotoScene::PlayerRecord() const
{
    return {7, 0, CardHost().Scenes.IndexOf(Scene)}; // At -1 the player stays where it is.
}

void TActionGotoURL::DrawPreview(QImage& picture) const
{
    picture.fill(ToQColor(clSilver));
    QFont font = InterfaceFont();
    font.setBold(true);
    QPainter canvas(&picture);
    canvas.setFont(font);
    canvas.drawText(picture.rect(), Qt::AlignCenter, "W.W.W.");
}

void TActionGotoURL::Edit()
{
    CardHost().Dialogs->EditURL(URL, Frame, RelativeURL);
}

void TActionGotoURL::LoadValues(TTextStr& stream)
{
    URL = stream.ReadStringValue();
    // The old format has no frame name; reading one would shift the next field.
    if (!stream.OldFormat)
        Frame = stream.ReadStringValue();
    RelativeURL = stream.ReadBoolean();
}

void TActionGotoURL::SaveValues(TTextStr& stream, const QString& indent) const
{
    stream.WriteStringValue(indent, URL);
    stream.WriteStringValue(indent, Frame);
    stream.WriteValue(indent, RelativeURL);
}
