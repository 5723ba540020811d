/*
 * Turns bytes of uncertain encoding into text and cuts text into lines. DecodeText tries the
 * strictest encoding first: UTF-8 and code page 932 can reject bytes, while Windows-1252 accepts
 * any and so has to come last.
 */
#include "platform/TextCodec.h"

#include <QStringDecoder>

#include <iconv.h>
#include <optional>

namespace {

// Bytes without a character in Windows-1252, such as 0x81, keep their Latin-1 value, so decoding
// cannot fail.
QString DecodeWindows1252(const QByteArray& bytes)
{
    // Only 0x80 to 0x9F differ from Latin-1.
    static constexpr char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = High[c.unicode() - 0x80];
    }
    return text;
}

std::optional<QString> DecodeCodePage932(QByteArray bytes)
{
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Three bytes for each input byte are enough: the half-width katakana 0xB1 grows from one byte
    // to three, and a two-byte character needs no more than three.
    QByteArray utf8(bytes.size() * 3, Qt::Uninitialized);
    char* in = bytes.data();
    char* out = utf8.data();
    size_t inLeft = bytes.size();
    size_t outLeft = utf8.size();
    const bool valid = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    if (!valid)
        return std::nullopt;
    return QString::fromUtf8(utf8.constData(), out - utf8.constData());
}

} // namespace

QString DecodeText(const QByteArray& bytes, TLegacyEncoding legacy)
{
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    if (legacy == TLegacyEncoding::Japanese) {
        if (const auto japanese = DecodeCodePage932(bytes))
            return *japanese;
    }
    return DecodeWindows1252(bytes);
}

QStringList SplitLines(const QString& text)
{
    QStringList lines = text.split('\n');
    // split gives at least one entry, so last() is valid even for an empty text, which ends as no
    // lines. "a\n\n" splits into "a", "" and "", and keeps the first two.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}
