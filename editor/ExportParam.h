#pragma once

#include <QStringList>

class TCardHost;

// The card as the browser-side player reads it: one parameter text of ";"-separated values, carried by the page and
// by the ".dsc" file.

/// One value of the player's records as it stands in the parameter text.
QString EncodeParamLine(const QString& line);
/// The values in the parameter text.
QString JoinParamLines(const QStringList& lines);
/// Writes every scene for the player behind the export's name and version, and fills the export media lists.
QString BuildCardParam(TCardHost& card, const QString& exportName);

/// The text with the characters that HTML gives a meaning replaced by their references.
QString EscapeHtml(const QString& text);
/// The template's lines with its tags filled in: the line of the player's parameter and the stage size.
QStringList FillHtmlTemplate(const QStringList& templateLines, const QString& cardParam, int stageWidth,
                             int stageHeight);
