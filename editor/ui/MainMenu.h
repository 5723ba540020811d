#pragma once

#include "editor/CardView.h"

#include <QHash>
#include <QMenuBar>

#include <functional>

class QComboBox;
class TOpenCard;
class TPlayback;

/// The main window's menu bar and the stage's pop-up menus: every command of the editor, each entry named by its
/// component name. An entry whose command has not been bound is shown dimmed.
class TMainMenu final : public QMenuBar {
public:
    using TCommand = std::function<void()>;
    using TCondition = std::function<bool()>;

    TMainMenu(TOpenCard& card, TPlayback& playback, QWidget* parent);

    /// Gives the named entry its command. Without `enabled` the entry keeps the rule that the menu gives it;
    /// a submenu takes only the rule.
    void Bind(const QString& name, TCommand command, TCondition enabled = {});
    /// Gives each entry of a generated submenu (Speed, Tempo, Font, Size, Spacing) the command, called with the
    /// entry's value.
    void BindValues(const QString& name, std::function<void(int)> command, TCondition enabled = {});
    /// Enables, checks, shows and captions every entry for the card as it stands.
    void Refresh();
    /// Shows the pop-up menu at a point of `over`.
    void ShowPopup(const TPopupRequest& request, QWidget* over);

    QAction* Entry(const QString& name) const;
    QMenu* Popup(TPopupMenu menu) const { return Popups.value(menu); }

private:
    struct TEntry {
        /// Null for a separator.
        const char* Name;
        const char* Caption = "";
        const char* Shortcut = "";
        TCommand Command = {};
        TCondition Enabled = {};
    };
    struct TBinding {
        TCommand Command;
        TCondition Enabled;
    };

    QMenu* AddMenu(QWidget* parent, const char* name, const char* caption, TCondition enabled = {});
    void AddEntries(QMenu* menu, std::initializer_list<TEntry> entries);
    QAction* AddEntry(QMenu* menu, const TEntry& entry);
    QAction* AddRadioEntry(QMenu* menu, const QString& caption, int tag);
    void Run(QAction* entry);
    bool IsOffered(QAction* entry) const;

    void BuildFileMenu();
    void BuildEditMenu();
    void BuildControlsMenu();
    void BuildItemMenu();
    void BuildItemPropertyMenus(QMenu* menu);
    void BuildPathMenu();
    /// The four path types, in the order of their numbers.
    void AddPathTypeEntries(QMenu* menu, const QString& prefix);
    void BuildEventsMenu();
    void BuildLibrariesMenu();
    void BuildHelpMenu();
    void BuildPopupMenus();
    /// The generated entries of the Item menu.
    void BuildMenus();
    void FillGotoScene(QMenu* menu);
    void NewScene(bool duplicate);

    void RefreshEditMenu();
    void RefreshItemMenu();
    void RefreshItemChecks();
    void RefreshPathMenu();
    void RefreshEventsMenu();

    TOpenCard& Card;
    TPlayback& Playback;
    QHash<QAction*, TBinding> Bindings;
    QHash<TPopupMenu, QMenu*> Popups;
    /// The Item menu's entries by position, separators included.
    QList<QAction*> ItemEntries;
    /// What a pop-up request dims, until the next one.
    QStringList PopupDisabled;
};

/// Fills the property panel's boxes that the window has, with the values that the Item menu offers.
void FillPropertyBoxes(QWidget* window);
/// Keeps the edit and combo boxes of the window from showing a context menu.
void SuppressContextMenus(QWidget* window);
