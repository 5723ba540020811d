#pragma once

#include <QString>

// The wizard can also come from a library of its own, "Wizard" in the installation folder, which shows its own
// windows. Each of its entry points takes the caller's text, empty on entry, and leaves the full path of the chosen
// template's project in it, or nothing.

inline constexpr char ExternalWizardStartEntry[] = "ExecuteExternalWizardStartForm";
inline constexpr char ExternalWizardPickerEntry[] = "ExecuteExternalWizardPickerForm";
using TExternalWizardEntry = void (*)(QString* path);

/// The library's path without the platform's prefix and suffix.
QString ExternalWizardLibrary();

/// Calls the entry point of the library. False, after telling the user, when the library or the entry cannot be
/// loaded.
bool RunExternalWizard(const char* entry, QString& path);
