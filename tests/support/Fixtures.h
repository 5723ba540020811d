#pragma once

#include "foundation/Geometry.h"
#include "foundation/Messages.h"
#include "foundation/WebPage.h"
#include "platform/ImagingKit.h"

#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

// Readable failure messages for the types that tests compare.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const TRect& rect, std::ostream* out);

/// Takes the place of the message boxes while it lives.
class TMessageRecorder final : public TMessagePresenter {
public:
    TMessageRecorder() { SetMessagePresenter(this); }
    ~TMessageRecorder() override { SetMessagePresenter(nullptr); }

    int ShowMessage(const QString& caption, const QString& text, TMsgButtons buttons) override;
    void ShowPlainMessage(const QString& text) override;

    /// "Caption: text" for the program's box, the bare text for the platform's.
    QStringList Shown;
    int Answer = mrOk;
};

/// Takes the place of the web browser while it lives, noting the pages it is asked to open. With `Starts` false it
/// plays a machine on which no browser can be started.
class TBrowserStandIn {
public:
    TBrowserStandIn();
    ~TBrowserStandIn();
    TBrowserStandIn(const TBrowserStandIn&) = delete;
    TBrowserStandIn& operator=(const TBrowserStandIn&) = delete;

    QList<QUrl> Opened;
    bool Starts = true;

private:
    const TPageOpener Before;
};

/// A program that has loaded default settings and the English texts in an empty installation folder of its own,
/// with a user profile of its own, and whose messages are recorded.
class TProgramTest : public testing::Test {
protected:
    TProgramTest();
    ~TProgramTest() override;

    /// Reads the pictures and data lists that the build generated, as the program's start does.
    void UseInstalledData();
    /// Copies the settings, data and library that the build generated into this installation and starts on them.
    void StartOnInstallationCopy();

    /// Writes a file below the installation folder, making its folders; gives the full path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir Sandbox;
    /// The installation folder, with a trailing separator.
    const QString Root;
    TMessageRecorder Messages;
};

/// One file of a project package: its 525-byte header and its bytes.
QByteArray PackageEntry(const QByteArray& name, const QByteArray& size, const QByteArray& bytes = {});

/// The files below a folder, by their paths relative to it, with their bytes.
using TFiles = QMap<QString, QByteArray>;
TFiles FilesIn(const QString& folder);

/// Makes every write beyond that many bytes of a file fail, like a disk that has filled up.
class TFullDisk {
public:
    explicit TFullDisk(rlim_t bytes);
    ~TFullDisk();
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit Before{};
};

QImage SolidPicture(int width, int height, const QColor& color);
/// A PCM WAV file of that many frames of a rising ramp.
QByteArray PcmWave(int channels, int bits, int rate, int frames);

/// Keeps the picture as <name>.png when VORLANES_SCREENSHOTS names a folder, for a person to look at.
void SaveScreenshot(const QImage& picture, const QString& name);
