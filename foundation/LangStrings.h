#pragma once

#include <QFont>
#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

struct TLangStringItem {
    QString Key;
    /// With CR LF for its line breaks; inserts are not filled.
    QString Text;
    std::optional<QFont> Font;
};

/// The user-interface texts of one language.
class TLangStringList {
public:
    TLangStringList() = default;
    /// Empty when the program has no such resource.
    TLangStringList(const QString& resName, const QString& resType);

    /// Appends the lines up to the first empty one. A line is key ";" text, in which "\" stands for a line break,
    /// optionally followed by ";" font name ";" size in points ";" style words.
    void LoadFromText(const QString& text);

    /// The first item of that key, in any letter case; null when there is none.
    const TLangStringItem* Find(const QString& key) const;

    QString GetText(const QString& key) const;
    QString GetTextFmt(const QString& key, const QString& arg1, const QString& arg2 = {},
                       const QString& arg3 = {}) const;
    /// The text with its inserts filled, at most 255 characters long and without trailing blanks and full stops;
    /// "String not found!" for an unknown key.
    QString FormatText(const QString& key, const QStringList& args) const;

    QString Name;
    std::vector<TLangStringItem> Items;

private:
    /// The first item of each key, by its case-folded key.
    QHash<QString, size_t> ByKey;
};

/// The texts of the program's language.
inline TLangStringList LangStrings;

/// The text of a resource compiled into the program, named in any letter case; empty when there is none.
QString LoadResourceText(const QString& name, const QString& type);

/// Loads the language that the `Language` setting names.
void LoadLanguage();
