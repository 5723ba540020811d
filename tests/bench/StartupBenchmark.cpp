// Starts the installed program until its start-up window shows, and a bare Qt program until its window shows, in
// turns, and prints the fastest times and their ratio. Both run under the plug-in of the process tests, which writes a
// line for each window and ends the program when its input closes.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

namespace {

constexpr int Rounds = 10;

/// Milliseconds from the start of the process to the line of the window whose caption begins so.
qint64 TimeToWindow(const QString& program, const QString& caption, const QString& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", PLUGIN_DIR);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "ScriptedUser");
    environment.insert("XDG_CONFIG_HOME", home);
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program);
    qint64 shown = -1;
    while (shown < 0 && process.waitForReadyRead(30'000)) {
        while (process.canReadLine()) {
            if (QString::fromUtf8(process.readLine()).startsWith(caption) && shown < 0)
                shown = timer.elapsed();
        }
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(30'000))
        process.kill();
    return shown;
}

qint64 Fastest(const QString& program, const QString& caption, const QString& home)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < Rounds; ++round)
        best = std::min(best, TimeToWindow(program, caption, home));
    return best;
}

} // namespace

int main()
{
    const QTemporaryDir home;
    const qint64 bare = Fastest(BARE_WINDOW, "Bare", home.path());
    // An empty caption stands for whichever window shows first: the splash.
    const qint64 first = Fastest(INSTALLATION_DIR "Vorlanes", "", home.path());
    const qint64 vorlanes = Fastest(INSTALLATION_DIR "Vorlanes", "Start up Window", home.path());
    std::printf("bare Qt window: %lld ms\nVorlanes to its first window: %lld ms (ratio %.2f)\n"
                "Vorlanes to its start-up window: %lld ms (ratio %.2f)\n",
                static_cast<long long>(bare), static_cast<long long>(first),
                static_cast<double>(first) / static_cast<double>(bare), static_cast<long long>(vorlanes),
                static_cast<double>(vorlanes) / static_cast<double>(bare));
    return 0;
}
