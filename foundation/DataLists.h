#pragma once

#include "foundation/Colors.h"

#include <QStringList>

#include <vector>

// The small lists of the data folder, read once at start.

/// A text font that the user can choose.
struct TFontNames {
    QString FontName;    ///< The face, as stored in cards.
    QString DisplayName; ///< What the font menus show.
    QString PlayerFont;  ///< The browser-side player's family.
    bool operator==(const TFontNames&) const = default;
};
inline std::vector<TFontNames> FontList;

struct TCursorEntry {
    QString Name; ///< A media reference, such as "deflib/cursors/00".
    int Number = 0;
    bool operator==(const TCursorEntry&) const = default;
};
inline std::vector<TCursorEntry> CursorList;

/// The stage size presets: name ";" width ";" height.
inline QStringList StageSizes;

/// The colour dialogs' sixteen custom colours: "ColorA=BBGGRR" to "ColorP=BBGGRR".
inline QStringList CustomColors;
inline constexpr int CustomColorCount = 16;

void LoadFontList();
void LoadCursorList();
void LoadStageSizes();

/// 0 for a name that the cursor list does not hold.
int FindCursorNumber(const QString& name);

/// White for an entry that is missing or damaged.
TColor GetCustomColor(int index);
void SetCustomColor(int index, TColor color);

void LoadCustomColors();
/// Writes to the user's data folder when the installation's is read-only. Never fails.
void SaveCustomColors();
