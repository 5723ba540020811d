#pragma once

#include "document/ItemActions.h"
#include "document/ItemBase.h"
#include "document/ItemText.h"
#include "document/SoundActions.h"
#include "document/StageActions.h"
#include "editor/OpenCard.h"
#include "media/SearchEngine.h"

#include <functional>
#include <map>

// What the template cards are built of: media from the default library, items on paths of each kind, texts with
// effects, and the events and actions that make them answer.

/// The four path kinds as the Path menu numbers them.
enum TPathKind { pkClosedLoop = 0, pkRepeat = 1, pkOnce = 2, pkBackAndForth = 3 };

class TTemplateCard {
public:
    explicit TTemplateCard(TOpenCard& card) : Card(card) {}

    /// The first scene of the new card, under that name.
    TScene* FirstScene(const QString& name);
    /// A further scene, which becomes the current one.
    TScene* AddScene(const QString& name);
    void Background(TColor color, const QString& picture = {}, TTileStyle style = tsBackground);
    void Border(TColor color, int width);

    /// A library picture, "apple" or "apple/o2s1c2" for another of its variants, `side` pixels high (0 as it is in
    /// the library); it starts at the first point of the path, which is the middle of the picture.
    TItemBase* Image(const QString& name, int side, const TPointList& path, TPathKind kind = pkOnce);
    TItemBase* Anim(const QString& name, int frames, int side, const TPointList& path, TPathKind kind = pkOnce);
    /// A picture of the card's own: "insert your logo here".
    TItemBase* Logo(const TPointList& path);
    TItemBase* Text(const QStringList& lines, int size, TColor color, TTextEffects effects, const TPointList& path,
                    TPathKind kind = pkOnce, int style = 0, const QString& font = "Arial");

    /// The actions of the item's event at that tick, made when there is none.
    TActionList& At(TItemBase* item, int tick);
    TActionList& OnClick(TItemBase* item);

    void Show(TActionList& list, const TItemBase* target);
    void Hide(TActionList& list, const TItemBase* target);
    void Freeze(TActionList& list, const TItemBase* target);
    void Resume(TActionList& list, const TItemBase* target);
    void Tint(TActionList& list, TColor color);
    /// A library sound, which the card then keeps.
    void Play(TActionList& list, const QString& sound, bool loop = false);
    void Silence(TActionList& list);
    void GoTo(TActionList& list, const QString& scene);
    void GoToUrl(TActionList& list, const QString& url);
    /// The item comes on stage when the event fires.
    TItemBase* Bring(TActionList& list, std::unique_ptr<TItemBase> item);
    std::unique_ptr<TItemBase> NewImage(const QString& name, int side, const TPointList& path);

private:
    TItemBase* Placed(std::unique_ptr<TItemBase> item, const TPointList& path, TPathKind kind);
    /// Takes the library medium into the card's magazine once, `side` pixels high when not 0; gives its name there.
    QString UseLibraryMedium(const QString& type, const QString& name, int side = 0, int frames = 1);
    /// What a person would call the library's picture in the card, numbered from the second of that name on.
    QString NameForPicture(const QString& type, const QString& figure);
    /// Throws EVorlanesError when the library's search has no record of the background.
    QString BackgroundTitle(const QString& figure);
    int AddSound(const QString& file, const QString& name);

    TOpenCard& Card;
    /// The names in the card of the media taken in, by library reference and size.
    std::map<QString, QString> MediaNames;
    /// The search records of the library's backgrounds, read when first needed.
    TSearchEngine Backgrounds;
};

struct TTemplateSpec {
    QString Name;
    QString Description;
    /// The base of the project and picture files.
    QString File;
    int Width = 468;
    int Height = 60;
    std::function<void(TTemplateCard&)> Build;
};

/// The installation's templates.
std::vector<TTemplateSpec> TemplateSpecs();

/// Builds the card of the template in the working folder.
void BuildTemplateCard(TOpenCard& card, const TTemplateSpec& spec);
/// A picture of the playing card for the template list: moments of its play side by side, 468 by 60.
QImage PaintTemplatePreview(TOpenCard& card);
