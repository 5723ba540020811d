/*
 * Loads the hint lines and looks up their text by number.
 */
#include "foundation/Hints.h"

#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/Strings.h"

void LoadInfoBar(const QString& fileName)
{
    if (!PathExists(fileName))
        ShowError("Error.ListWasNotFound", fileName);
    InfoBarLines = ReadTextLinesIfPresent(fileName);
    // Drops blank lines and those that start with "!", so lookups need not skip them.
    InfoBarLines.removeIf([](const QString& line) { return line.trimmed().isEmpty() || line.startsWith('!'); });
}

QString GetHintText(int id)
{
    if (id == 0)
        return {};
    for (const QString& line : std::as_const(InfoBarLines)) {
        const auto [number, rest] = SplitAtFirst(line, ';');
        if (ParseInteger(number) != id)
            continue;
        if (!rest.contains(';'))
            return rest;
        // "12;Open;Opens a card" gives "Open - Opens a card"; with a blank title the text stands
        // alone.
        const auto [title, text] = SplitAtFirst(rest, ';');
        return title.trimmed().isEmpty() ? text : title + " - " + text;
    }
    return {};
}
