#pragma once

#include "foundation/Messages.h"
#include "foundation/TextStr.h"

#include <functional>
#include <optional>

/// What beginning, opening and saving a card ask of the user. This base class shows nothing and cancels every choice.
class TProjectDialogs {
public:
    virtual ~TProjectDialogs() = default;

    /// A project file to open, starting in the folder; nothing when cancelled.
    virtual std::optional<QString> ChooseProjectToOpen(const QString& /*folder*/, const QString& /*current*/)
    {
        return std::nullopt;
    }
    /// The name to save the project as, starting in the folder; nothing when cancelled.
    virtual std::optional<QString> ChooseProjectToSave(const QString& /*folder*/, const QString& /*name*/)
    {
        return std::nullopt;
    }
    /// Whether to save the changes first: mrYes, mrNo or mrCancel.
    virtual int AskSaveChanges(const QString& /*projectName*/) { return mrCancel; }
    /// Runs the reading of the card's scenes from the stream while the loading window shows that it goes on.
    virtual void ShowLoading(const QString& /*projectName*/, TTextStr& /*stream*/, const std::function<void()>& load)
    {
        load();
    }
    /// The hourglass, while a file is read or written.
    virtual void ShowBusy(bool /*busy*/) {}
};

/// The card's magazine lists as beginning, opening and saving a card need them. This base class keeps none.
class TMagazineLists {
public:
    virtual ~TMagazineLists() = default;

    /// Reads the lists of a folder laid out as the working folder is, without taking them. Throws EDamagedData,
    /// with the message for the user, when one is damaged.
    virtual void CheckLists(const QString& /*folder*/) {}
    /// Takes the lists of the working folder.
    virtual void LoadLists() {}
    /// Takes the lists of the working folder, then drops their removed entries and the files that no entry names.
    virtual void LoadAndPurgeLists() { LoadLists(); }
    /// Writes the lists into the working folder.
    virtual void SaveLists() {}
    /// The media files that the last purge took into the lists because a list was missing or damaged, each with its
    /// folder.
    virtual QStringList TakenInFiles() const { return {}; }
};
