#pragma once

#include <QStringList>

/// Fills the inserts %1 to %99 (optionally followed by a format such as "!s!", which is skipped); an insert without an
/// argument is empty. Arguments are copied as they are, so a "%" in a file name is safe.
///
/// Escapes: %n a line break (CR LF), %r a CR, %t a tab, %b a blank, %0 the end of the text. Before any other
/// character the "%" is dropped, which gives %%, %. and %!.
QString ExpandMessage(QStringView text, const QStringList& args);
