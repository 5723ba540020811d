#include "editor/ExportParam.h"

#include "document/CardHost.h"
#include "document/ExportNames.h"
#include "foundation/TextStr.h"

namespace {

const QString DescriptionTag = "[Card description field]";
const QString WidthTag = "[Card width field]";
const QString HeightTag = "[Card height field]";

/// Only the first occurrence of the tag is filled in.
QString ReplaceFirst(QString line, const QString& tag, int value)
{
    if (const qsizetype at = line.indexOf(tag); at >= 0)
        line.replace(at, tag.size(), QString::number(value));
    return line;
}

} // namespace

QString EncodeParamLine(const QString& line)
{
    if (line.isEmpty())
        return "0";
    // Writers enclose a text that begins with an apostrophe, so that this gives it back whole.
    const QString value = line.startsWith('\'') ? line.mid(1).chopped(line.size() > 1 ? 1 : 0) : line;

    // The player reads "/q" as a double quote and "/c" as a semicolon, scanning from the left. A slash that the text
    // itself follows with "c" or "q" gets a bare double quote behind it, which the player drops: no other character
    // writes one, so any text without "/c" or "/q" in it comes out as it always has.
    QString encoded;
    encoded.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == '"')
            encoded += "/q";
        else if (c == ';')
            encoded += "/c";
        else if (c == '/' && i + 1 < value.size() && (value[i + 1] == 'c' || value[i + 1] == 'q'))
            encoded += "/\"";
        else
            encoded += c;
    }
    return encoded;
}

QString JoinParamLines(const QStringList& lines)
{
    QStringList encoded;
    encoded.reserve(lines.size());
    for (const QString& line : lines)
        encoded.append(EncodeParamLine(line));
    return encoded.join(';');
}

QString BuildCardParam(TCardHost& card, const QString& exportName)
{
    TTextStrMem stream(smExport);
    ClearExportNames();
    stream.WriteStringValue({}, exportName + "/ver970815");
    card.Scenes.Save(stream, {});
    return JoinParamLines(stream.Lines);
}

QString EscapeHtml(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += "&amp;";
            break;
        case u'<':
            escaped += "&lt;";
            break;
        case u'>':
            escaped += "&gt;";
            break;
        case u'"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QStringList FillHtmlTemplate(const QStringList& templateLines, const QString& cardParam, int stageWidth,
                             int stageHeight)
{
    const QString paramLine = "<param name = \"Card\" value = \"" + EscapeHtml(cardParam) + "\">";
    QStringList page;
    page.reserve(templateLines.size());
    for (const QString& line : templateLines) {
        // Unlike the first design, the rest of a line stays whole however long it is.
        page.append(line.contains(DescriptionTag)
                        ? paramLine
                        : ReplaceFirst(ReplaceFirst(line, WidthTag, stageWidth), HeightTag, stageHeight));
    }
    return page;
}
