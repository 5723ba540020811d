// Writes a card as the editor exports it for the player, with the frames that the editor's stage shows of it, so
// that the browser test can hold the player's canvas against them. The folder is VORLANES_PLAYER_REFERENCE.

#include "document/DrawingTools.h"
#include "document/ExportNames.h"
#include "document/PlayLoop.h"
#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "platform/Gif.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QPainter>

namespace {

/// The export's framing of the record lines into one parameter text.
QString FrameLines(const QStringList& lines)
{
    QStringList fields;
    for (QString line : lines) {
        if (line.isEmpty())
            line = "0";
        else if (line.startsWith('\''))
            line = line.mid(1, line.size() - 2);
        // A semicolon within a line must be replaced before the join, which uses the same sign to
        // part the fields.
        fields.append(line.replace('"', "/q").replace(';', "/c"));
    }
    return fields.join(';');
}

QImage StageFrame(TBareCard& card)
{
    // A new QImage holds undefined pixels, so the stage is painted first, then its border, then
    // the items in list order, later ones over earlier ones.
    QImage frame(card.GetStageWidth(), card.GetStageHeight(), QImage::Format_RGB32);
    QPainter canvas(&frame);
    card.CurStage->Draw(canvas);
    card.CurStage->DrawBorder(canvas);
    for (const TItemBase* item : card.CurItems())
        item->Draw(canvas, dmPlay);
    return frame;
}

class PlayerReference : public TDocumentTest {};

TEST_F(PlayerReference, WritesAnExportWithTheEditorsFrames)
{
    const QString folder = qEnvironmentVariable("VORLANES_PLAYER_REFERENCE");
    if (folder.isEmpty())
        GTEST_SKIP() << "VORLANES_PLAYER_REFERENCE names no folder";
    // Whatever the variable names is deleted with all its contents, so it must be a folder that
    // holds nothing but this output.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));

    // Tiled rings under a border, a box on a curve there and back, an animation that turns the stage grey.
    TStage& stage = *Card.CurStage;
    stage.SetImage(Card.Magazine(mkImage).MagazineFolder, "ring");
    stage.Color = stage.CurrentColor = 0xE0FFFF;
    stage.BorderVisible = true;
    stage.BorderWidth = 3;
    stage.BorderColor = 0x800000;
    // Five control points make two curve segments, since a path of n segments has 2n + 1 points;
    // the walker's three make one.
    TItemBase* runner = SetEnds(Place(MakeImage("box", {{17, 33}, {151, 187}, {293, 41}, {350, 12}, {371, 170}})),
                                adtReturn, TItemBase::Endless);
    runner->Speed = 7;
    TItemBase* walker = Place(MakeAnim("walk", 4, {{60, 150}, {200, 90}, {330, 160}}));
    walker->Speed = 3;
    AnimOf(walker).Tempo = 2;
    // Tick 20 falls between the saved ticks 15 and 30, so the frames show the stage on both sides
    // of the change.
    Tint(At(walker, 20), 0xC0C0C0);
    Card.SetScene(Card.CurScene);

    TTextStrMem stream(smExport);
    // Cleared before the save, so that the loop over ExportImageNames meets no names from before
    // it, and again afterwards, so that none are left behind.
    ClearExportNames();
    stream.WriteValue({}, QString("banner/ver970815"));
    Card.Scenes.Save(stream, {});
    const QString text = FrameLines(stream.Lines);
    WriteFileBytes(folder + "/banner.dsc", text.toLatin1());
    const QString page = "<!DOCTYPE html>\r\n<html><body>\r\n<object class=\"vorlanes-player\" width=" +
                         QString::number(Card.GetStageWidth()) + " height=" + QString::number(Card.GetStageHeight()) +
                         ">\r\n<param name = \"Card\" value = \"" + text.toHtmlEscaped() +
                         "\">\r\n</object>\r\n<script src=\"VorlanesPlayer.js\"></script>\r\n</body></html>\r\n";
    WriteFileBytes(folder + "/banner.html", page.toUtf8());
    for (const auto& [key, exportName] : ExportImageNames) {
        // The key is a path below the working folder with backslashes and no extension: Image\ring
        // leads to Image/ring.bmp. A key without such a bitmap is passed over.
        const QString bmp = WorkDir + QString(key).replace('\\', '/') + ".bmp";
        if (QFileInfo::exists(bmp))
            WriteFileBytes(folder + '/' + exportName + ".gif",
                           EncodeGif(QImage(bmp), ToQColor(Settings::TransparentColor).rgb()));
    }
    ClearExportNames();

    TPlayLoop loop(Card);
    loop.Start();
    QStringList ticks;
    for (int tick = 0; tick <= 60; ++tick) {
        // Tick 0 is the state right after Start, so frame n shows the card after exactly n ticks.
        if (tick > 0)
            loop.Tick();
        // This keeps ticks 0, 7, 15, 30, 45 and 60, which frames.txt then lists one to a line.
        if (tick % 15 == 0 || tick == 7) {
            ASSERT_TRUE(StageFrame(Card).save(folder + "/frame-" + QString::number(tick) + ".png"));
            ticks.append(QString::number(tick));
        }
    }
    WriteFileBytes(folder + "/frames.txt", ticks.join('\n').toLatin1());
}

} // namespace
