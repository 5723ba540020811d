/*
 * Tests how texts are measured, aligned, animated, named and saved. Most of it runs on a made-up
 * font with round sizes that writes down what it is asked to draw, so that positions can be
 * compared as strings and worked out by hand. The fixture installs that font before a text is
 * made; NewText places an item and DrawnAt sets its tick, draws it and hands over the list. Two
 * tests put the real fonts back to check their pixels and widths.
 */
#include "document/Characters.h"
#include "document/Japanese.h"
#include "foundation/DataLists.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace {

/// Every character is as wide as the font's size and twice as high; an "f" reaches 2 pixels to the left.
class TBlockFont final : public TTextMeasurer {
public:
    explicit TBlockFont(QStringList& drawn) : Drawn(drawn) {}

    int TextWidth(const TTextFont& font, const QString& text) override { return CharCount(text) * font.Points; }
    int TextHeight(const TTextFont& font) override { return 2 * font.Points; }
    int LeftBearing(const TTextFont&, const QString& character) override { return character == "f" ? -2 : 1; }
    void TextOut(QPainter&, const TTextFont& font, TColor color, QPoint at, const QString& text) override
    {
        // Writes the text and its place, then the size and the color only where they differ from
        // 10 points and black: "b@30,-10x20" is a b of 20 points.
        Drawn.append(QString("%1@%2,%3").arg(text).arg(at.x()).arg(at.y()) +
                     (font.Points == 10 ? "" : QString("x%1").arg(font.Points)) +
                     (color == clBlack ? "" : QString::asprintf("#%06x", color)));
    }

private:
    // The fixture's own list, so that DrawnAt can read and empty what the font has noted.
    QStringList& Drawn;
};

class Text : public TDocumentTest {
protected:
    Text()
    {
        SetTextMeasurer(std::make_unique<TBlockFont>(Drawn));
        // The size must be set before LoadTextDefaults runs, for new texts to start with it. A
        // character is then 10 wide and 20 high.
        Settings::FontSize = 10;
        LoadTextDefaults();
    }

    static TItemText& NewText(const QStringList& lines, TTextEffects effects = {})
    {
        TItemText& text = TextOf(Place(MakeText(lines)));
        text.Effects = effects;
        text.EffectsEnabled = true;
        return text;
    }

    /// The characters as they are drawn at that tick, from the text's own corner.
    QString DrawnAt(TItemText& text, int tick, TDrawingStyle style = dsNormal)
    {
        // Moves the item's upper left corner to 0, 0, so the positions drawn are those within the
        // text.
        text.OwnerItem()->Position = text.OwnerItem()->HotSpot;
        text.Tick(tick);
        text.Draw(Canvas, style);
        // Empties the list as well, or the next drawing would be added to this one.
        return std::exchange(Drawn, {}).join(' ');
    }

    QStringList Drawn;
    QImage Paper = SolidPicture(1, 1, Qt::white);
    // Must be declared after Paper: members are built in order and destroyed in reverse, and a
    // painter needs its image for its whole life.
    QPainter Canvas{&Paper};
};

// The emoji takes two UTF-16 units but counts as one character, so the width is 3 * 10 + 2 * 3 =
// 36. The empty line has full height. CharAt counts from 1 and gives an empty string outside the
// line.
TEST_F(Text, TheBlockIsMeasuredByWholeCharacters)
{
    TItemText& text = NewText({"f😀c", "", "a"});
    text.SetSpacing(3);
    EXPECT_EQ(QSize(text.GetWidth(), text.GetHeight()), QSize(36, 60));
    EXPECT_EQ(text.OwnerItem()->LeftOverhang, 2);
    EXPECT_EQ(CharAt("f😀c", 2), "😀");
    EXPECT_EQ(CharAt("f😀c", 0) + CharAt("f😀c", 4), "");
}

TEST_F(Text, LinesAreAlignedUnlessAnEffectIsOn)
{
    TItemText& text = NewText({"abc", "", "d"});
    text.SetSpacing(1);
    text.TextAlign = taRightJustify;
    // The widest line is 3 * 10 + 2 * 1 = 32, so the 10 wide "d" moves by 22 to the right edge, or
    // by 11 to the middle.
    EXPECT_EQ(DrawnAt(text, 0), "a@0,0 b@11,0 c@22,0 d@22,40");
    text.TextAlign = taCenter;
    EXPECT_EQ(DrawnAt(text, 0), "a@0,0 b@11,0 c@22,0 d@11,40");
    // The empty line is exported as a blank with its own offset, half of 32. With an effect on,
    // all offsets are 0.
    EXPECT_TRUE(Record(text, smExport).startsWith("3|'abc'|0| |16|'d'|11|"));

    text.Effects = teTypeWriter;
    EXPECT_EQ(DrawnAt(text, 99), "a@0,0 b@11,0 c@22,0 d@0,40");
    EXPECT_TRUE(Record(text, smExport).startsWith("3|'abc'|0| |0|'d'|0|"));
}

TEST_F(Text, EachEffectHasItsOwnTimetable)
{
    // The typewriter adds a character every Delay ticks, and a delay of 0 works like 1. TeTolaat
    // triples one character and doubles its neighbours, moving on a character a tick. Elastic has
    // a gap m that grows from 1 to 31 by tick 60 and shrinks again; b stands at 3 * m + 10, so 31
    // gives 103. Shrink has full size at tick 5 and 1 point at 0 and 10; at tick 7 it is 6 points,
    // centred in the 20 by 60 block at 4, 12.
    const struct {
        TTextEffect Effect;
        int Delay, Tick;
        const char* Drawn;
    } cases[] = {
        {teTypeWriter, 2, 1, "a@0,0"},
        {teTypeWriter, 2, 2, "a@0,0 b@10,0"},
        {teTypeWriter, 2, 4, "a@0,0 b@10,0 c@0,40"},
        {teTypeWriter, 0, 1, "a@0,0 b@10,0"},
        {TeTolaat, 1, 0, "a@0,-20x30 b@30,-10x20 c@0,40"},
        {TeTolaat, 1, 1, "a@0,-10x20 b@20,-20x30 c@0,30x20"},
        {TeTolaat, 1, 4, "a@0,0 b@10,0 c@0,40"},
        {teElastic, 2, 0, "a@1,0 b@13,0 c@1,40"},
        {teElastic, 2, 58, "a@30,0 b@100,0 c@30,40"},
        {teElastic, 2, 60, "a@31,0 b@103,0 c@31,40"},
        {teElastic, 2, 62, "a@30,0 b@100,0 c@30,40"},
        {teElastic, 2, 120, "a@1,0 b@13,0 c@1,40"},
        {teShrink, 1, 0, "a@9,27x1 b@10,27x1 c@9,31x1"},
        {teShrink, 1, 5, "a@0,0 b@10,0 c@5,40"},
        {teShrink, 1, 7, "a@4,12x6 b@10,12x6 c@7,36x6"},
        {teShrink, 1, 10, "a@9,27x1 b@10,27x1 c@9,31x1"},
    };
    for (const auto& c : cases) {
        TItemText& text = NewText({"ab", "", "c"}, c.Effect);
        text.EffectDelay = c.Delay;
        EXPECT_EQ(DrawnAt(text, c.Tick), c.Drawn) << "case " << &c - cases;
    }
    // A text without lines has no widest line or first character, and must simply draw nothing.
    EXPECT_EQ(DrawnAt(NewText({}, teShrink), 3), "");
}

TEST_F(Text, TheBoundsHoldEveryCharacterWhereTheEffectsDrawItNow)
{
    // The bounds grow with enlarged or spread characters: at tick 60 the b of the elastic text
    // ends at 103 + 10 = 113. They do not shrink below the plain block, neither for characters
    // still untyped nor for smaller ones.
    const struct {
        TTextEffects Effects;
        int Delay, Tick;
        TRect Bounds;
    } cases[] = {
        {{}, 1, 0, {0, 0, 20, 60}},       {TeTolaat, 1, 0, {0, -20, 50, 60}},  {TeTolaat, 1, 1, {0, -20, 50, 70}},
        {TeTolaat, 1, 4, {0, 0, 20, 60}}, {teElastic, 2, 60, {0, 0, 113, 60}}, {teTypeWriter, 2, 1, {0, 0, 20, 60}},
        {teShrink, 1, 7, {0, 0, 20, 60}},
    };
    for (const auto& c : cases) {
        TItemText& text = NewText({"ab", "", "c"}, c.Effects);
        text.EffectDelay = c.Delay;
        TItemBase& item = *text.OwnerItem();
        item.Position = item.HotSpot;
        text.Tick(c.Tick);
        EXPECT_EQ(item.GetBoundsRect(), c.Bounds) << "case " << &c - cases;
        EXPECT_EQ(item.HitTest(false, c.Bounds.TopLeft()), TItemHit({spPicture, 0})) << "case " << &c - cases;
        item.LayoutTimeActions();
        // The buttons start one pixel to the right of the text as it is now, so they move along
        // with the effect.
        EXPECT_EQ(item.GetButtonsRect().Left, c.Bounds.Right + 1) << "case " << &c - cases;
    }
    EXPECT_EQ(DrawnAt(NewText({"ab"}, TeTolaat), 0), "a@0,-20x30 b@30,-10x20") << "what is drawn stays as it was";
}

TEST_F(Text, BlinkingGivesEachCharacterAColorOfItsOwn)
{
    // Replaces the random source by a counter, so a gets 1, 2, 3 and b gets 4, 5, 6 as color
    // parts. The source is global and is put back at the end of the test.
    const QScopedValueRollback<std::function<int()>> counting(RandomChannel, [n = 0]() mutable { return ++n; });
    TItemText& text = NewText({"ab"}, teBlink);
    EXPECT_EQ(DrawnAt(text, 0), "a@0,0#010203 b@10,0#040506");
    // The focus style overrides the colors of the effect with a single gray.
    EXPECT_EQ(DrawnAt(text, 0, dsFocus), "a@0,0#c0c0c0 b@10,0#c0c0c0");
    text.EffectsEnabled = false;
    EXPECT_EQ(DrawnAt(text, 0), "a@0,0 b@10,0");
}

TEST_F(Text, ThePreviewShowsFiveCharactersAcrossTheLines)
{
    const struct {
        QStringList Lines;
        const char* Drawn;
        TRect Rect;
    } cases[] = {
        {{"日本語の文字列"}, "日本語の文@0,0", {0, 0, 50, 20}},
        {{"ab", "fghij", "k"}, "ab@0,0 fgh@2,20", {0, 0, 32, 40}},
        {{}, "", {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const TItemText& text = NewText(c.Lines);
        text.DrawPreview(Canvas, {});
        EXPECT_EQ(std::exchange(Drawn, {}).join(' '), c.Drawn);
        EXPECT_EQ(text.GetPreviewRect(), c.Rect);
    }
}

TEST_F(Text, FontNamesAreCutAndLookedUpAndWhatIsSetBecomesTheDefault)
{
    const QString longName(31, 'x');
    FontList.push_back({longName, "Long", "Dialog"});
    TItemText& text = NewText({"a"});
    // The name in small letters is not in the list, and the font stays as it was.
    text.SetFontName("arial");
    EXPECT_EQ(text.Font.Name, "Times New Roman");
    // Only the first 31 characters count, so the longer name is found as the listed one.
    text.SetFontName(longName + "tail");
    text.SetSize(12);
    text.SetTextStyle(fsItalic);
    text.SetTextColor(clRed);

    TItemText& next = NewText({"a"});
    EXPECT_EQ(next.Font.DisplayName, "Long");
    EXPECT_EQ(Settings::FontName, longName);
    // The player has no family "Dialog".
    EXPECT_EQ(Record(next, smExport), "1|'a'|0|16711680|TimesRoman|16|2|0|0|0|0|0|0|19");
    EXPECT_EQ(next.Font.JavaName, "Dialog");
}

TEST_F(Text, RecordsHoldEveryPropertyAndTheExportAnchorsAtTheBaseline)
{
    TItemText& text = NewText({"'Tis ", ""}, teBlink | teTypeWriter);
    text.SetFontName("Arial");
    text.SetTextStyle(fsBold);
    text.TextAlign = taCenter;
    text.EffectDelay = 4;
    text.SetName("a;b");
    // Lines are quoted without escaping: "'Tis " becomes "''Tis '", which also protects the blank
    // at its end. The name "a;b" follows the font's name after a semicolon.
    const QString project = "TItemText|0|deflib/cursors/00|2|''Tis '|''|0|Arial;a;b|10|1|2|0|1|0|0|1|0|1|4";
    const QString exported = "T|'a;b'|0|5|0|25|43|0|4|0|2|''Tis '|0| |0|0|Helvetica|13|1|0|1|0|0|1|0|15";

    // The first round checks the text as built, the second the one read from its own saved record.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Record(TextOf(Card.GetItem(0))), project);
        EXPECT_EQ(Record(*Card.GetItem(0), smExport), exported);
        LoadCard(SaveCard());
    }
}

TEST_F(Text, DefaultNamesTrimOnlyBlanksFromTheFirstLine)
{
    const QString nbsp(QChar(0xA0));
    const struct {
        // Item names stop at 10 characters, media names at 25, and an emoji counts as one of them.
        // The no-break spaces stay, since only blanks and tabs are trimmed.
        QStringList Lines;
        QString Name, MediaName;
    } cases[] = {
        {{"  Hello\t", "second"}, "Hello", "Hello"},
        {{nbsp + "Hi" + nbsp}, nbsp + "Hi" + nbsp, nbsp + "Hi" + nbsp},
        {{"  A very long first line of text  "}, "A very lon", "A very long first line of"},
        {{QString("😀").repeated(30)}, QString("😀").repeated(10), QString("😀").repeated(25)},
        {{}, "NoName", "None"},
    };
    for (const auto& c : cases) {
        TItemText& text = NewText(c.Lines);
        // An empty name asks for the default one, taken from the first line.
        text.SetName({});
        EXPECT_EQ(text.OwnerItem()->Name, c.Name) << c.Lines.join('|').toStdString();
        EXPECT_EQ(text.GetMediaName(), c.MediaName) << c.Lines.join('|').toStdString();
    }
}

TEST_F(Text, ALineDrawnInOneGoHasThePixelsOfItsCharactersDrawnOneByOne)
{
    // Passing null puts the installed fonts back in place of the block font.
    SetTextMeasurer(nullptr);
    TTextMeasurer& installed = TextMeasurer();
    const QString line = QString::fromUtf8("Fresh apples, \u00c4pfel & fj\u00f1 \U0001d11e \u65e5\u672c!");
    const TTextFont fonts[] = {
        {"Arial", 18, 0}, {"Times New Roman", 12, fsBold | fsItalic}, {"Courier New", 36, 0}, {"Arial", 7, fsBold}};
    for (const TTextFont& font : fonts) {
        // A negative spacing makes neighbours overlap, where the order of drawing could show in
        // the pixels.
        for (const int spacing : {0, -3, 4}) {
            std::vector<TPlacedCharacter> placed;
            int x = 0;
            for (const QString& character : CharactersOf(line)) {
                placed.push_back({character, x});
                x += installed.TextWidth(font, character) + spacing;
            }
            QImage inOneGo = SolidPicture(x + 40, 80, Qt::white);
            QImage oneByOne = inOneGo;
            QPainter one(&inOneGo);
            installed.TextOutPlaced(one, font, 0x3060C0, {5, 5}, placed);
            one.end();
            QPainter each(&oneByOne);
            // The qualified name calls the base class version directly, which serves as the
            // measure for the installed override.
            installed.TTextMeasurer::TextOutPlaced(each, font, 0x3060C0, {5, 5}, placed);
            each.end();
            EXPECT_EQ(inOneGo, oneByOne) << font.Face.toStdString() << ' ' << font.Points << ' ' << spacing;
            // Two blank pictures would also be equal, so something must have been drawn.
            EXPECT_NE(inOneGo, SolidPicture(x + 40, 80, Qt::white));
        }
    }
}

TEST_F(Text, TheJapaneseProgramReadsEveryTextAsItsOwnKind)
{
    NewText({"日本語"});
    // The kind is chosen when a card is read. The text made before the switch becomes a
    // TItemJapText on loading and, as its class is then part of the record, stays one after the
    // language is switched back.
    Settings::Language = "JAPANESE";
    LoadCard(SaveCard());
    EXPECT_EQ(Card.GetItem(0)->CurGraphic->ClassName(), "TItemJapText");
    EXPECT_EQ(Card.GetItem(0)->Name, "Text");
    EXPECT_EQ(Card.GetItem(0)->GetWidth(), 30);

    Settings::Language = "ENGLISH";
    LoadCard(SaveCard());
    EXPECT_EQ(Card.GetItem(0)->CurGraphic->ClassName(), "TItemJapText");
}

TEST_F(Text, TheInstalledFontsHaveTheClassicMetrics)
{
    SetTextMeasurer(nullptr);
    // A Courier character is 0.6 of the pixel size wide: 12 pixels at 15 points.
    EXPECT_EQ(TextMeasurer().TextWidth({"Courier New", 15, 0}, "iiWW"), 48);
    // Holds letter pairs that fonts like to kern or join, such as AV and ff. Any of that would
    // make a line differ from the sum of its characters.
    const TItemText& text = NewText({"AVATAR Toffee office"});
    EXPECT_EQ(text.OwnerItem()->ExtraWidth, 0) << "lines must measure as they are drawn";
}

} // namespace
