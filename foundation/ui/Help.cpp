/*
 * Builds a file URL for the help or the program's own page and hands it to OpenPage; help opens by
 * topic number or by `LastHintId`.
 */
#include "foundation/ui/Help.h"

#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/Settings.h"
#include "foundation/WebPage.h"

void ShowHelp(int topic)
{
    if (Settings::HelpFile.isEmpty())
        return;
    // Topic 7040 ends the URL in `#7040`.
    QUrl url = QUrl::fromLocalFile(MatchPathCase(Settings::HelpFile));
    if (topic > 0)
        url.setFragment(QString::number(topic));
    OpenPage(url);
}

void ShowContextHelp()
{
    if (Settings::ContextSensitiveHelp)
        ShowHelp(LastHintId);
}

void OpenWebSitePage()
{
    OpenPage(QUrl::fromLocalFile(MatchPathCase(Settings::ApplicationDir + "Data/webSite.html")));
}
