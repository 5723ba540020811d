#pragma once

#include "document/MediaUsage.h"

#include <map>

// While a card is written for the player, each medium gets the name of its file in the export: "Item" and a number,
// in one sequence for pictures and sounds.

struct TLessIgnoringCase {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};
using TExportNames = std::map<QString, QString, TLessIgnoringCase>;

/// By "Image\" or "Animation\" and the medium's name.
inline TExportNames ExportImageNames;
/// By the sound's name.
inline TExportNames ExportSoundNames;

void ClearExportNames();
/// The name that the next new medium gets.
QString NewExportItemName();

// These give the medium's export name, without an extension, and enter the medium in its list.
QString RegisterExportBackground(const QString& name);
QString RegisterExportPicture(TMediaKind kind, const QString& name);
QString RegisterExportSound(const QString& name);
