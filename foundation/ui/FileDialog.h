#pragma once

#include <QFileDialog>

/// Where a file dialog meant for the folder opens: the folder itself, made first when it is one of the program's
/// default folders; else the nearest folder above it that exists (the dialog would take the last part of a missing
/// folder for a file name), or the home folder. Never a working folder nor a folder inside one.
QString FileDialogFolder(const QString& folder);

/// Turns "Bitmap Files|*.bmp|Sounds (*.wav)|*.wav|..." into the dialog's filters, "Bitmap Files (*.bmp)", "Sounds
/// (*.wav)": a name that shows its patterns already keeps them once.
QStringList FileDialogFilters(const QString& filter);

/// The program's file dialog: Qt's own on every desktop (one that tests can work), which opens in the FileDialogFolder
/// of its folder with the name in its name field, and never lists a working folder.
class TFileDialog final : public QFileDialog {
    Q_OBJECT

public:
    TFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& name = {});

    /// Shows the dialog above the active window; the chosen files, none when cancelled.
    QStringList Run();

private:
    QString Name;
};
