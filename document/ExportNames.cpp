#include "document/ExportNames.h"

#include "foundation/Strings.h"

namespace {

QString PictureKey(TMediaKind kind, const QString& name)
{
    return (kind == mkAnimation ? "Animation\\" : "Image\\") + name;
}

/// A key that is there already keeps its name.
QString Register(TExportNames& list, const QString& key, const QString& exportName)
{
    return list.try_emplace(key, exportName).first->second;
}

} // namespace

void ClearExportNames()
{
    ExportImageNames.clear();
    ExportSoundNames.clear();
}

QString NewExportItemName()
{
    const auto number = std::ssize(ExportImageNames) + std::ssize(ExportSoundNames) - 1;
    return ReplaceChars("Item" + QString::number(number), "=;/#?: %()", '_');
}

QString RegisterExportBackground(const QString& name)
{
    return Register(ExportImageNames, PictureKey(mkImage, name), NewExportItemName());
}

QString RegisterExportPicture(TMediaKind kind, const QString& name)
{
    // An image and an animation of one name share the file of whichever came first; the other kind is not entered,
    // so that it neither takes a number nor is converted over that file.
    for (const TMediaKind known : {mkAnimation, mkImage}) {
        if (const auto found = ExportImageNames.find(PictureKey(known, name)); found != ExportImageNames.end())
            return found->second;
    }
    return Register(ExportImageNames, PictureKey(kind, name), NewExportItemName());
}

QString RegisterExportSound(const QString& name)
{
    return Register(ExportSoundNames, name, NewExportItemName());
}
