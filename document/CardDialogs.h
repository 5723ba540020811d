#pragma once

#include "document/MediaUsage.h"
#include "foundation/Colors.h"

#include <vector>

class TGfxItemBase;
class TItemBase;
class TTimeActions;

struct TChosenMedium {
    QString Name;
    int Frames = 1;
};

/// The dialogs through which the user edits the parts of a card. Each answers true when it was accepted;
/// in this base class every one counts as cancelled.
class TCardDialogs {
public:
    virtual ~TCardDialogs() = default;

    /// Lets the user choose another picture or animation for the graphic, or edit its text.
    virtual bool EditMedia(TGfxItemBase&) { return false; }
    /// Whether EditMedia shows an editor at all; without one, the commands that open it change nothing and take no
    /// undo entry.
    virtual bool HasMediaEditor() const { return false; }
    /// Lets the user choose pictures or animations to insert; none when cancelled.
    virtual std::vector<TChosenMedium> ChooseMedia(TMediaKind) { return {}; }
    /// Lets the user choose a background picture of the image magazine.
    virtual bool ChooseBackground(QString& /*imageName*/) { return false; }
    /// Shows the library search window for the kind (0 animations, 1 images, 2 backgrounds); true when the user took
    /// something from it into a magazine.
    virtual bool BrowseLibrary(int /*searchKind*/) { return false; }
    virtual bool ChooseColor(TColor& /*color*/) { return false; }
    virtual bool ChooseSound(QString& /*soundName*/) { return false; }
    /// Whether the sound chosen last is to play as a loop.
    virtual bool ChosenSoundLooped() const { return false; }
    virtual bool EditURL(QString& /*url*/, QString& /*frame*/, bool& /*relative*/) { return false; }
    /// Lets the user choose a path file to write or to read; `file` holds the name chosen.
    virtual bool ChoosePathFile(bool /*forSaving*/, QString& /*file*/) { return false; }
    /// Lets the user add actions to the event.
    virtual bool AddActions(TTimeActions&) { return false; }
    /// Shows the item's timed events, starting at that one when there is one.
    virtual bool EditEvents(TItemBase&, TTimeActions*) { return false; }
    /// Lets the user add actions to what a click on the item does.
    virtual bool AddUserActions(TItemBase&) { return false; }
    virtual bool EditUserEvents(TItemBase&) { return false; }
    /// Shows every timed event of the current scene.
    virtual bool EditSceneEvents() { return false; }
};
