/*
 * Reads the texts of one language from a compiled-in resource and looks them up by key.
 * LoadFromText turns lines into Items and records positions in ByKey, so the two must stay in
 * step. Both GetText functions end in FormatText, which fills the inserts and trims the result.
 */
#include "foundation/LangStrings.h"

#include "foundation/Fonts.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"
#include "platform/MessageFormat.h"
#include "platform/TextCodec.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr qsizetype MaxTextLength = 255;

/// An empty field leaves that attribute as it is in the windows' own font.
QFont ParseFont(const QString& face, const QString& size, const QString& style)
{
    QFont font = InterfaceFont();
    if (!face.isEmpty())
        font.setFamily(InstalledFace(face));
    // A size that is no integer leaves the font's own size. Points are converted because the font
    // is sized in pixels.
    if (const auto points = ParseInteger(size))
        font.setPixelSize(PointsToPixels(*points));
    // Style words are found by a case-sensitive search within the field, so their order and
    // separators do not matter.
    font.setBold(style.contains("Bold"));
    font.setItalic(style.contains("Italic"));
    font.setUnderline(style.contains("Underline"));
    font.setStrikeOut(style.contains("Strikeout"));
    return font;
}

TLangStringItem ParseLine(const QString& line)
{
    const QStringList fields = line.split(';');
    // A line without ";" becomes a key with an empty text. "K;One\Two" gives the key "K" and the
    // text "One", CR LF, "Two".
    TLangStringItem item{fields.first(), fields.value(1).replace('\\', "\r\n"), std::nullopt};
    // The fields from the fifth on are joined again, so "K;T;Arial;10;Bold;Italic" has the style
    // "Bold;Italic".
    if (fields.size() > 2)
        item.Font = ParseFont(fields[2], fields.value(3), fields.mid(4).join(';'));
    return item;
}

} // namespace

TLangStringList::TLangStringList(const QString& resName, const QString& resType) : Name(resName)
{
    LoadFromText(LoadResourceText(resName, resType));
}

void TLangStringList::LoadFromText(const QString& text)
{
    for (const QString& line : SplitLines(text)) {
        if (line.isEmpty())
            break;
        Items.push_back(ParseLine(line));
        // The index stores a position, not a pointer, since later lines may make the vector move
        // its items. A repeated key still adds an item, but the first one stays the one found.
        const QString key = Items.back().Key.toCaseFolded();
        if (!ByKey.contains(key))
            ByKey.insert(key, Items.size() - 1);
    }
}

const TLangStringItem* TLangStringList::Find(const QString& key) const
{
    const auto found = ByKey.constFind(key.toCaseFolded());
    // The pointer leads into Items, so it must not be kept across LoadFromText or LoadLanguage.
    return found == ByKey.constEnd() ? nullptr : &Items[*found];
}

QString TLangStringList::GetText(const QString& key) const
{
    return FormatText(key, {});
}

QString TLangStringList::GetTextFmt(const QString& key, const QString& arg1, const QString& arg2,
                                    const QString& arg3) const
{
    return FormatText(key, {arg1, arg2, arg3});
}

QString TLangStringList::FormatText(const QString& key, const QStringList& args) const
{
    const TLangStringItem* item = Find(key);
    if (!item)
        return "String not found!";
    // The text is cut before it is trimmed, so the trimming also cleans the end that the cut
    // makes. Characters below "!" are the space and the control characters: "Save. " followed by
    // CR LF ends up as "Save".
    QString text = ExpandMessage(item->Text, args).left(MaxTextLength);
    // The cut may have left half of a surrogate pair.
    while (!text.isEmpty() && (text.back() < u'!' || text.back() == u'.' || text.back().isHighSurrogate()))
        text.chop(1);
    return text;
}

QString LoadResourceText(const QString& name, const QString& type)
{
    Q_INIT_RESOURCE(Languages); // Without a reference, the linker leaves a static library's resources out.
    QFile resource(":/" + type.toUpper() + '/' + name.toUpper());
    return resource.open(QIODevice::ReadOnly) ? QString::fromUtf8(resource.readAll()) : QString();
}

void LoadLanguage()
{
    // Replaces the whole list, so texts of the previous language do not linger as they would with
    // a further LoadFromText.
    LangStrings = TLangStringList(Settings::Language, "LANGUAGES");
}
