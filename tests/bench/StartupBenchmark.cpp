// Starts the installed program until its start-up window shows, and a bare Qt program until its window shows, in
// turns, and prints the fastest and the median times and their ratios. Both run under the plug-in of the process
// tests, which writes a line for each window and ends the program when its input closes.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 15;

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
    // A start right after the previous program ended was seen to take half as long again: let the machine settle.
    QThread::msleep(500);
    return shown;
}

struct TTimes {
    std::vector<qint64> Rounds;

    qint64 Fastest() const { return *std::ranges::min_element(Rounds); }
    qint64 Median() const
    {
        std::vector<qint64> sorted = Rounds;
        std::ranges::sort(sorted);
        return sorted[sorted.size() / 2];
    }
};

void Print(const char* what, const TTimes& times, const TTimes& bare)
{
    std::printf("%s: fastest %lld ms (ratio %.2f), median %lld ms (ratio %.2f)\n", what,
                static_cast<long long>(times.Fastest()),
                static_cast<double>(times.Fastest()) / static_cast<double>(bare.Fastest()),
                static_cast<long long>(times.Median()),
                static_cast<double>(times.Median()) / static_cast<double>(bare.Median()));
}

} // namespace

int main()
{
    const QTemporaryDir home;
    // In turns, so that a change in the machine's load falls on all three alike.
    TTimes bare, first, startup;
    for (int round = 0; round < Rounds; ++round) {
        bare.Rounds.push_back(TimeToWindow(BARE_WINDOW, "Bare", home.path()));
        // An empty caption stands for whichever window shows first: the main window, behind the start-up window.
        first.Rounds.push_back(TimeToWindow(INSTALLATION_DIR "Vorlanes", "", home.path()));
        startup.Rounds.push_back(TimeToWindow(INSTALLATION_DIR "Vorlanes", "Start up Window", home.path()));
    }
    std::printf("bare Qt window: fastest %lld ms, median %lld ms\n", static_cast<long long>(bare.Fastest()),
                static_cast<long long>(bare.Median()));
    Print("Vorlanes to its first window", first, bare);
    Print("Vorlanes to its start-up window", startup, bare);
    return 0;
}
