#include "media/ui/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
TFileChooser Dialog;
TFileChooser* Chooser = &Dialog;
} // namespace

QStringList DialogFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ')');
    return filters;
}

QString DialogFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    QString path = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).absolutePath();
        if (up == path)
            return QDir::homePath();
        path = up;
    }
    return path;
}

QStringList TFileChooser::ChooseFiles(QWidget* parent, const QString& folder, const QString& filter, int filterIndex)
{
    QFileDialog dialog(parent, {}, DialogFolder(folder));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const QStringList filters = DialogFilters(filter);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

TFileChooser& FileChooser()
{
    return *Chooser;
}

void SetFileChooser(TFileChooser* chooser)
{
    Chooser = chooser ? chooser : &Dialog;
}
