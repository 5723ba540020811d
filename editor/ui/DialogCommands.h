#pragma once

#include <QString>

#include <functional>

class QWidget;
class TMainMenu;
class TOpenCard;

/// Asks for the GIF file of a snapshot, starting in the folder; empty when the user cancels.
using TSnapshotFileChooser = std::function<QString(QWidget* parent, const QString& folder)>;
/// The save dialog; tests put their own answer in its place.
TSnapshotFileChooser& SnapshotFileChooser();

/// Take Snapshot: asks for the file and writes the stage into it.
void TakeSnapshot(TOpenCard& card, QWidget* parent);

/// Gives the menu entries of the preview, the snapshot, the transparent colour and the about box their commands. The
/// windows they show are made on first use and belong to `window`.
void BindDialogCommands(TMainMenu& menu, TOpenCard& card, QWidget* window);
