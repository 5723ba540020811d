#pragma once

#include <QStringList>

#include <algorithm>

// A character of a card's text is one code point: a surrogate pair counts once.

/// The length of the character that starts at `at`.
inline qsizetype CharLength(const QString& text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

inline QStringList CharactersOf(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); i += characters.last().size())
        characters.append(text.mid(i, CharLength(text, i)));
    return characters;
}

/// Where the character of that number (counted from 0) begins; the text's length beyond its end.
inline qsizetype CharOffset(const QString& text, int number)
{
    qsizetype at = 0;
    for (; number > 0 && at < text.size(); --number)
        at += CharLength(text, at);
    return std::min(at, text.size());
}

inline int CharCount(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); i += CharLength(text, i))
        ++count;
    return count;
}

/// Counted from 1; empty outside the text.
inline QString CharAt(const QString& text, int number)
{
    if (number < 1)
        return {};
    const qsizetype at = CharOffset(text, number - 1);
    return at < text.size() ? text.mid(at, CharLength(text, at)) : QString();
}

inline QString FirstChars(const QString& text, int count)
{
    return text.left(CharOffset(text, std::max(count, 0)));
}
