#include "foundation/ui/Help.h"

#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/Settings.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

void Open(const QUrl& url)
{
    if (OpenInBrowser)
        OpenInBrowser(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace

void ShowHelp(int topic)
{
    if (Settings::HelpFile.isEmpty())
        return;
    QUrl url = QUrl::fromLocalFile(MatchPathCase(Settings::HelpFile));
    if (topic > 0)
        url.setFragment(QString::number(topic));
    Open(url);
}

void ShowContextHelp()
{
    if (Settings::ContextSensitiveHelp)
        ShowHelp(LastHintId);
}

void OpenWebSitePage()
{
    Open(QUrl::fromLocalFile(MatchPathCase(Settings::ApplicationDir + "Data/webSite.html")));
}
