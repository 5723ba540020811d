/*
 * Builds the menu bar and the stage's pop-up menus, and keeps their entries in step with the open
 * card. Bindings holds a command and a rule for an action; entries are created under a name, and
 * other units attach their commands to that name later through Bind or BindValues. A chosen entry
 * goes to Run, which carries out its command and then calls Refresh. Refresh dims or enables the
 * bound entries by their rules, and then sets the captions, check marks and visibility that depend
 * on the selection. The commands point to the card and the playback, so both must outlive the
 * menu.
 */
#include "editor/ui/MainMenu.h"

#include "document/ItemImage.h"
#include "document/ItemText.h"
#include "document/TextMeasurer.h"
#include "editor/OpenCard.h"
#include "editor/Playback.h"
#include "editor/PropertyTables.h"
#include "editor/ui/ExportCommands.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/ui/FormTexts.h"
#include "foundation/ui/Help.h"
#include "media/ui/MainView.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

using std::bind_front;

namespace {

/// A new scene can look just like the one before; the hourglass shows that something happened.
constexpr int NewSceneHourglassTime = 500;

// The Item menu's entries by position.
enum TItemEntry {
    // Seven entries stand before this one: Insert, Delete, Duplicate, a separator, Deselect,
    // Replace and Order. The names from here on must keep the order in which BuildItemMenu adds
    // the entries, because RefreshItemMenu derives its mask bits from them.
    ieSeparator = 7,
    ieCenter,
    ieFlip,
    ieSpeed,
    ieLoop,
    ieTempo,
    ieFont,
    ieSize,
    ieStyle,
    ieColor,
    ieAlignment,
    ieSpacing,
    ieEffect,
    ieTile,
    ItemEntryCount
};

/// The Effect entries' bits, in menu order.
constexpr std::array EffectBits = {teBlink, TeTolaat, teElastic, teTypeWriter, teShrink};

/// "Image", "Animation" or "Text"; empty without a selected item.
QString SelectedKind(const TOpenCard& card)
{
    return card.SelItem ? card.SelItem->ClassDesc() : QString();
}

// Null both without a selection and for an item of another kind, so callers need one test for the
// two cases.
const TItemText* SelectedText(const TOpenCard& card)
{
    return card.SelItem ? dynamic_cast<const TItemText*>(card.SelItem->CurGraphic) : nullptr;
}

const TItemAnim* SelectedAnim(const TOpenCard& card)
{
    return card.SelItem ? dynamic_cast<const TItemAnim*>(card.SelItem->CurGraphic) : nullptr;
}

bool BackgroundSelected(const TOpenCard& card)
{
    // A selected item takes precedence: SelPart counts only while SelItem is null.
    return !card.SelItem && card.SelPart == spBackground;
}

bool HasBackgroundPicture(const TOpenCard& card)
{
    return !card.CurStage->ImageName.isEmpty();
}

int ControlPointCount(const TOpenCard& card)
{
    return card.SelItem ? static_cast<int>(card.SelItem->ControlPoints.size()) : 0;
}

/// The path-type entry, 0 to 3 as the Path Type submenus list them.
int PathTypeNumber(const TItemBase& item)
{
    if (item.PathType == adtLoop)
        return 0;
    if (item.PathType == adtReturn)
        return 3;
    // The remaining path types differ by their repeat count: 0 is Stop At End, entry 2, and any
    // other count is Repeat From Beginning, entry 1.
    return item.RepeatCount == 0 ? 2 : 1;
}

/// Checks the entry whose caption or position is the one wanted, and unchecks the others.
void CheckOnly(const QMenu* menu, const std::function<bool(const QAction*, int)>& wanted)
{
    // setChecked does not trigger an action, so no command runs while the marks are set.
    const QList<QAction*> entries = menu->actions();
    for (int position = 0; position < entries.size(); ++position)
        entries[position]->setChecked(wanted(entries[position], position));
}

void CheckCaption(const QMenu* menu, const QString& caption)
{
    // The captions are compared as shown, so a size of 12 checks the entry "12". A value that is
    // not in the menu leaves it with nothing checked.
    CheckOnly(menu, [&](const QAction* entry, int) { return entry->text() == caption; });
}

void CheckPosition(const QMenu* menu, int wanted)
{
    // A position outside the menu, such as -1, clears the marks.
    CheckOnly(menu, [&](const QAction*, int position) { return position == wanted; });
}

/// A caption as the language gives it; messages would lose their trailing points.
QString CaptionText(const QString& key, const QString& fallback)
{
    const TLangStringItem* item = LangStrings.Find(key);
    return item ? ToDisplayText(item->Text) : fallback;
}

void FillCombo(QWidget* window, const char* name, const QStringList& texts)
{
    // A box that is not there is passed over. That happens when the menu's constructor fills the
    // boxes before the window has built its panels.
    if (auto* combo = window->findChild<QComboBox*>(name)) {
        combo->clear();
        combo->addItems(texts);
    }
}

} // namespace

TMainMenu::TMainMenu(TOpenCard& card, TPlayback& playback, QWidget* parent)
    : QMenuBar(parent), Card(card), Playback(playback)
{
    setObjectName("MainMenu");
    // BuildMenus must follow BuildItemMenu, whose empty submenus it looks up by name and fills.
    // The connections come last, when the top-level menus are all there.
    BuildFileMenu();
    BuildEditMenu();
    BuildControlsMenu();
    BuildItemMenu();
    BuildPathMenu();
    BuildEventsMenu();
    BuildLibrariesMenu();
    BuildHelpMenu();
    BuildPopupMenus();
    BuildMenus();
    for (QAction* topLevel : actions())
        connect(topLevel->menu(), &QMenu::aboutToShow, this, &TMainMenu::Refresh);
    // During the window's construction this returns at once if the card has no scene yet; the
    // entries then stay dimmed until a later refresh.
    Refresh();
}

QMenu* TMainMenu::AddMenu(QWidget* parent, const char* name, const char* caption, TCondition enabled)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->setAttribute(Qt::WA_WindowPropagation); // The window's font, which a language can set.
    parent->addAction(menu->menuAction());
    // The rule is stored under the menu's action with an empty command. A menu without a rule gets
    // no binding here, so the loop over Bindings in Refresh does not touch it.
    if (enabled)
        Bindings.insert(menu->menuAction(), {{}, std::move(enabled)});
    return menu;
}

void TMainMenu::AddEntries(QMenu* menu, std::initializer_list<TEntry> entries)
{
    for (const TEntry& entry : entries)
        AddEntry(menu, entry);
}

QAction* TMainMenu::AddEntry(QMenu* menu, const TEntry& spec)
{
    // A null name asks for a separator. An empty name does not: FillGotoScene passes one for real
    // entries.
    if (!spec.Name)
        return menu->addSeparator();
    QAction* entry = menu->addAction(spec.Caption);
    entry->setObjectName(spec.Name);
    entry->setShortcut(QKeySequence(spec.Shortcut));
    // Connected to Run and not to the command itself, so that a command bound or replaced later
    // takes effect without a new connection.
    connect(entry, &QAction::triggered, this, [this, entry] { Run(entry); });
    // Without a command the entry stays dimmed until one is bound; its rule is there already.
    Bindings.insert(entry, {spec.Command, spec.Enabled});
    entry->setEnabled(false);
    return entry;
}

QAction* TMainMenu::AddRadioEntry(QMenu* menu, const QString& caption, int tag)
{
    QAction* entry = menu->addAction(caption);
    entry->setCheckable(true);
    // BindValues hands this number to its command when the entry is chosen.
    entry->setData(tag);
    entry->setEnabled(false);
    Bindings.insert(entry, {});
    // The first entry finds no group and creates one as the menu's child; the later entries find
    // it there. This works for menus that begin with a radio entry.
    if (!menu->actions().first()->actionGroup()) {
        auto* group = new QActionGroup(menu);
        // An optional group may stand without a checked entry, as it must when the card's value is
        // not in the menu.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    menu->findChild<QActionGroup*>()->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, entry] { Run(entry); });
    return entry;
}

void TMainMenu::Bind(const QString& name, TCommand command, TCondition enabled)
{
    QAction* entry = Entry(name);
    Q_ASSERT_X(entry, "TMainMenu::Bind", qPrintable(name));
    if (!entry)
        return;
    // A second Bind for the same name replaces the command. For a submenu the command is dropped
    // and just the rule counts.
    TBinding& binding = Bindings[entry];
    if (!entry->menu())
        binding.Command = std::move(command);
    // An empty rule leaves the former one in force, so a unit that supplies the command need not
    // repeat the condition given when the entry was built.
    if (enabled)
        binding.Enabled = std::move(enabled);
    Refresh();
}

void TMainMenu::BindValues(const QString& name, std::function<void(int)> command, TCondition enabled)
{
    QMenu* generated = findChild<QMenu*>(name);
    Q_ASSERT_X(generated, "TMainMenu::BindValues", qPrintable(name));
    if (!generated)
        return;
    // The entries share one command and differ by their number, so the menu must have been
    // generated before this call; entries added afterwards would get no command.
    for (QAction* value : generated->actions()) {
        TBinding& binding = Bindings[value];
        binding.Command = [command, value] { command(value->data().toInt()); };
        // Copied and not moved, since the following entries need the rule too.
        if (enabled)
            binding.Enabled = enabled;
    }
    Refresh();
}

QAction* TMainMenu::Entry(const QString& name) const
{
    // A submenu carries its name on the QMenu and not on its action, so menus are searched first
    // and their action is returned.
    if (auto* menu = findChild<QMenu*>(name))
        return menu->menuAction();
    return findChild<QAction*>(name);
}

void TMainMenu::Run(QAction* entry)
{
    const auto binding = Bindings.find(entry);
    if (binding == Bindings.end() || !binding->Command)
        return;
    // Taking the focus first lets a field that is being edited deal with the loss of it before the
    // command changes the card.
    window()->setFocus();
    RunGuarded(binding->Command);
    // The command may have changed the selection, the undo lists or the scene, on which the rules
    // depend.
    Refresh();
}

bool TMainMenu::IsOffered(QAction* entry) const
{
    const auto binding = Bindings.find(entry);
    // A submenu is offered without a command, as it only opens; a plain entry is not.
    if (binding == Bindings.end() || (!binding->Command && !entry->menu()))
        return false;
    // No rule means offered. The names in PopupDisabled come from the latest pop-up request and
    // hold until ShowPopup replaces them.
    return (!binding->Enabled || binding->Enabled()) && !PopupDisabled.contains(entry->objectName());
}

// The menus. Every entry without a command is present and dimmed until the command that it names is bound.

void TMainMenu::BuildFileMenu()
{
    QMenu* menu = AddMenu(this, "MenuFile", "&File");
    // Quit closes the window, so TMainForm::closeEvent still asks CanCloseCard and can keep it
    // open.
    AddEntries(menu, {{"MenuFile_New", "&New", "Ctrl+N", [this] { Card.FileNew(); }},
                      {"MenuFile_Open", "&Open...", "Ctrl+O", [this] { Card.FileOpen(); }},
                      {nullptr},
                      {"MenuFile_Save", "&Save", "Ctrl+S", [this] { Card.SaveProject(); }},
                      {"MenuFile_SaveAs", "Save &As...", "Ctrl+Shift+S", [this] { Card.SaveProjectAs(); }},
                      {nullptr},
                      {"MenuFile_Import", "&Import Media...", "Ctrl+I"},
                      {nullptr},
                      {"MenuFile_ExportStage", "Take Snapshot...", "F12"},
                      {nullptr},
                      {"MenuFile_Preview", "Pre&view in Browser...", "Ctrl+Shift+P"},
                      {"MenuFile_Performance", "Estimated Performance...", "Ctrl+Shift+E",
                       [this] { ShowEstimatedPerformance(Card, window()); }},
                      {"MenuFile_Export", "&Export as HTML...", "Ctrl+E", [this] { ExportAsHtml(Card, window()); }},
                      {nullptr},
                      {"MenuFile_Exit", "&Quit", "Ctrl+Q", [this] { window()->close(); }}});
}

void TMainMenu::BuildEditMenu()
{
    const TCondition hasItem = bind_front(&TOpenCard::CanEditItem, &Card);
    QMenu* menu = AddMenu(this, "MenuEdit", "&Edit");
    // The %1 captions are placeholders: RefreshEditMenu replaces the whole text of both entries
    // from the undo and redo lists.
    AddEntries(menu, {{"MenuEdit_Undo", "&Undo %1", "Ctrl+Z", bind_front(&TOpenCard::Undo, &Card),
                       bind_front(&TOpenCard::CanUndo, &Card)},
                      {"MenuEdit_Redo", "Redo %1", "Ctrl+Shift+Z", bind_front(&TOpenCard::Redo, &Card),
                       bind_front(&TOpenCard::CanRedo, &Card)},
                      {nullptr},
                      {"MenuEdit_Cut", "Cu&t", "Ctrl+X", bind_front(&TOpenCard::CutSelectedItem, &Card), hasItem},
                      {"MenuEdit_Copy", "&Copy", "Ctrl+C", bind_front(&TOpenCard::CopySelectedItem, &Card), hasItem},
                      {"MenuEdit_Paste", "&Paste", "Ctrl+V", bind_front(&TOpenCard::PasteItem, &Card),
                       bind_front(&TOpenCard::CanPaste, &Card)},
                      {nullptr},
                      {"MenuEdit_TransColor", "Transparent Color..."}});
}

void TMainMenu::BuildControlsMenu()
{
    QMenu* menu = AddMenu(this, "MenuControls", "&Controls");
    AddEntries(
        menu,
        {{"MenuControls_Play", "P&lay Vorlane", "", bind_front(&TPlayback::BannerPlay, &Playback)},
         {"MenuControls_RewindBanner", "Rewin&d Vorlane", "Home", bind_front(&TPlayback::RewindBanner, &Playback)},
         {nullptr},
         {"PlayScene1", "Play Scene", "", bind_front(&TPlayback::ScenePlay, &Playback)},
         {"MenuControls_Rewindscene", "Re&wind Scene", "Ctrl+Home", bind_front(&TPlayback::RewindScene, &Playback)}});
    QMenu* gotoScene = AddMenu(menu, "MenuControls_GotoScene", "Go to &Scene");
    // The list is made anew whenever Controls opens, so its indexes fit the scenes of that moment.
    // The constructor connects Refresh to the same signal later, and Qt calls slots in the order
    // of connection; so the new entries, which AddEntry leaves dimmed, are enabled before they are
    // seen.
    connect(menu, &QMenu::aboutToShow, this, [this, gotoScene] { FillGotoScene(gotoScene); });
    AddEntries(menu, {{nullptr},
                      {"MenuControls_NewScene", "&Add Scene", "", [this] { NewScene(false); }},
                      {"NewCopiedScene", "&Duplicate Scene", "", [this] { NewScene(true); }},
                      {"MenuControls_RemoveScene", "Delete Scene", "", bind_front(&TOpenCard::RemoveScene, &Card)}});
}

void TMainMenu::BuildItemMenu()
{
    const TCondition hasItem = [this] { return Card.SelItem != nullptr; };
    const TCondition itemOrBackground = [this] { return Card.SelItem || BackgroundSelected(Card); };
    QMenu* menu = AddMenu(this, "MenuItem", "&Item");
    QMenu* insert = AddMenu(menu, "MenuItem_Add", "&Insert");
    AddEntries(insert,
               {{"MenuItem_Add_Animation", "&Animation", "Ctrl+1", bind_front(&TOpenCard::InsertAnimItems, &Card)},
                {"MenuItem_Add_Image", "&Image", "Ctrl+2", bind_front(&TOpenCard::InsertImageItems, &Card)},
                {"MenuItem_Add_Text", "&Text", "Ctrl+3", bind_front(&TOpenCard::InsertTextItem, &Card)},
                {"MenuItem_Add_Background", "&Background", "Ctrl+4", bind_front(&TOpenCard::InsertBackground, &Card)}});
    // The Delete key deletes too; as a shortcut of the entry it needs no handling of its own.
    AddEntries(
        menu,
        {{"MenuItem_Remove", "Delete", "Del", bind_front(&TOpenCard::RemoveSelectedItem, &Card),
          [this] { return Card.SelItem || (BackgroundSelected(Card) && HasBackgroundPicture(Card)); }},
         {"MenuItem_Duplicate", "&Duplicate", "Ctrl+D", bind_front(&TOpenCard::DuplicateSelectedItem, &Card), hasItem},
         {nullptr},
         {"MenuItem_Deselect", "Dese&lect", "Esc", bind_front(&TOpenCard::Deselect, &Card), itemOrBackground},
         {"MenuItem_Replace", "Rep&lace", "", bind_front(&TOpenCard::ReplaceSelection, &Card), itemOrBackground}});
    // The rule sits on the submenu; its four entries have none of their own.
    QMenu* order = AddMenu(menu, "MenuItem_Order", "&Order", hasItem);
    AddEntries(order, {{"MenuItem_Order_Front", "&Front", "Ctrl+F", bind_front(&TOpenCard::TopLayer, &Card)},
                       {"MenuItem_Order_Farward", "&One Step Farward", "", bind_front(&TOpenCard::LayerUp, &Card)},
                       {"MenuItem_Order_Backward", "O&ne Step Backward", "", bind_front(&TOpenCard::LayerDown, &Card)},
                       {"MenuItem_Order_Back", "&Back", "Ctrl+B", bind_front(&TOpenCard::BottomLayer, &Card)}});
    // This is position ieSeparator. An entry put in, removed or moved before or after it must be
    // followed by a change to TItemEntry.
    menu->addSeparator()->setObjectName("Seperator5");
    AddEntries(menu, {{"MenuItem_Center", "Center", "Ctrl+5", bind_front(&TOpenCard::CenterSelectedItem, &Card)},
                      {"MenuItem_Flip", "Flip", "Ctrl+Shift+F", bind_front(&TOpenCard::FlipSelectedItem, &Card),
                       [this] { return Card.SelItem && SelectedKind(Card) != "Text"; }}});
    BuildItemPropertyMenus(menu);
    // Taken after the last entry has been added, as this is a copy of the list. The assertion
    // checks the count of 21 but would not notice two entries that had changed places.
    ItemEntries = menu->actions();
    Q_ASSERT(ItemEntries.size() == ItemEntryCount);
}

void TMainMenu::BuildItemPropertyMenus(QMenu* menu)
{
    // The property commands belong to the property panel, which binds them.
    AddMenu(menu, "MenuItem_Speed", "&Speed", [this] { return Card.SelItem && Card.SelItem->HasPath(); });
    AddEntry(menu, {"MenuItem_Loop", "Loo&p", "Ctrl+L"})->setCheckable(true);
    // A text has a tempo only while its effects are on. Without a text the rule is met, and
    // RefreshItemMenu decides whether the entry is seen.
    AddMenu(menu, "MenuItem_Tempo", "&Tempo", [this] {
        const TItemText* text = SelectedText(Card);
        return !text || text->EffectsEnabled;
    });
    AddMenu(menu, "MenuItem_Font", "&Font");
    AddMenu(menu, "MenuItem_Size", "Si&ze");
    QMenu* style = AddMenu(menu, "MenuItem_Style", "St&yle");
    AddEntries(style, {{"MenuItem_Style_Bold", "&Bold"}, {"MenuItem_Style_Italic", "&Italic"}});
    for (QAction* entry : style->actions())
        entry->setCheckable(true);
    // SelectedKind is empty for the background, which therefore passes along with a text.
    AddEntry(menu, {"MenuItem_Color", "&Color...", "Ctrl+R", {}, [this] {
                        const QString kind = SelectedKind(Card);
                        return kind != "Animation" && kind != "Image";
                    }});
    QMenu* alignment = AddMenu(menu, "MenuItem_Alignment", "Ali&gnment", [this] { return !BackgroundSelected(Card); });
    AddEntries(alignment, {{"MenuItem_Alignment_Left", "&Left"},
                           {"MenuItem_Alignment_Center", "&Center"},
                           {"MenuItem_Alignment_Rignt", "&Rignt"}});
    // The group has the default exclusive policy, so choosing one alignment clears the others.
    auto* alignGroup = new QActionGroup(alignment);
    for (QAction* entry : alignment->actions()) {
        entry->setCheckable(true);
        alignGroup->addAction(entry);
    }
    AddMenu(menu, "MenuItem_Spacing", "S&pacing");
    QMenu* effect = AddMenu(menu, "MenuItem_Effect", "&Effect");
    // These have no group, since a text can have several effects at once. Their order must match
    // EffectBits, which RefreshItemChecks reads by position.
    AddEntries(effect, {{"MenuItem_TextEffect_1", "1. Blink"},
                        {"MenuItem_TextEffect_2", "2. Wave"},
                        {"MenuItem_TextEffect_3", "3. Bungee"},
                        {"MenuItem_TextEffect_4", "4. Typewriter"},
                        {"MenuItem_TextEffect_5", "5. Zoom"}});
    for (QAction* entry : effect->actions())
        entry->setCheckable(true);
    AddEntry(menu, {"MenuItem_Tile", "&Tile", "Ctrl+T"})->setCheckable(true);
}

void TMainMenu::BuildMenus()
{
    // The tag is what the bound command receives. Speed, size and spacing pass on the value
    // itself, the font its index, and the tempo a number counted from 1, so the first tempo entry
    // carries 1.
    const auto generate = [this](const char* name, const QStringList& captions, const auto& tags) {
        auto* menu = findChild<QMenu*>(name);
        for (int i = 0; i < captions.size(); ++i)
            AddRadioEntry(menu, captions[i], tags(i));
    };
    generate("MenuItem_Speed", NumberTexts(PathSpeedValues), [](int i) { return PathSpeedValues.at(i); });
    generate("MenuItem_Tempo", TempoTexts(), [](int i) { return i + 1; });
    generate("MenuItem_Font", FontDisplayNames(), [](int i) { return i; });
    generate("MenuItem_Size", NumberTexts(FontSizeTable), [](int i) { return FontSizeTable.at(i); });
    generate("MenuItem_Spacing", NumberTexts(SpacingValues), [](int i) { return SpacingValues.at(i); });
    FillPropertyBoxes(window());
}

void TMainMenu::BuildPathMenu()
{
    // Create Path hands the stage to the path editor, which the window binds.
    const TCondition hasItem = [this] { return Card.SelItem != nullptr; };
    // One control point alone makes no path.
    const TCondition hasPath = [this] { return ControlPointCount(Card) > 1; };
    // A path whose ends meet has no line between them to straighten to. The count is tested first,
    // which also ensures that SelItem is not null in the comparison.
    const TCondition canStraighten = [this] {
        return ControlPointCount(Card) >= 2 &&
               Card.SelItem->ControlPoints.front() != Card.SelItem->ControlPoints.back();
    };
    QMenu* menu = AddMenu(this, "MenuPath", "&Path");
    AddEntries(menu, {{"MenuPath_CreatePath", "&Create Path", "Ctrl+M", {}, hasItem},
                      {"MenuPath_RemovePath", "&Remove Path", "Ctrl+Shift+Del",
                       bind_front(&TOpenCard::RemovePath, &Card), hasPath},
                      {"MenuPath_ReverseDirection", "R&everse Direction", "Ctrl+Shift+R",
                       bind_front(&TOpenCard::ReverseSelectedItemPath, &Card), hasPath},
                      {"MenuPath_TrimPath", "&Trim Path", "Ctrl+Shift+T",
                       bind_front(&TOpenCard::TrimSelectedItemPath, &Card), hasPath},
                      {"MenuPath_StraightenPath", "S&traighten Path", "",
                       bind_front(&TOpenCard::StraightenSelectedItemPath, &Card), canStraighten},
                      {nullptr}});
    AddPathTypeEntries(AddMenu(menu, "MenuPath_PathType", "&Path Type", hasPath), "MenuPath_PathType_");
    AddEntries(
        menu, {{nullptr},
               {"MenuPath_SavePath", "&Save Path...", "", bind_front(&TOpenCard::SaveSelectedItemPath, &Card), hasPath},
               {"MenuPath_LoadPath", "&Load Path...", "", bind_front(&TOpenCard::LoadItemPath, &Card), hasItem}});
}

void TMainMenu::AddPathTypeEntries(QMenu* menu, const QString& prefix)
{
    const QStringList names = {"ClosedLoop", "RepeatFromBeginning", "StopAtEnd", "BackAndForth"};
    const QStringList captions = {"&Closed Loop", "&Repeat From Beginning", "&Stop At End", "&Back And Forth"};
    // The number serves both as the argument of SetPathType and as the position that
    // PathTypeNumber returns, so both lists must keep this order.
    for (int number = 0; number < names.size(); ++number) {
        // The prefix keeps the names in the menu bar and in the pop-up apart: number 2 gives
        // MenuPath_PathType_StopAtEnd or PopupItem_PathType_StopAtEnd. The array must live until
        // AddEntry has returned, as the entry's description just points into it.
        const QByteArray name = (prefix + names[number]).toLatin1();
        QAction* entry = AddEntry(menu, {name.constData(), "", "", [this, number] { Card.SetPathType(number); },
                                         [this] { return Card.SelItem != nullptr; }});
        entry->setText(captions[number]);
        entry->setCheckable(true);
    }
}

void TMainMenu::BuildEventsMenu()
{
    // Event commands come with the event dialogs.
    const TCondition hasItem = [this] { return Card.SelItem != nullptr; };
    QMenu* menu = AddMenu(this, "MenuEvents", "E&vents");
    QMenu* userEvent = AddMenu(menu, "MenuEvents_Interaction", "&User Event", hasItem);
    // Adding asks for a selected item; editing also asks that the item has at least one event of
    // that kind.
    AddEntries(userEvent, {{"MenuEvents_Interaction_AddEvent", "&New User Event...", "Shift+C", {}, hasItem},
                           {"MenuEvents_Interaction_EditEvents", "&Edit User Event...", "Shift+I", {}, [this] {
                                return Card.SelItem && !Card.SelItem->GetUserEvents().IsEmpty();
                            }}});
    menu->addSeparator();
    QMenu* timed = AddMenu(menu, "MenuEvents_EventPoint", "Timed &Events", hasItem);
    AddEntries(timed, {{"MenuEvents_EventPoint_AddTimedEvents", "New Timed Event...", "Shift+T", {}, hasItem},
                       {"MenuEvents_EventPoint_EditTimedEvents", "&Edit Timed Event...", "Shift+E", {}, [this] {
                            return Card.SelItem && !Card.SelItem->TimedEvents.IsEmpty();
                        }}});
    AddEntries(menu, {{nullptr},
                      {"MenuEvents_ListEvents", "&Scene Timed Events...", "Shift+O"},
                      {"MenuEvents_ViewEventPointsonPath", "&View Timed Events on Path", "Shift+H",
                       bind_front(&TOpenCard::ToggleTimedEvents, &Card)}});
    Entry("MenuEvents_ViewEventPointsonPath")->setCheckable(true);
}

void TMainMenu::BuildLibrariesMenu()
{
    // The library search window binds these.
    QMenu* menu = AddMenu(this, "MenuLibraries", "&Libraries");
    AddEntries(menu, {{"MenuItem_seachImage", "&Image", "F5"},
                      {"MenuItem_seachBack", "&Background", "F6"},
                      {"MenuItem_seachAnim", "&Animation", "F7"},
                      {"MenuItem_seachSound", "&Sound", "F8"}});
    // The entries exist even when the menu is hidden, so Bind still finds their names.
    menu->menuAction()->setVisible(Settings::SearchEnabled);
    // These commands hold until another unit binds the same names, as the main window does for all
    // three. Sound gets no command here.
    Bind("MenuItem_seachImage", [] { ShowLibraryBrowser(skImage); });
    Bind("MenuItem_seachBack", [] { ShowLibraryBrowser(skBackground); });
    Bind("MenuItem_seachAnim", [] { ShowLibraryBrowser(skAnimation); });
}

void TMainMenu::BuildHelpMenu()
{
    QMenu* menu = AddMenu(this, "MenuHelp", "&Help");
    AddEntries(menu, {{"MenuHelp_About", "&About..."},
                      {"VorlanesWebSite1", "Vorlanes Web Site..."},
                      {"MenuHelp_Topics", "Help Topics"}});
    Bind("VorlanesWebSite1", OpenWebSitePage);
}

void TMainMenu::BuildPopupMenus()
{
    const TCondition hasItem = [this] { return Card.SelItem != nullptr; };
    // Not in the menu bar: the stage shows them.
    const auto addPopup = [this](TPopupMenu kind, const char* name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        menu->setAttribute(Qt::WA_WindowPropagation);
        // ShowPopup finds the menu by its kind. As it is no action of the bar, the top-level loop
        // in Refresh passes it by, though its entries are refreshed through Bindings like the
        // others.
        Popups.insert(kind, menu);
        return menu;
    };

    QMenu* item = addPopup(TPopupMenu::PopupItem, "PopupItem");
    AddEntries(item, {{"PopupItem_Replace", "Replace", "", bind_front(&TOpenCard::ReplaceSelection, &Card), hasItem},
                      {"PopupItem_Remove", "Remove", "", bind_front(&TOpenCard::RemoveSelectedItem, &Card), hasItem},
                      {"PopupItem_Duplicate", "Duplicate", "", bind_front(&TOpenCard::DuplicateSelectedItem, &Card),
                       hasItem}});
    QMenu* order = AddMenu(item, "PopupItem_Order", "Order", hasItem);
    AddEntries(order,
               {{"PopupItem_Order_Front", "Bring to Front", "", bind_front(&TOpenCard::TopLayer, &Card)},
                {"PopupItem_Order_OneStepForward", "One Step Forward", "", bind_front(&TOpenCard::LayerUp, &Card)},
                {"PopupItem_Order_OneStepBackward", "One Step Backward", "", bind_front(&TOpenCard::LayerDown, &Card)},
                {"PopupItem_Order_Back", "Send to Back", "", bind_front(&TOpenCard::BottomLayer, &Card)}});
    QMenu* pathType = AddMenu(item, "PopupItem_PathType", "Path Type", hasItem);
    // The marks in this copy come from the request in ShowPopup; RefreshPathMenu looks after the
    // one in the menu bar.
    AddPathTypeEntries(pathType, "PopupItem_PathType_");
    AddEntries(item,
               {{"PopupItem_RemovePath", "Remove Path", "", bind_front(&TOpenCard::RemovePath, &Card), hasItem},
                {"PopupItem_CenterItem", "Center", "", bind_front(&TOpenCard::CenterSelectedItem, &Card), hasItem}});

    AddEntries(
        addPopup(TPopupMenu::PopupBezier, "PopupBezier"),
        {{"PopupBezier_JumpHere", "Jump Here", "", bind_front(&TOpenCard::JumpToSelectedPoint, &Card), hasItem},
         {"PopupBezier_RemovePoint", "Remove Point", "", bind_front(&TOpenCard::RemoveSelectedPoint, &Card), hasItem},
         {"PopupBezier_AddPoint", "Add Point", "", bind_front(&TOpenCard::AddPointAtSelection, &Card), hasItem},
         {"PopupBezier_StraightenPath", "Straighten Path", "",
          bind_front(&TOpenCard::StraightenSelectedItemPath, &Card), hasItem}});
    // Remove uses the same command as for an item. Its rule lets it through for a selected
    // background that has a picture.
    AddEntries(
        addPopup(TPopupMenu::PopupBkd, "PopupBkd"),
        {{"PopupBkd_ReplaceBackground", "Replace Background", "", bind_front(&TOpenCard::InsertBackground, &Card)},
         {"PopupBkd_ChangeColor", "Change Color"},
         {"PopupBkd_Remove", "Remove", "", bind_front(&TOpenCard::RemoveSelectedItem, &Card),
          [this] { return BackgroundSelected(Card) && HasBackgroundPicture(Card); }},
         {"PopupBkd_PlayScene", "Play Scene", "", bind_front(&TPlayback::ScenePlay, &Playback)}});
    AddEntries(addPopup(TPopupMenu::PopupInteraction, "PopupInteraction"),
               {{"PopupInteraction_AddInteractions", "Add Click Event"},
                {"PopupInteraction_EditInteractions", "Edit User Events"}});
    AddEntries(addPopup(TPopupMenu::PopupEvent, "PopupEvent"),
               {{"PopupEvent_AddEventPoint", "Add Timed Event"}, {"PopupEvent_EditEvents", "Edit Events"}});
    AddEntries(addPopup(TPopupMenu::PopupEventPoint, "PopupEventPoint"),
               {{"PopupEventPoint_DeleteEvent", "Delete Event", "", bind_front(&TOpenCard::DeleteSelectedEvent, &Card),
                 [this] { return Card.SelTimedEvent != nullptr; }}});
}

void TMainMenu::ShowPopup(const TPopupRequest& request, QWidget* over)
{
    // The kind must be one that BuildPopupMenus has added; the menu is used below without a null
    // test.
    QMenu* menu = Popups.value(request.Menu);
    // Set before the refresh, because IsOffered reads it.
    PopupDisabled = request.Disabled;
    Refresh();
    // The search goes down into the submenus, so the path types are reached as well. At most the
    // entry named in the request ends up checked.
    for (QAction* entry : menu->findChildren<QAction*>()) {
        if (entry->isCheckable())
            entry->setChecked(entry->objectName() == request.Checked);
    }
    // The new text stays on the entry until another request brings its own caption.
    if (!request.FirstCaption.isEmpty())
        menu->actions().first()->setText(request.FirstCaption);
    // The request gives the place in the coordinates of the widget below. popup() returns at once,
    // without waiting for a choice.
    menu->popup(over->mapToGlobal(request.At));
}

void TMainMenu::FillGotoScene(QMenu* menu)
{
    for (QAction* entry : menu->actions()) {
        // Removed before the action is deleted, or Refresh would later come upon a dangling key.
        Bindings.remove(entry);
        delete entry;
    }
    auto* group = new QActionGroup(menu);
    for (int index = 0; index < Card.Scenes.Count(); ++index) {
        // A single ampersand would mark a shortcut letter; doubled, it is shown as it is. "Salt &
        // Pepper" becomes "Salt && Pepper".
        const QString title = Card.SceneTitle(Card.Scenes[index]).replace('&', "&&");
        // The index is copied into the command. It holds until the scenes change, and the list is
        // rebuilt before the menu is next opened.
        QAction* entry = AddEntry(menu, {"", "", "", [this, index] { Card.GotoScene(index); }});
        entry->setText(title);
        entry->setData(index);
        entry->setCheckable(true);
        entry->setChecked(index == Card.CurSceneIndex());
        group->addAction(entry);
    }
}

void TMainMenu::NewScene(bool duplicate)
{
    window()->setCursor(Qt::WaitCursor);
    // The timer cannot fire before control is back in the event loop, so the hourglass lasts
    // through the making of the scene even if that takes longer than the half second.
    QTimer::singleShot(NewSceneHourglassTime, window(), &QWidget::unsetCursor);
    Card.NewScene(duplicate);
}

// Refreshing. Each entry is offered by its own rule; the menus' states that go beyond that follow.

void TMainMenu::Refresh()
{
    if (!Card.CurScene)
        return; // The card is not made yet.
    // Outside editing, as while the card plays, the whole bar is dimmed. The rules in the next
    // loop do not undo this, as the top-level menus are created without one.
    for (QAction* topLevel : actions())
        topLevel->setEnabled(Card.IsEditing());
    for (auto binding = Bindings.begin(); binding != Bindings.end(); ++binding)
        binding.key()->setEnabled(IsOffered(binding.key()));
    // These follow the rules because they set what a rule cannot express: captions, visibility and
    // check marks.
    RefreshEditMenu();
    RefreshItemMenu();
    RefreshPathMenu();
    RefreshEventsMenu();
}

void TMainMenu::RefreshEditMenu()
{
    Entry("MenuEdit_Undo")->setText(UndoCaption(Card.UndoList));
    Entry("MenuEdit_Redo")->setText(RedoCaption(Card.RedoList));
}

void TMainMenu::RefreshItemMenu()
{
    // Bit n stands for the entry at position ieSeparator + n, from the separator at bit 0 to Tile
    // at bit 13. With nothing selected the mask stays 0 and the 14 entries are hidden.
    unsigned mask = 0;
    if (BackgroundSelected(Card)) {
        // 0x0201 shows the separator and Color, bits 0 and 9; 0x2201 adds Tile, bit 13, which
        // needs a picture to repeat.
        mask = HasBackgroundPicture(Card) ? 0x2201 : 0x0201;
    } else if (Card.SelItem) {
        // Common to the items: the separator, Center and Speed, bits 0, 1 and 3.
        mask = 0x000B;
        const QString kind = SelectedKind(Card);
        // An image adds Flip, bit 2. An animation adds Flip, Loop and Tempo, bits 2, 4 and 5. A
        // text adds bits 5 to 12, Tempo to Effect, which makes 0x1FEB in all.
        if (kind == "Image")
            mask |= 0x0004;
        else if (kind == "Animation")
            mask |= 0x0034;
        else if (kind == "Text")
            mask |= 0x1FE0;
    }
    // Speed, for example, is position 10 and so bit 3, worth 0x0008; it is contained in 0x000B and
    // is shown for an item of any kind.
    for (int position = ieSeparator; position < ItemEntryCount; ++position)
        ItemEntries[position]->setVisible(mask & (1u << (position - ieSeparator)));
    RefreshItemChecks();
}

void TMainMenu::RefreshItemChecks()
{
    // Set before the return below, so that the mark is also cleared when an item is selected.
    ItemEntries[ieTile]->setChecked(BackgroundSelected(Card) && Card.CurStage->TileStyle == tsTile);
    const TItemBase* item = Card.SelItem;
    if (!item)
        return;
    if (item->HasPath())
        CheckCaption(ItemEntries[ieSpeed]->menu(), QString::number(item->CurGraphic->GetPropertySpeed()));
    QMenu* tempo = ItemEntries[ieTempo]->menu();
    if (const TItemAnim* anim = SelectedAnim(Card)) {
        // The menu runs against the stored number: a Tempo equal to TempoCount checks position 0,
        // and a Tempo of 1 checks position TempoCount - 1.
        CheckPosition(tempo, TempoCount - anim->Tempo);
        // A loop count of 0 is shown as a checked Loop.
        ItemEntries[ieLoop]->setChecked(anim->AnimTempoLoop == 0);
    }
    const TItemText* text = SelectedText(Card);
    // The marks of the text submenus may stay as they were, since RefreshItemMenu hides those for
    // other kinds.
    if (!text)
        return;
    // Without effects the text has no tempo, and -1 leaves the menu with nothing checked.
    CheckPosition(tempo, text->EffectsEnabled ? TempoCount - text->EffectDelay : -1);
    const QList<QAction*> effects = ItemEntries[ieEffect]->menu()->actions();
    for (int i = 0; i < effects.size(); ++i)
        effects[i]->setChecked(text->Effects.testFlag(EffectBits.at(i)));
    CheckCaption(ItemEntries[ieFont]->menu(), text->Font.DisplayName);
    CheckCaption(ItemEntries[ieSize]->menu(), QString::number(text->Font.Size));
    CheckCaption(ItemEntries[ieSpacing]->menu(), QString::number(text->Spacing));
    // Left, Center, Rignt: the alignments 0, 2 and 1.
    CheckPosition(ItemEntries[ieAlignment]->menu(), std::array{0, 2, 1}.at(text->TextAlign));
    const QList<QAction*> style = ItemEntries[ieStyle]->menu()->actions();
    // By position: Bold was added first and Italic second.
    style[0]->setChecked(text->Font.Style & fsBold);
    style[1]->setChecked(text->Font.Style & fsItalic);
}

void TMainMenu::RefreshPathMenu()
{
    if (const TItemBase* item = Card.SelItem)
        CheckPosition(findChild<QMenu*>("MenuPath_PathType"), PathTypeNumber(*item));
    else
        CheckPosition(findChild<QMenu*>("MenuPath_PathType"), -1);
}

void TMainMenu::RefreshEventsMenu()
{
    const TItemBase* item = Card.SelItem;
    // Timed events are looked up by the frame counted from the item's start: at frame 30, an item
    // that starts at 12 is asked for tick 18.
    int tick = item ? Card.CurFrame - item->Start : 0;
    const bool eventHere = item && item->FindTimeActionAt(tick);
    // The pop-up's text for an event that is there already, as a menu entry that opens a dialog.
    Entry("MenuEvents_EventPoint_AddTimedEvents")
        ->setText(eventHere ? CaptionText("MainForm.PopupEvent_AddEventPoint", "Add Timed Event") + "..."
                            : CaptionText("MainForm.MenuEvents_EventPoint_AddTimedEvents", "New Timed Event..."));
    Entry("MenuEvents_ViewEventPointsonPath")->setChecked(Card.ShowTimedEvents);
}

void FillPropertyBoxes(QWidget* window)
{
    // The lists are the ones from which BuildMenus makes the menus, so a box and its menu offer
    // the same values.
    FillCombo(window, "PathSpeedCmb", NumberTexts(PathSpeedValues));
    FillCombo(window, "FontNameCmb", FontDisplayNames());
    FillCombo(window, "FontSizeCmb", NumberTexts(FontSizeTable));
    FillCombo(window, "FontSpacingCmb", NumberTexts(SpacingValues));
    for (const char* name : {"AnimTempoCmb", "FontEffectTempoCmb"}) {
        FillCombo(window, name, TempoTexts());
        // Filling the box drops its former choice, so the default is set afterwards. Tempos count
        // from 1 and box positions from 0, hence the subtraction.
        if (auto* combo = window->findChild<QComboBox*>(name))
            combo->setCurrentIndex(DefaultTempo - 1);
    }
    FillCombo(window, "BorderWidthCmb", NumberTexts(BorderWidthValues));
    FillCombo(window, "StageSizeCmb", StageSizeNames());
}

void SuppressContextMenus(QWidget* window)
{
    // This reaches the fields present at the time of the call; one that is added later keeps its
    // context menu.
    for (QWidget* box : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
            box->setContextMenuPolicy(Qt::NoContextMenu);
    }
}
