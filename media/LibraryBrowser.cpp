/*
 * Keeps the installed search window's pointer without owning it.
 */
#include "media/LibraryBrowser.h"

namespace {
TLibraryBrowser* Browser = nullptr;
}

TLibraryBrowser* LibraryBrowser()
{
    return Browser;
}

void SetLibraryBrowser(TLibraryBrowser* browser)
{
    Browser = browser;
}
