#pragma once

#include "document/ItemText.h"

/// The text graphic of the Japanese program. Every text is measured by whole characters, so all that sets it
/// apart is that its item is always called "Text".
class TItemJapText : public TItemText {
public:
    explicit TItemJapText(TItemBase* owner);

    QString ClassName() const override { return "TItemJapText"; }
    void SetName(const QString& name) final;
};
