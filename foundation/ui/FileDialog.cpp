#include "foundation/ui/FileDialog.h"

#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "foundation/ui/Modal.h"

#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

/// The dialog's files without the working folders, which the program empties and removes as it likes.
class TWithoutWorkFolders final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex entry = sourceModel()->index(row, 0, parent);
        return !files || !files->isDir(entry) || !IsWorkFolder(files->filePath(entry));
    }
};

} // namespace

QStringList FileDialogFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        filters.append(parts[i].contains('(') ? parts[i] : parts[i] + " (" + patterns + ')');
    }
    return filters;
}

QString FileDialogFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(path).isDir() && IsDefaultFolder(path))
        QDir().mkpath(path);
    while (!QFileInfo(path).isDir() || IsInWorkFolder(path)) {
        const QString up = QFileInfo(path).absolutePath();
        if (up == path)
            return QDir::homePath();
        path = up;
    }
    return path;
}

TFileDialog::TFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& name)
    : QFileDialog(parent, title, FileDialogFolder(folder)), Name(name)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new TWithoutWorkFolders(this));
}

QStringList TFileDialog::Run()
{
    // Set last, as the modes that the caller chose may empty the name field.
    selectFile(Name);
    return RunModal(*this, poActiveWindowCenter) == QDialog::Accepted ? selectedFiles() : QStringList();
}
