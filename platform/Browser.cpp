/*
 * Opens a web address by trying ever more general ways until one of them starts. The programs in
 * $BROWSER come first, then the default browser's desktop entry, found through the lists of
 * default applications, and last the desktop's own handler. The first two go through the
 * replaceable starter and count as opened once the program has started, whatever it does
 * afterwards.
 */
#include "platform/Browser.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

/// The words of an Exec line, with its quoting taken off.
QStringList SplitExecLine(const QString& line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A backslash escapes the next character only within quotes; elsewhere it is kept as an
        // ordinary character.
        if (quoted && c == u'\\' && i + 1 < line.size()) {
            word += line[++i];
        } else if (c == u'"') {
            quoted = !quoted;
            // A quote begins a word even if nothing follows, so "" gives an empty argument instead
            // of vanishing.
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

/// The value of a key in a section of a desktop file or of a list of default applications.
QString IniValue(const QString& file, const QString& section, const QString& key)
{
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString current;
    while (!ini.atEnd()) {
        // The first equals sign splits the line, so the value may hold more of them: Exec=env A=1
        // app gives env A=1 app. The first match in the section wins.
        const QString line = QString::fromUtf8(ini.readLine()).trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            current = line.mid(1, line.size() - 2);
        else if (const qsizetype equals = line.indexOf('=');
                 current == section && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

/// The desktop entry of the default handler of web addresses, as the desktop's lists of default applications say.
QString DefaultBrowserEntry()
{
    // Order matters: the first list that names an installed entry decides, and configuration lists
    // go before those beside the applications.
    QStringList lists = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "mimeapps.list");
    lists += QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeapps.list");
    for (const QString& list : lists) {
        for (const char* type : {"x-scheme-handler/https", "x-scheme-handler/http", "text/html"}) {
            const QString entries = IniValue(list, "Default Applications", type);
            for (const QString& entry : entries.split(';', Qt::SkipEmptyParts)) {
                // A list may still name an application that is gone; such an entry is passed over
                // for the next one.
                if (const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
                    !path.isEmpty())
                    return path;
            }
        }
    }
    return {};
}

QString ExecLineOf(const QString& desktopEntry)
{
    return IniValue(desktopEntry, "Desktop Entry", "Exec");
}

} // namespace

TProgramStarter& ProgramStarter()
{
    // Callers get a reference to this one object, so assigning to it changes the starter for every
    // later call.
    static TProgramStarter starter = StartDetached;
    return starter;
}

QStringList ExecCommand(const QString& execLine, const QUrl& url)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    QStringList command;
    bool placed = false;
    for (const QString& word : SplitExecLine(execLine)) {
        if (word == "%u" || word == "%U" || word == "%f" || word == "%F") {
            command.append(address);
            placed = true;
        } else if (word.size() == 2 && word.startsWith('%')) {
            continue; // Icons, names and the like.
        } else {
            // Only a whole word counts as a field code, so a longer word such as --name=%u keeps
            // its %u, and 100%% becomes 100%.
            command.append(QString(word).replace("%%", "%"));
        }
    }
    // Without a placeholder the address goes last: "app --new" becomes app, --new, address. An
    // empty line stays empty, so that the address is never taken for the program.
    if (!command.isEmpty() && !placed)
        command.append(address);
    return command;
}

bool OpenInWebBrowser(const QUrl& url)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    // Each part between colons is a program name as a whole; it is not split into arguments.
    for (const QString& browser : qEnvironmentVariable("BROWSER").split(':', Qt::SkipEmptyParts)) {
        if (ProgramStarter()(browser, {address}))
            return true;
    }
    if (const QString entry = DefaultBrowserEntry(); !entry.isEmpty()) {
        if (const QStringList command = ExecCommand(ExecLineOf(entry), url);
            !command.isEmpty() && ProgramStarter()(command.first(), command.mid(1)))
            return true;
    }
    return QDesktopServices::openUrl(url);
}
