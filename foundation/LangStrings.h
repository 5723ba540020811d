#pragma once

#include <QString>

/// The user-interface texts of one language.
class TLangStringList {
public:
    QString GetText(const QString& key) const;
    QString GetTextFmt(const QString& key, const QString& arg1, const QString& arg2 = {},
                       const QString& arg3 = {}) const;
};

/// The texts of the program's language.
inline TLangStringList LangStrings;

/// Loads the language that the `Language` setting names.
void LoadLanguage();
