/*
 * Fixes the item's name as "Text", once more after the base constructor, which cannot reach this
 * override.
 */
#include "document/Japanese.h"

TItemJapText::TItemJapText(TItemBase* owner) : TItemText(owner)
{
    SetName({});
}

void TItemJapText::SetName(const QString&)
{
    TItemText::SetName("Text");
}
