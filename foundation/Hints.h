#pragma once

#include <QStringList>

/// The lines of "infobar.txt": id ";" title ";" text, or id ";" text.
inline QStringList InfoBarLines;
/// The hint shown last on any info line; 0 when the last text was no hint.
inline int LastHintId = 0;
/// Info lines change only while there is a main window and its card is not playing.
inline bool HintsEnabled = false;

/// Fills InfoBarLines, leaving out blank lines and comments ("!").
void LoadInfoBar(const QString& fileName);

/// Empty for 0 and for an unknown id.
QString GetHintText(int id);

/// Puts the hint on an info line (anything with setText), unless it is the one shown last.
template <class TLabel>
void ShowHintText(TLabel* control, int id)
{
    if (HintsEnabled && id != LastHintId) {
        LastHintId = id;
        control->setText(GetHintText(id));
    }
}

/// Puts a text that is no hint on an info line.
template <class TLabel>
void ShowInfoText(TLabel* control, const QString& text)
{
    if (HintsEnabled) {
        LastHintId = 0;
        control->setText(text);
    }
}
