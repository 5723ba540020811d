#pragma once

#include <QUrl>

#include <functional>

// Help, the preview and the web-site page are shown in the web browser, all in the same way.

/// Opens an address; false when no browser could be started. Tests put their own in its place.
using TPageOpener = std::function<bool(const QUrl&)>;
TPageOpener& PageOpener();

/// Opens the page in the web browser ($BROWSER, else the desktop's default); when none can be started, the message
/// box says so and names the page.
void OpenPage(const QUrl& page);
