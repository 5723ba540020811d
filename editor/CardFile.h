#pragma once

#include "document/CardHost.h"
#include "foundation/Errors.h"

#include <QByteArrayView>

#include <memory>
#include <optional>

// "Card.dat": the tag, the stage width and height, each on a line of its own, then the scenes in the project layout.
// The same values in a memory stream are the card's snapshot.

inline const QString CardFileName = QStringLiteral("Card.dat");

enum class TCardLayout { Current, Older };

/// The layout that a data file beginning with these bytes holds; nothing for a file that is no card.
std::optional<TCardLayout> CardLayoutOf(QByteArrayView firstBytes);

/// A data file that is missing or no card; the message is the language text to show.
class ECardFileRefused : public EVorlanesError {
public:
    using EVorlanesError::EVorlanesError;
};

/// Checks the tag of the data file and reads its lines, with OldFormat set for the older layout.
/// Throws ECardFileRefused, or EInOutError when the file cannot be read.
std::unique_ptr<TTextStrFile> OpenCardFile(const QString& path);

/// Reads the stage size and the scenes. When the stream is damaged it throws, and the card keeps its scenes, its size
/// and the text defaults that it had.
void ReadCard(TTextStr& stream, TCardHost& card);
void WriteCard(TTextStr& stream, const TCardHost& card);

/// Reads the data file (a working folder's CardFileName) into the card. Throws as OpenCardFile and ReadCard do.
void ReadCardFile(TCardHost& card, const QString& path);
/// Throws EInOutError, also when the last lines did not fit.
void WriteCardFile(const TCardHost& card, const QString& path);
