/*
 * Small stateless helpers that cut, build and clean media file names, list a folder by extension,
 * and test whether a name or path stays within a folder.
 */
#include "media/MagazineNames.h"

#include "foundation/Files.h"

#include <QDir>
#include <QFileInfo>

QString ExtractNameNoExt(const QString& path)
{
    const QString name = path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
    // Only the last point counts: "sky.old.bmp" gives "sky.old", and ".bmp" gives an empty name.
    const qsizetype point = name.lastIndexOf('.');
    return point < 0 ? name : name.left(point);
}

QString BuildMediaFileName(const QString& folder, const QString& name, const QString& ext, bool flip)
{
    return folder + name + (flip ? "_flip" : "") + ext;
}

QStringList ListFolderFiles(const QString& folder, const QString& ext)
{
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList matching;
    for (const QString& name : all) {
        if (name.endsWith(ext, Qt::CaseInsensitive))
            matching.append(name);
    }
    return matching;
}

QString MediaNameOf(const QString& text)
{
    static const QString Forbidden = "/\\:*?\"<>|;";
    QString name = text;
    for (QChar& c : name) {
        // Characters are replaced one for one, so different texts can meet: "a/b" and "a:b" both
        // give "a_b".
        if (Forbidden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = '_';
    }
    if (name.startsWith('.'))
        name[0] = '_';
    return name;
}

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(':');
}

bool LiesIn(const QString& path, const QString& folder)
{
    // cleanPath resolves ".." before the comparison, and the added slash keeps "Image2/a.bmp" out
    // of "Image".
    return QDir::cleanPath(QDir(path).absolutePath()).startsWith(QDir::cleanPath(folder) + '/');
}
