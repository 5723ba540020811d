/*
 * Expands a message template from left to right, cutting the part already handled off the front of
 * the text, so that inserted arguments are never searched for "%" themselves.
 */
#include "platform/MessageFormat.h"

namespace {

bool StartsWithDigit(QStringView text)
{
    return !text.isEmpty() && text.front() >= u'0' && text.front() <= u'9';
}

/// Takes an insert's number and its format off the front of the text.
int TakeInsertNumber(QStringView& text)
{
    // Expects a digit in front. Two digits at most belong to the number, so "%123" is insert 12
    // followed by a plain "3".
    const int digits = StartsWithDigit(text.mid(1)) ? 2 : 1;
    const int number = text.left(digits).toInt();
    text = text.mid(digits);
    if (text.startsWith(u'!'))
        text = text.mid(text.indexOf(u'!', 1) + 1); // A lone "!" is ordinary text and stays.
    return number;
}

QString Unescape(QChar code)
{
    switch (code.unicode()) {
    case u'n':
        return "\r\n";
    case u'r':
        return "\r";
    case u't':
        return "\t";
    case u'b':
        return " ";
    default:
        return code;
    }
}

} // namespace

QString ExpandMessage(QStringView text, const QStringList& args)
{
    QString result;
    for (qsizetype at = text.indexOf(u'%'); at >= 0; at = text.indexOf(u'%')) {
        result += text.left(at);
        text = text.mid(at + 1);
        if (text.isEmpty() || text.startsWith(u'0'))
            return result;
        if (StartsWithDigit(text)) {
            // Inserts count from 1 and the list from 0; value() gives an empty string past its
            // end.
            result += args.value(TakeInsertNumber(text) - 1);
        } else {
            result += Unescape(text.front());
            text = text.mid(1);
        }
    }
    return result.append(text);
}
