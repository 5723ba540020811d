#include "document/PathFile.h"
#include "foundation/Errors.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QFile>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Picks the file that the test names, or cancels when it names none.
struct TPathFileDialogs final : TCardDialogs {
    bool ChoosePathFile(bool forSaving, QString& file) override
    {
        Asked.append(forSaving ? "save" : "load");
        file = Chosen;
        return !Chosen.isEmpty();
    }
    QString Chosen;
    // Records each request, so a test can also prove that no dialog came up.
    QStringList Asked;
};

class PathFiles : public TDocumentTest {
protected:
    PathFiles()
    {
        // The card takes ownership here; the Dialogs member is only a plain pointer for setting
        // Chosen and reading Asked, and must not be deleted.
        Card.Dialogs.reset(Dialogs);
        Settings::PathDir = Root;
    }
    // The setting is global and outlives the fixture. Without this reset, a later test would save
    // in the long layout.
    ~PathFiles() override { Settings::MAgicNumber = 0; }

    TItemBase* LoopItem()
    {
        TItemBase* item = Place(MakeImage("box", {{10, 20}, {40, 80}, {-5, 30}}));
        item->PathType = adtLoop;
        item->RepeatCount = 3;
        return item;
    }

    QByteArray Saved(TItemBase* item, const QString& name = "saved")
    {
        // The name is given without an extension, and the file is then read with ".pth" added, so
        // SavePath has to supply it. The text "missing" stands for a file that could not be
        // opened.
        Dialogs->Chosen = Root + name;
        item->SavePath();
        QFile file(Root + name + ".pth");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    TPathFileDialogs* const Dialogs = new TPathFileDialogs;
};

TEST_F(PathFiles, TheMagicNumberChoosesTheLayoutAndEitherReadsBack)
{
    TItemBase* item = LoopItem();
    // The short layout holds the kind of path, the number of points and then x and y of each
    // point, one value per line. The repeat count of 3 is not in it and gets lost.
    EXPECT_EQ(Saved(item), "1\r\n3\r\n10\r\n20\r\n40\r\n80\r\n-5\r\n30\r\n");
    // The folder of the chosen file is remembered, without the trailing separator.
    EXPECT_EQ(Settings::PathDir, QDir::cleanPath(Root));

    Settings::MAgicNumber = 911111;
    const QByteArray longLayout = Saved(item, "long");
    // The long layout puts the mark first and the repeat count between the kind and the number of
    // points, so the two threes here are different values.
    EXPECT_EQ(longLayout, "911111\r\n1\r\n3\r\n3\r\n10\r\n20\r\n40\r\n80\r\n-5\r\n30\r\n");
    // One below the smallest mark, which still gives the short layout.
    Settings::MAgicNumber = 911110;
    EXPECT_EQ(Saved(item, "short").left(3), "1\r\n");

    // MAgicNumber still asks for the short layout here, yet the long file reads back too, since
    // the reader looks only at the file. Only the long one yields a repeat count.
    for (const QByteArray& file : {Saved(item), longLayout}) {
        const TPathFile path = ReadPathFile(file);
        EXPECT_EQ(path.PathType, adtLoop);
        EXPECT_EQ(path.Points, item->ControlPoints);
        EXPECT_EQ(path.RepeatCount.has_value(), file == longLayout);
    }
}

TEST_F(PathFiles, ALoadedPathStartsWhereTheItemsPathStartsAndKeepsItsShape)
{
    // Written by hand: the long layout of a "back and forth" path played twice more, with bare line ends.
    const QString file = WriteFile("hand.pth", "911111\n2\n2\n5\n100\n50\n130\n50\n160\n90\n190\n90\n220\n50\n");
    TItemBase* item = Place(MakeImage("box", {{10, 20}}));
    item->Speed = 7;
    Dialogs->Chosen = file;
    ASSERT_TRUE(item->LoadPath());
    // The first point of the file, (100, 50), is moved to the item's start at (10, 20), so every
    // point shifts by (-90, -30): (160, 90) becomes (70, 60).
    EXPECT_EQ(item->ControlPoints, (TPointList{{10, 20}, {40, 20}, {70, 60}, {100, 60}, {130, 20}}));
    EXPECT_EQ(item->PathType, adtReturn);
    EXPECT_EQ(item->RepeatCount, 2);
    // The speed is not part of the file, so the item keeps its own.
    EXPECT_EQ(item->Speed, 7);
    EXPECT_EQ(item->Samples.size(), 25u);
    EXPECT_THAT(Card.UndoList, ElementsAre(TUndoAction::PathLoad));

    // The short layout leaves the repeat count alone; coordinates wrap at 16 bits as the stage's points do.
    Dialogs->Chosen = WriteFile("short.pth", "0\r\n3\r\n-32768\r\n0\r\n0\r\n0\r\n32767\r\n0\r\n");
    item->ControlPoints = {{-10, 0}};
    ASSERT_TRUE(item->LoadPath());
    // The shift is -10 + 32768 = 32758. Added to 32767 this gives 65525, which wraps around to
    // -11.
    EXPECT_EQ(item->ControlPoints, (TPointList{{-10, 0}, {32758, 0}, {-11, 0}}));
    EXPECT_EQ(item->RepeatCount, 2);

    // Empty lines, also blank ones and those at the end, are passed over.
    Dialogs->Chosen = WriteFile("gaps.pth", "\r\n1\r\n\r\n3\r\n0\r\n  \r\n0\r\n5\r\n5\r\n\r\n0\r\n0\r\n\r\n\r\n");
    ASSERT_TRUE(item->LoadPath());
    EXPECT_EQ(item->ControlPoints, (TPointList{{-10, 0}, {-5, 5}, {-10, 0}}));
    EXPECT_EQ(item->PathType, adtLoop);
}

TEST_F(PathFiles, ACancelledOrDamagedFileLeavesThePathAsItWas)
{
    TItemBase* item = LoopItem();
    const TPointList before = item->ControlPoints;
    // No file has been chosen yet, so this is the cancelled dialog: the result is false and
    // nothing is thrown.
    EXPECT_FALSE(item->LoadPath());

    struct TCase {
        QByteArray File;
        QString Why;
    };
    const QString kind = "the kind of path (0, 1 or 2)";
    const QString coordinate = "a coordinate from -32768 to 32767";
    const std::vector<TCase> damaged = {
        {"", "the file ends before the path does."},
        {"1\r\n3\r\n10\r\n20\r\n40\r\n80\r\n-5\r\n", "line 2 gives 3 points, but the file holds only 2."},
        {"1\r\n3\r\n10\r\n20\r\n40\r\nforty\r\n-5\r\n30\r\n",
         "line 6 holds \"forty\" where " + coordinate + " belongs."},
        {"1\r\n2\r\n10\r\n20\r\n40\r\n80\r\n",
         "line 2 gives 2 points, but a path has an odd number of them (1, 3, 5 and so on)."},
        {"1\r\n0\r\n", "line 2 gives 0 points, but a path has an odd number of them (1, 3, 5 and so on)."},
        {"1\r\n2147483647\r\n10\r\n20\r\n", "line 2 gives 2147483647 points, but the file holds only 1."},
        {"1\r\n1\r\n40000\r\n20\r\n", "line 3 holds \"40000\" where " + coordinate + " belongs."},
        {"911111\r\n1\r\n-2\r\n1\r\n0\r\n0\r\n",
         "line 3 holds \"-2\" where a repeat count of -1 (endless) or more belongs."},
        // No such kind of path, in either layout; a mark below the long layout's is no kind of path either.
        {"3\r\n1\r\n0\r\n0\r\n", "line 1 holds \"3\" where " + kind + " or a number from 911111 on belongs."},
        {"911111\r\n7\r\n0\r\n1\r\n0\r\n0\r\n", "line 2 holds \"7\" where " + kind + " belongs."},
        {"911110\r\n1\r\n0\r\n3\r\n0\r\n0\r\n5\r\n5\r\n9\r\n9\r\n",
         "line 1 holds \"911110\" where " + kind + " or a number from 911111 on belongs."},
        {"-911111\r\n1\r\n0\r\n1\r\n0\r\n0\r\n",
         "line 1 holds \"-911111\" where " + kind + " or a number from 911111 on belongs."},
        // Values after the last point, also behind empty lines.
        {"1\r\n1\r\n10\r\n20\r\n\r\n30\r\n", "line 6 holds \"30\" after the path's last point."},
        // A file that is no text at all, or a long line, is not quoted as it stands.
        {QByteArray("BM\x36\x00\x00\x00\x01\x02\r\n1\r\n", 13),
         "line 1 holds characters that are no text where " + kind + " or a number from 911111 on belongs."},
        {"1\r\n1\r\n10\r\n20\r\n0123456789012345678901234567890123456789\r\n",
         "line 5 holds \"012345678901234567890123...\" after the path's last point."},
    };
    for (const TCase& test : damaged) {
        const QString file = WriteFile("damaged.pth", test.File);
        Dialogs->Chosen = file;
        try {
            item->LoadPath();
            // Reached only if nothing was thrown, which means that a damaged file was accepted.
            ADD_FAILURE() << "taken: " << test.File.constData();
        } catch (const EConvertError& failure) {
            EXPECT_EQ(QString::fromUtf8(failure.what()), "The path file " + file + " cannot be loaded: " + test.Why);
        }
        // Path, kind and repeat count are all unchanged, even where the fault comes after valid
        // values, so a partly read file must not reach the item.
        EXPECT_EQ(item->ControlPoints, before);
        EXPECT_EQ(item->PathType, adtLoop);
        EXPECT_EQ(item->RepeatCount, 3);
    }
    Dialogs->Chosen = Root + "absent.pth";
    // A file that cannot be opened is a different error from one with bad contents.
    EXPECT_THROW(item->LoadPath(), EInOutError);
    EXPECT_THAT(Card.UndoList, IsEmpty());
}

TEST_F(PathFiles, ReversingTwiceGivesThePathBackAndStraighteningKeepsItsEnds)
{
    TItemBase* item = Place(MakeImage("box", {{0, 0}, {30, 40}, {60, 0}, {90, -40}, {121, 1}}));
    const TPointList points = item->ControlPoints;
    const TPointList samples = item->Samples;
    const qint64 length = item->PathLength;

    item->ReversePath();
    EXPECT_EQ(item->ControlPoints.front(), points.back());
    EXPECT_EQ(item->Samples.front(), samples.back());
    // Sample 12 is the joint of the two segments and stays in place when the order is turned
    // round.
    EXPECT_EQ(item->Samples[12], samples[12]);
    EXPECT_EQ(item->PathLength, length);
    item->ReversePath();
    EXPECT_EQ(item->ControlPoints, points);
    // The samples must come back exactly too, so truncation may not add up over repeated
    // reversals.
    EXPECT_EQ(item->Samples, samples);

    item->StraightenPath();
    // Only the ends survive, with a new point halfway between them: (121, 1) halved is (60.5,
    // 0.5), truncated to (60, 0).
    EXPECT_EQ(item->ControlPoints, (TPointList{{0, 0}, {60, 0}, {121, 1}}));
    EXPECT_EQ(item->Samples.back(), PackedPoint(121, 1));
    EXPECT_THAT(Card.UndoList,
                ElementsAre(TUndoAction::PathReverse, TUndoAction::PathReverse, TUndoAction::PathSimplify));

    // A closed loop straightens into a path whose ends meet.
    item->ControlPoints = {{-7, 5}, {20, 20}, {-7, 5}};
    item->StraightenPath();
    // Three equal points are kept rather than reduced to one, and halving their sum must be right
    // for negative coordinates: -14 / 2 = -7.
    EXPECT_EQ(item->ControlPoints, (TPointList{{-7, 5}, {-7, 5}, {-7, 5}}));
}

TEST_F(PathFiles, AnItemWithoutPointsSavesNothing)
{
    TItemBase* item = Place(MakeImage());
    item->ControlPoints.clear();
    EXPECT_EQ(Saved(item), "missing");
    // SavePath has to give up before it asks for a name, so an item without points neither opens
    // the dialog nor creates a file.
    EXPECT_THAT(Dialogs->Asked, IsEmpty());
}

} // namespace
