#pragma once

#include <QStringList>

class QWidget;

/// The open dialog of the imports; tests put their own in its place.
class TFileChooser {
public:
    virtual ~TFileChooser() = default;
    /// The chosen files, none when cancelled. `folder` is where the dialog opens.
    virtual QStringList ChooseFiles(QWidget* parent, const QString& folder, const QString& filter, int filterIndex);
};

TFileChooser& FileChooser();
/// The chooser stays the caller's; null brings the dialog back.
void SetFileChooser(TFileChooser* chooser);

/// The filter entry that lists every file, whatever its name.
inline const QString AllFilesFilter = QStringLiteral("All Files|*");
