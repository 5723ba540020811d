#include "platform/Browser.h"

#include "tests/support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class Browser : public TProgramTest {
protected:
    Browser()
    {
        // ProgramStarter() gives access to the global starter. The function put there holds this
        // object, so the destructor has to restore the old one.
        ProgramStarter() = [this](const QString& program, const QStringList& arguments) {
            Started.append(QStringList(program) + arguments);
            return program != "refuses";
        };
    }
    ~Browser() override
    {
        ProgramStarter() = Before;
        qunsetenv("BROWSER");
    }

    void WriteConfig(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = Sandbox.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Initialized before the constructor's body replaces the starter, so it still holds the one to
    // put back.
    const TProgramStarter Before = ProgramStarter();
    QList<QStringList> Started;
    const QUrl Page = QUrl("file:///opt/Vorlanes/Data/preview.html#file:///home/u/My%20HTML/upload_file.js");
};

TEST_F(Browser, TheBrowserGetsTheWholeAddressWithItsFragment)
{
    qputenv("BROWSER", "refuses:/usr/bin/web-browser");
    EXPECT_TRUE(OpenInWebBrowser(Page));
    // The refused attempt is noted too, which makes two.
    ASSERT_EQ(Started.size(), 2) << "the next browser of the list when one cannot start";
    EXPECT_EQ(Started.last(), QStringList({"/usr/bin/web-browser", Page.toString(QUrl::FullyEncoded)}));
    EXPECT_TRUE(Started.last().last().endsWith("#file:///home/u/My%20HTML/upload_file.js"));
}

TEST_F(Browser, WithoutBrowserTheDesktopsDefaultWebBrowserIsStarted)
{
    qunsetenv("BROWSER");
    // The default entry counts, not the added association. It is a list: "missing.desktop" has no
    // file, so the next name is taken.
    WriteConfig("config/mimeapps.list",
                "[Added Associations]\nx-scheme-handler/https=other.desktop\n"
                "[Default Applications]\nx-scheme-handler/https=missing.desktop;surf.desktop;\n");
    // The quotes keep a path with a space as one argument, and %U gives way to the address.
    WriteConfig("share/applications/surf.desktop",
                "[Desktop Entry]\nName=Surf\nExec=\"/opt/surf browser/surf\" --new-window %U\nIcon=surf\n");
    EXPECT_TRUE(OpenInWebBrowser(Page));
    ASSERT_EQ(Started.size(), 1);
    EXPECT_EQ(Started.first(),
              QStringList({"/opt/surf browser/surf", "--new-window", Page.toString(QUrl::FullyEncoded)}));
}

TEST(BrowserCommand, TheAddressTakesThePlaceOfTheExecLinesField)
{
    const QUrl url("http://x.example/a#b");
    // Any file or address field takes the address, %i is dropped, and %% means a plain percent
    // sign. Without a field the address goes last, and an empty line gives no command.
    const struct {
        QString Exec;
        QStringList Command;
    } cases[] = {
        {"firefox %u", {"firefox", "http://x.example/a#b"}},
        {"chromium --flag %F %i", {"chromium", "--flag", "http://x.example/a#b"}},
        {"browser", {"browser", "http://x.example/a#b"}},
        {"\"my browser\" 100%%", {"my browser", "100%", "http://x.example/a#b"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecCommand(c.Exec, url), c.Command) << qPrintable(c.Exec);
}

} // namespace
