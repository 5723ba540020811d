#include "foundation/ui/Help.h"

#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/Settings.h"

#include <QDesktopServices>
#include <QUrl>

void ShowHelp(int topic)
{
    if (Settings::HelpFile.isEmpty())
        return;
    QUrl url = QUrl::fromLocalFile(MatchPathCase(Settings::HelpFile));
    if (topic > 0)
        url.setFragment(QString::number(topic));
    QDesktopServices::openUrl(url);
}

void ShowContextHelp()
{
    if (Settings::ContextSensitiveHelp)
        ShowHelp(LastHintId);
}

void OpenWebSitePage()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(MatchPathCase(Settings::ApplicationDir + "Data/webSite.html")));
}
