/*
 * Checks the trace of a card in two ways, by calling TraceCard in the test's own process and by
 * running the CARD_TRACE program as a child process. The first test pins the exact text of four
 * lines. The second takes the in-process trace as its expected output, so it shows that a card
 * folder and a packed project both play the same as the card in memory.
 */
#include "editor/CardTrace.h"
#include "editor/CardFile.h"
#include "foundation/Files.h"
#include "foundation/ProjectPackage.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QProcess>

namespace {

class CardTrace : public TDocumentTest {
protected:
    /// A picture that moves right and plays a sound when clicked, and an animation that a timed event at tick 2
    /// hides after tinting the stage.
    void BuildCard()
    {
        Card.CurStage->Color = 0x00FFFF;
        Box = Place(MakeImage("box", StraightPath));
        Play(OnClick(Box), "ding.wav");
        TItemBase* walk = Place(MakeAnim("walk", 4, {{100, 100}}));
        AnimOf(walk).Tempo = 1;
        Tint(At(walk, 2), 0xFF0000);
        Aim<TActionHideItem>(At(walk, 2), walk);
        WriteFileBytes(WorkDir + "Sound/ding.wav", "RIFF");
    }

    QStringList Trace(int ticks, const std::vector<TTraceClick>& clicks = {})
    {
        QStringList lines;
        TraceCard(Card, ticks, clicks, [&](const QByteArray& line) { lines.append(QString::fromUtf8(line)); });
        return lines;
    }

    TItemBase* Box = nullptr;
};

TEST_F(CardTrace, WritesWhatEachTickShows)
{
    BuildCard();

    const QStringList lines = Trace(4, {{3, {5, 0}}});

    // The trace writes colours with red in the high byte, while the card keeps red in the low one:
    // 0x00FFFF comes out as 16776960, which is 0xFFFF00, and the tint 0xFF0000 as 255. The box
    // moves 5 pixels a tick, so by tick 3 its left edge is at 5 and the click at {5, 0} hits it.
    EXPECT_EQ(
        lines,
        QStringList({
            R"({"tick":0,"scene":0,"bg":16776960,"items":[[-10,-5,1,0,0],[95,95,1,0,0]],"sounds":[],"stop":false})",
            R"({"tick":1,"scene":0,"bg":16776960,"items":[[-5,-5,1,0,0],[95,95,1,1,0]],"sounds":[],"stop":false})",
            R"({"tick":2,"scene":0,"bg":255,"items":[[0,-5,1,0,0],[95,95,0,2,0]],"sounds":[],"stop":false})",
            R"({"tick":3,"scene":0,"bg":255,"items":[[5,-5,1,0,0],[95,95,0,3,0]],"sounds":["Item-1"],"stop":false})",
        }));
}

TEST_F(CardTrace, PlaysACardFileOrAProjectFromTheCommandLine)
{
    BuildCard();
    const QString folder = Sandbox.filePath("card/");
    QDir().mkpath(folder + "Sound");
    // The copies and the packed project are both taken from WorkDir, so the card file must be
    // there first.
    WriteCardFile(Card, WorkDir + CardFileName);
    for (const QString file : {"Card.dat", "Image/box.bmp", "Animation/walk.bmp", "Sound/ding.wav"}) {
        // QFile::copy does not make missing folders.
        QDir().mkpath(QFileInfo(folder + file).path());
        ASSERT_TRUE(QFile::copy(WorkDir + file, folder + file)) << file.toStdString();
    }
    const QString project = Sandbox.filePath("card.tvk");
    ASSERT_TRUE(PackFolder(project, WorkDir));
    const QStringList expected = Trace(30, {{3, {5, 0}}});

    for (const QString& card : {folder, project}) {
        QProcess tool;
        tool.start(CARD_TRACE, {card, "--ticks", "30", "--click", "3:5:0"});
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        // Skipping empty parts drops the one after a final line break.
        EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), expected);
    }

    QProcess refused;
    refused.start(CARD_TRACE, {Sandbox.filePath("none.tvk"), "--ticks", "3"});
    ASSERT_TRUE(refused.waitForFinished(60000));
    EXPECT_NE(refused.exitCode(), 0);
}

} // namespace
