#pragma once

#include <QString>

#include <optional>
#include <utility>

/// The text with every one of `characters` replaced.
inline QString ReplaceChars(QString text, const QString& characters, QChar replacement)
{
    for (QChar& c : text) {
        if (characters.contains(c))
            c = replacement;
    }
    return text;
}

/// The text without the blanks and control characters at either end; other white space, such as a non-breaking
/// space, stays.
inline QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] <= u' ')
        ++first;
    while (end > first && text[end - 1] <= u' ')
        --end;
    return text.mid(first, end - first);
}

/// A decimal integer with an optional sign, whatever the locale.
inline std::optional<int> ParseInteger(QStringView text)
{
    bool valid = false;
    const int value = text.toInt(&valid, 10);
    return valid ? std::optional(value) : std::nullopt;
}

/// What stands before and behind the first separator; without one, the whole text and nothing.
inline std::pair<QString, QString> SplitAtFirst(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? std::pair(text, QString()) : std::pair(text.left(at), text.mid(at + 1));
}
