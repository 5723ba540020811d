#pragma once

#include "media/DataLibrary.h"

#include <QString>

/// Answers of ShowLibraryBrowser.
enum TBrowserResult { brOk = 1, brCancel = 2, brNoLibrary = 3 };

/// The library search window as the commands that pick media and the magazines' library buttons use it. The search
/// window installs itself once it exists; until then there is none, and the library buttons are dimmed.
class TLibraryBrowser {
public:
    virtual ~TLibraryBrowser() = default;

    /// Prepares the window for the kind, forgetting what was added at the last opening.
    virtual void Init(TSearchKind kind) = 0;
    /// Prepares it again for the kind it has.
    virtual void DoInit() = 0;
    /// Shows the prepared window modally. On OK the chosen items have gone to the image or animation magazine
    /// (ImportFromSearch).
    virtual TBrowserResult ShowLibraryBrowser() = 0;
    /// "Animation", "Image" or "Background".
    virtual QString KindName() const = 0;
};

/// Null until the search window installs itself. The window stays its creator's.
TLibraryBrowser* LibraryBrowser();
void SetLibraryBrowser(TLibraryBrowser* browser);
