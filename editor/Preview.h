#pragma once

#include <QUrl>

class TCardHost;
class TOpenCard;

// Preview in Browser: the card is saved as the project package "upload_file.prv" in the HTML folder, and the
// installation's preview page plays it. A page opened from disk may read no file beside it, so "upload_file.js" beside
// the package carries the card's parameter text and media for the page, which loads the script that the address's
// fragment names.

QString PreviewPackageFile();
QString PreviewScriptFile();
/// The installation's preview page, with the script's address as its fragment.
QUrl PreviewPageAddress(const QString& scriptFile);

/// The script that hands the page the card: its stage size, parameter text and media as data addresses.
QByteArray BuildPreviewScript(TCardHost& card);

void PreviewInBrowser(TOpenCard& card);
