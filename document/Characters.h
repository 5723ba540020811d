#pragma once

#include <QStringList>

// A character of a card's text is one code point: a surrogate pair counts once.

inline QStringList CharactersOf(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); i += characters.last().size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        characters.append(text.mid(i, pair ? 2 : 1));
    }
    return characters;
}

inline int CharCount(const QString& text)
{
    return static_cast<int>(CharactersOf(text).size());
}

/// Counted from 1; empty outside the text.
inline QString CharAt(const QString& text, int number)
{
    return CharactersOf(text).value(number - 1);
}

inline QString FirstChars(const QString& text, int count)
{
    return CharactersOf(text).mid(0, count).join(QString());
}
