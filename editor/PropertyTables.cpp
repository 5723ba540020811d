/*
 * Turns the number tables, the font list and the stage-size list into box texts, in source order,
 * so a position in the result is also a position in the source.
 */
#include "editor/PropertyTables.h"

#include "foundation/DataLists.h"

QStringList NumberTexts(std::span<const int> values)
{
    QStringList texts;
    for (const int value : values)
        texts.append(QString::number(value));
    return texts;
}

QStringList TempoTexts()
{
    QStringList texts;
    for (int tempo = 1; tempo <= TempoCount; ++tempo)
        texts.append(QString::number(tempo));
    return texts;
}

QStringList FontDisplayNames()
{
    QStringList names;
    for (const TFontNames& font : FontList)
        names.append(font.DisplayName);
    return names;
}

QStringList StageSizeNames()
{
    QStringList names;
    // The name is what stands before the first semicolon.
    for (const QString& line : StageSizes)
        names.append(line.section(';', 0, 0));
    return names;
}
