#pragma once

#include "foundation/Colors.h"

#include <QString>

class TRegistry;

inline const QString ProductName = QStringLiteral("Vorlanes");
inline const QString CompanyName = QStringLiteral("Keldor Software");
/// The key of both hives; a section name follows it.
inline const QString ProductKey = QStringLiteral("\\SOFTWARE\\Keldor Software\\Vorlanes\\1.0\\");

/// The program-wide settings, named like their registry values. Settings.cpp holds their defaults.
namespace Settings {

// Machine settings: read at start, never written.
inline bool SearchEnabled;
inline QString helpFileName;
inline bool ContextSensitiveHelp;
inline int ExtraFrames;
inline int PlayTimer; ///< Milliseconds per tick.
inline int DiskSpaceError;
inline int TextMaxLines;
inline int TextMaxLength;
inline bool StopResetFrame;
inline bool PlayFromFrame;
inline int DragStartDist;
inline int UndoMaxCount;
inline int SecondsWarningLevel1;
inline int SecondsWarningLevel2;
inline int ByteRateM14;
inline int ByteRateM28;
inline int ByteRateM33;
inline int MAgicNumber;
inline bool ShowStartup;
inline bool WizardInDLL;
inline QString Language;
inline bool LanguageLearn;
inline QString WizardLibrary;
inline QString HtmlTemplate;
inline int SlideShowTimer;
inline int FadeOutGrad;
inline int ActivateSlideShow;
inline int ClickTimer;
inline int HistoryLimit;

// Folders, each with a trailing separator (the three search folders may be empty).
inline QString ApplicationDir;
inline QString DataDir;
inline QString InterfaceDir;
inline QString searchLibrary;
inline QString searchPreview;
inline QString searchJava;

/// The full path of the help file; empty when there is none.
inline QString HelpFile;
inline TColor HighlightColor;

// User preferences: changed while the program runs and written back at its end.
inline TColor StdBorderColor;
inline TColor StageColor;
inline TColor TransparentColor;
inline TColor BorderColor;
inline bool BorderVisible;
inline int BorderWidth;
inline int StageWidth;
inline int StageHeight;
inline int TileStyle;
inline bool StageProportions;
inline QString FontName;
inline int FontAlign;
inline int FontSize;
inline TColor FontColor;
inline int FontSpacing;
inline int FontStyle;
inline int AnimTempo;
inline int AnimLoop;
inline int PathLoop;
inline int PathDirType;
inline int PathSpeed;
inline int FormTop;
inline int FormLeft;
inline int FormWidth;
inline int FormHeight;

// The last-used folders, without a trailing separator.
inline QString CardOpenDir;
inline QString CardSaveDir;
inline QString PathDir;
inline QString HtmlDir;
inline QString ImageDir;
inline QString AnimDir;
inline QString SoundDir;
inline QString ImportDir;

inline bool IsJapanese()
{
    return Language == "JAPANESE";
}

} // namespace Settings

/// Loads every setting, makes the working folder and fills the library list. `programDir` holds "machine.reg".
void LoadSettings(const QString& programDir);
/// Only the machine settings, for code that runs inside a program that has its own settings already.
void LoadMachineSettings(const QString& programDir);
/// The machine hive that the settings were loaded from, read anew.
TRegistry LoadMachineHive();
void SetDefaultPreferences();
/// Throws EInOutError.
void SavePreferences();

/// The installation folder that LoadSettings will arrive at.
QString FindApplicationDir(const QString& programDir);
/// The user's own data folder, with a trailing separator.
QString UserDataDir();
/// The folder itself when it is writable, else the user's data folder.
QString WritableDirFor(const QString& folder);
/// Whether the folder is where one of the last-used folders begins, before the user picks another.
bool IsDefaultFolder(const QString& folder);
QString UserHivePath();

/// The path as a folder with a trailing separator; a relative one lies below `base`.
QString MakeDirPath(const QString& base, const QString& path);

int ReadRegInteger(const TRegistry& hive, const QString& section, const QString& name, int fallback);
bool ReadRegBool(const TRegistry& hive, const QString& section, const QString& name, bool fallback);
QString ReadRegString(const TRegistry& hive, const QString& section, const QString& name, const QString& fallback = {});
