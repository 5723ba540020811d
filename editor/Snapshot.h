#pragma once

#include <QString>

class TOpenCard;

/// Writes the stage as it is drawn, without the selection, into a GIF file whose transparent colour is the card's.
/// The folder of the file becomes the HTML folder; the scratch picture in the working folder is gone afterwards.
/// A file in a working folder is refused, with a message.
void WriteSnapshot(TOpenCard& card, const QString& gifFile);
