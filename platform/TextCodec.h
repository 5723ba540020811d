#pragma once

#include <QByteArray>
#include <QStringList>

/// What a text that is not UTF-8 is taken to be.
enum class TLegacyEncoding { Western, Japanese };

/// Decodes UTF-8; else code page 932 when asked for and the bytes are valid in it; else Windows-1252.
QString DecodeText(const QByteArray& bytes, TLegacyEncoding legacy = TLegacyEncoding::Western);

/// Splits at CR LF or LF. A line end at the very end starts no further line.
QStringList SplitLines(const QString& text);
