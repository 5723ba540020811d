#include "editor/ui/MainMenu.h"

#include "editor/OpenCard.h"
#include "editor/Playback.h"
#include "foundation/Messages.h"

#include <QTimer>

using std::bind_front;

namespace {

/// A new scene can look just like the one before; the hourglass shows that something happened.
constexpr int NewSceneHourglassTime = 500;

} // namespace

TMainMenu::TMainMenu(TOpenCard& card, TPlayback& playback, QWidget* parent)
    : QMenuBar(parent), Card(card), Playback(playback)
{
    setObjectName("MainMenu");
    QMenu* file = AddMenu(this, "MenuFile", "&File");
    AddEntry(file, "MenuFile_Import", "&Import Media...", {"Ctrl+I"}, [this] {
        if (ImportMedia)
            ImportMedia();
    });
    AddEntry(file, "MenuFile_Exit", "&Quit", {"Ctrl+Q"}, [this] { window()->close(); });
    BuildEditMenu();
    BuildControlsMenu();
    BuildItemMenu();
}

QMenu* TMainMenu::AddMenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->setAttribute(Qt::WA_WindowPropagation); // The window's font, which a language can set.
    parent->addAction(menu->menuAction());
    return menu;
}

QAction* TMainMenu::AddEntry(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                             TCommand command, TCondition enabled)
{
    QAction* entry = menu->addAction(caption, shortcut, this, [this, command = std::move(command)] {
        window()->setFocus();
        RunGuarded(command);
        Refresh();
    });
    entry->setObjectName(name);
    if (enabled)
        Conditions.emplace_back(entry, std::move(enabled));
    return entry;
}

void TMainMenu::BuildEditMenu()
{
    const TCondition hasItem = bind_front(&TOpenCard::CanEditItem, &Card);
    QMenu* menu = AddMenu(this, "MenuEdit", "&Edit");
    AddEntry(menu, "MenuEdit_Cut", "Cu&t", {"Ctrl+X"}, bind_front(&TOpenCard::CutSelectedItem, &Card), hasItem);
    AddEntry(menu, "MenuEdit_Copy", "&Copy", {"Ctrl+C"}, bind_front(&TOpenCard::CopySelectedItem, &Card), hasItem);
    AddEntry(menu, "MenuEdit_Paste", "&Paste", {"Ctrl+V"}, bind_front(&TOpenCard::PasteItem, &Card),
             bind_front(&TOpenCard::CanPaste, &Card));
}

void TMainMenu::BuildControlsMenu()
{
    QMenu* menu = AddMenu(this, "MenuControls", "&Controls");
    AddEntry(menu, "MenuControls_Play", "P&lay Vorlane", {}, bind_front(&TPlayback::BannerPlay, &Playback));
    AddEntry(menu, "MenuControls_RewindBanner", "Rewin&d Vorlane", {"Home"},
             bind_front(&TPlayback::RewindBanner, &Playback));
    menu->addSeparator();
    AddEntry(menu, "PlayScene1", "Play Scene", {}, bind_front(&TPlayback::ScenePlay, &Playback));
    AddEntry(menu, "MenuControls_Rewindscene", "Re&wind Scene", {"Ctrl+Home"},
             bind_front(&TPlayback::RewindScene, &Playback));
    QMenu* gotoScene = AddMenu(menu, "MenuControls_GotoScene", "Go to &Scene");
    connect(menu, &QMenu::aboutToShow, this, [this, gotoScene] { FillGotoScene(gotoScene); });
    menu->addSeparator();
    AddEntry(menu, "MenuControls_NewScene", "&Add Scene", {}, [this] { NewScene(false); });
    AddEntry(menu, "NewCopiedScene", "&Duplicate Scene", {}, [this] { NewScene(true); });
    AddEntry(menu, "MenuControls_RemoveScene", "Delete Scene", {}, bind_front(&TOpenCard::RemoveScene, &Card));
}

void TMainMenu::BuildItemMenu()
{
    const TCondition hasItem = bind_front(&TOpenCard::CanEditItem, &Card);
    QMenu* menu = AddMenu(this, "MenuItem", "&Item");
    QMenu* insert = AddMenu(menu, "MenuItem_Add", "&Insert");
    AddEntry(insert, "MenuItem_Add_Animation", "&Animation", {"Ctrl+1"},
             bind_front(&TOpenCard::InsertAnimItems, &Card));
    AddEntry(insert, "MenuItem_Add_Image", "&Image", {"Ctrl+2"}, bind_front(&TOpenCard::InsertImageItems, &Card));
    AddEntry(insert, "MenuItem_Add_Text", "&Text", {"Ctrl+3"}, bind_front(&TOpenCard::InsertTextItem, &Card));
    AddEntry(insert, "MenuItem_Add_Background", "&Background", {"Ctrl+4"},
             bind_front(&TOpenCard::InsertBackground, &Card));
    AddEntry(menu, "MenuItem_Remove", "Delete", {"Del"}, bind_front(&TOpenCard::RemoveSelectedItem, &Card),
             bind_front(&TOpenCard::CanRemove, &Card));
    AddEntry(menu, "MenuItem_Duplicate", "&Duplicate", {"Ctrl+D"}, bind_front(&TOpenCard::DuplicateSelectedItem, &Card),
             hasItem);
    AddEntry(menu, "MenuItem_Flip", "Flip", {"Ctrl+Shift+F"}, bind_front(&TOpenCard::FlipSelectedItem, &Card),
             bind_front(&TOpenCard::CanFlip, &Card));
    menu->addSeparator();
    AddEntry(menu, "MenuItem_Deselect", "Dese&lect", {"Esc"}, bind_front(&TOpenCard::Deselect, &Card),
             [this] { return Card.SelItem || Card.SelPart == spBackground; });

    QMenu* order = AddMenu(menu, "MenuItem_Order", "&Order");
    Conditions.emplace_back(order->menuAction(), hasItem);
    AddEntry(order, "MenuItem_Order_Front", "&Front", {"Ctrl+F"}, bind_front(&TOpenCard::TopLayer, &Card));
    AddEntry(order, "MenuItem_Order_Farward", "&One Step Farward", {}, bind_front(&TOpenCard::LayerUp, &Card));
    AddEntry(order, "MenuItem_Order_Backward", "O&ne Step Backward", {}, bind_front(&TOpenCard::LayerDown, &Card));
    AddEntry(order, "MenuItem_Order_Back", "&Back", {"Ctrl+B"}, bind_front(&TOpenCard::BottomLayer, &Card));
}

void TMainMenu::FillGotoScene(QMenu* menu)
{
    menu->clear();
    for (int index = 0; index < Card.Scenes.Count(); ++index) {
        const QString title = Card.SceneTitle(Card.Scenes[index]).replace('&', "&&");
        QAction* entry = AddEntry(menu, "", title, {}, [this, index] { Card.GotoScene(index); });
        entry->setCheckable(true);
        entry->setChecked(index == Card.CurSceneIndex());
    }
}

void TMainMenu::NewScene(bool duplicate)
{
    window()->setCursor(Qt::WaitCursor);
    QTimer::singleShot(NewSceneHourglassTime, window(), &QWidget::unsetCursor);
    Card.NewScene(duplicate);
}

void TMainMenu::Refresh()
{
    for (QAction* topLevel : actions())
        topLevel->setEnabled(Card.IsEditing());
    for (const auto& [entry, enabled] : Conditions)
        entry->setEnabled(enabled());
}
