#include "foundation/WebPage.h"

#include "foundation/Messages.h"
#include "platform/Browser.h"

#include <QDir>

TPageOpener& PageOpener()
{
    static TPageOpener opener = OpenInWebBrowser;
    return opener;
}

void OpenPage(const QUrl& page)
{
    if (!PageOpener()(page))
        ShowError("Error.NoBrowser",
                  page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toDisplayString());
}
