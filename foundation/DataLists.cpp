/*
 * Fills the global lists of fonts, cursors, stage sizes and custom colours from text files in the
 * data folder, and answers lookups in them. Loaders replace what a list held before. Custom
 * colours stay as text lines, which are parsed at each get and formatted at each set, so saving
 * just writes the lines out.
 */
#include "foundation/DataLists.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"

#include <QDir>

namespace {

const QString CustomColorsFile = QStringLiteral("CostumColors.txt");

/// A part that is absent or empty takes the value of the last part that is there.
TFontNames ParseFontLine(const QString& line)
{
    const auto [face, rest] = SplitAtFirst(line, ':');
    const auto [shown, family] = SplitAtFirst(rest, ':');
    // "Times New Roman:Times" has no third part, so "Times" becomes both the display name and the
    // player's font.
    const QString last = !family.isEmpty() ? family : !shown.isEmpty() ? shown : face;
    return {face.isEmpty() ? last : face, shown.isEmpty() ? last : shown, last};
}

} // namespace

void LoadFontList()
{
    const QString path = Settings::DataDir + "fonts.txt";
    FontList.clear();
    for (const QString& line : PathExists(path) ? ReadTextLines(path) : QStringList("Times New Roman:Times")) {
        if (!line.isEmpty())
            FontList.push_back(ParseFontLine(line));
    }
}

void LoadCursorList()
{
    CursorList.clear();
    // Unlike the other lists, this one has no fallback: a missing file makes ReadTextLines throw.
    for (const QString& line : ReadTextLines(Settings::DataDir + "Cursor.txt")) {
        const auto [name, numberText] = SplitAtFirst(line, '\t');
        if (const auto number = ParseInteger(numberText))
            CursorList.push_back({"deflib/cursors/" + name, *number});
    }
}

void LoadStageSizes()
{
    StageSizes = ReadTextLinesIfPresent(Settings::DataDir + "StageSize.txt");
}

int FindCursorNumber(const QString& name)
{
    for (const TCursorEntry& cursor : CursorList) {
        if (cursor.Name.compare(name, Qt::CaseInsensitive) == 0)
            return cursor.Number;
    }
    return 0;
}

TColor GetCustomColor(int index)
{
    bool valid = false;
    // An index past the end gives an empty string, which fails to parse and so ends as white.
    const TColor color = CustomColors.value(index).section('=', 1).toInt(&valid, 16);
    return valid ? color : clWhite;
}

void SetCustomColor(int index, TColor color)
{
    // Grows the list but never shortens it; skipped entries stay empty and read as white. Index 1
    // with clRed is stored as "ColorB=0000FF".
    CustomColors.resize(std::max<qsizetype>(CustomColors.size(), index + 1));
    CustomColors[index] = QString::asprintf("Color%c=%06X", 'A' + index, ColorToRGB(color));
}

void LoadCustomColors()
{
    // The writable folder comes first so that colours the user saved win over the installed ones.
    for (const QString& folder : {WritableDirFor(Settings::DataDir), Settings::DataDir}) {
        if (PathExists(folder + CustomColorsFile)) {
            CustomColors = ReadTextLines(folder + CustomColorsFile);
            return;
        }
    }
    CustomColors.clear();
    for (int index = 0; index < CustomColorCount; ++index)
        SetCustomColor(index, clWhite);
}

void SaveCustomColors()
{
    const QString folder = WritableDirFor(Settings::DataDir);
    QDir().mkpath(folder);
    try {
        // Matching the case replaces an existing file spelled differently instead of adding a
        // second one.
        WriteTextLines(MatchPathCase(folder + CustomColorsFile), CustomColors);
    } catch (const EInOutError& failure) {
        qWarning("%s", failure.what());
    }
}
