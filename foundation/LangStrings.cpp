#include "foundation/LangStrings.h"

QString TLangStringList::GetText(const QString& key) const
{
    return key;
}

QString TLangStringList::GetTextFmt(const QString& key, const QString&, const QString&, const QString&) const
{
    return key;
}

void LoadLanguage() {}
