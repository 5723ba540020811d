#pragma once

#include "document/Ticks.h"
#include "foundation/BaseObject.h"

#include <QImage>

class TActionBase;
class TItemBase;
class TScene;

/// The actions of a timed event (its owner), or the user events of a graphic (its owner).
using TActionList = TBaseObjectCont<TActionBase>;

/// Something that an event of an item does when it fires.
class TActionBase : public TBaseObject {
public:
    using TOwner = TItemBase;

    explicit TActionBase(TItemBase* owner);

    void Load(TTextStr& stream) final;
    void Save(TTextStr& stream, const QString& indent) final;

    /// One line for the event dialogs.
    virtual QString UserDesc() const = 0;
    /// Shows the action's target in the picture, which comes filled with the background to use.
    virtual void DrawPreview(QImage& /*picture*/) const {}
    virtual bool CanEdit() const { return false; }
    /// Opens the dialog for the action's parameter.
    virtual void Edit() {}
    /// Records the list that holds the action and resolves what it names. Throws EDamagedData.
    virtual void Link(TActionList& container, bool isUserEvent);

    /// Performs the action, unless its item was hidden when the event fired.
    /// `fire` is false while a frame is only rebuilt: then nothing sounds and the scene stays.
    void PlayAction(TFixedTime time, bool fire);

    /// Takes the action out of its list and frees it.
    void Delete() { Container->Delete(this); }

    TItemBase* OwnerItem() const;
    TScene* OwnerScene() const;

    TActionList* Container = nullptr;

protected:
    /// What follows the "A" of the player's record.
    struct TPlayerRecord {
        int Code;
        int Switch = 0;
        int Number = 0;
        QString Text = "0";
    };

    virtual void Perform(int /*tick*/, bool /*fire*/) {}
    virtual void LoadValues(TTextStr& stream) = 0;
    virtual void SaveValues(TTextStr& stream, const QString& indent) const = 0;
    virtual TPlayerRecord PlayerRecord() const = 0;
    /// What follows the action's own record in the export.
    virtual void SavePlayerExtras(TTextStr&) const {}
};

/// Reads a list of actions for the item; an unknown one stops the reading.
void LoadActions(TActionList& list, TTextStr& stream, TItemBase* item);

/// Links every action of a list that was read.
void LinkActions(TActionList& list);
/// Appends a new action to the list and links it.
TActionBase* AppendAction(TActionList& list, std::unique_ptr<TActionBase> action);

/// Draws the item's graphic, shrunk to fit, in the middle of the picture; without an item, the current stage.
void DrawItemPreview(QImage& picture, const TItemBase* item);

void RegisterActionClasses();
