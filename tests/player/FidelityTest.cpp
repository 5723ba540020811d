// The browser-side player against the editor: cards built here are saved as working folders and exported; the
// editor's card_trace and the player's trace.mjs play each for 500 ticks with the same clicks, and every line of
// the two traces must be the same. The export's texts come back from the player's reader as they were typed.

#include "editor/CardFile.h"
#include "editor/Export.h"
#include "foundation/Files.h"
#include "foundation/ProjectPackage.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

constexpr int TraceTicks = 500;

/// 137 pixels: 27.4 ticks at speed 5, so that cycles do not begin on whole ticks.
const TPointList NotWholePath = {{20, 100}, {88, 100}, {157, 100}};

struct TClick {
    int Tick, X, Y;
};

/// Runs a program to its end; gives its standard output, or fails the test with its error output.
QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << errors.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// Where two values of the trace differ, by their field's path ("items[2][0]"); empty when they agree.
QString FirstDifference(const QJsonValue& editor, const QJsonValue& player, const QString& path)
{
    if (editor.type() != player.type())
        return path;
    if (editor.isArray()) {
        const QJsonArray a = editor.toArray(), b = player.toArray();
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (QString found = FirstDifference(a[i], b[i], path + QString("[%1]").arg(i)); !found.isEmpty())
                return found;
        }
        return a.size() == b.size() ? QString() : path + ".length";
    }
    if (editor.isObject()) {
        const QJsonObject a = editor.toObject(), b = player.toObject();
        if (a.keys() != b.keys())
            return path + "{keys}";
        for (const QString& key : a.keys()) {
            if (QString found = FirstDifference(a[key], b[key], path.isEmpty() ? key : path + '.' + key);
                !found.isEmpty())
                return found;
        }
        return {};
    }
    return editor == player ? QString() : path;
}

/// The first tick at which the traces differ, with the field and both lines; empty when every line agrees.
QString CompareTraces(const QStringList& editor, const QStringList& player)
{
    for (qsizetype tick = 0; tick < std::max(editor.size(), player.size()); ++tick) {
        const QString a = editor.value(tick), b = player.value(tick);
        if (a == b)
            continue;
        const QString field = FirstDifference(QJsonDocument::fromJson(a.toUtf8()).object(),
                                              QJsonDocument::fromJson(b.toUtf8()).object(), {});
        return QString("tick %1 differs in %2\n  editor: %3\n  player: %4").arg(tick).arg(field, a, b);
    }
    return {};
}

/// The card's trace by the editor and by the player, each for TraceTicks ticks with the same clicks.
std::pair<QStringList, QStringList> Traces(const QString& cardFolder, const QString& exportFolder,
                                           const std::vector<TClick>& clicks, const QStringList& textSizes)
{
    QStringList arguments = {"--ticks", QString::number(TraceTicks)};
    for (const TClick& click : clicks)
        arguments << "--click" << QString("%1:%2:%3").arg(click.Tick).arg(click.X).arg(click.Y);
    return {RunProgram(CARD_TRACE, QStringList{cardFolder} + arguments).split('\n', Qt::SkipEmptyParts),
            RunProgram(NODE_EXECUTABLE, QStringList{PLAYER_DIR "tools/trace.mjs", exportFolder} + arguments + textSizes)
                .split('\n', Qt::SkipEmptyParts)};
}

class Fidelity : public TDocumentTest {
protected:
    Fidelity()
    {
        Settings::ApplicationDir = Root;
        WriteFile("Data/htmlTemp.htm", "<html><body>\r\n<object class=\"vorlanes-player\" width=\"[Card width field]\" "
                                       "height=\"[Card height field]\">\r\n[Card description field]\r\n</object>\r\n"
                                       "<script src=\"VorlanesPlayer.js\"></script>\r\n</body></html>\r\n");
        WriteFile("Classes/VorlanesPlayer.js", "");
        // The traces name sounds by their export names; what the AU files hold does not matter here.
        SetWavToAuConverter([](const QString&, const QString& au) {
            WriteFileBytes(au, ".snd");
            return QString();
        });
        Exporter.MeasureSpace = [](const QString&) { return qint64{1} << 40; };
    }

    ~Fidelity() override { SetWavToAuConverter({}); }

    /// Saves the card as a working folder and exports it; gives both folders.
    std::pair<QString, QString> SaveAndExport(const QString& name)
    {
        // VORLANES_FIDELITY_FOLDER keeps the folders for a look at them.
        const QString kept = qEnvironmentVariable("VORLANES_FIDELITY_FOLDER");
        const QString folder = (kept.isEmpty() ? Sandbox.path() : kept) + '/' + name;
        QDir(folder).removeRecursively();
        const QString cardFolder = folder + "/card/";
        const QString base = folder + "/web/banner.html";
        WriteCardFile(Card, WorkDir + CardFileName);
        for (QDirIterator files(WorkDir, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            const QString relative = QDir(WorkDir).relativeFilePath(file);
            if (relative == "Temp")
                continue; // The lock file.
            QDir().mkpath(QFileInfo(cardFolder + relative).path());
            EXPECT_TRUE(QFile::copy(file, cardFolder + relative)) << relative.toStdString();
        }
        EXPECT_TRUE(Exporter.ExportProject(base));
        EXPECT_EQ(Exporter.Failures, QStringList());
        EXPECT_EQ(Messages.Shown, QStringList());
        return {cardFolder, CalcFileForExport(base).Folder};
    }

    /// A sound file of the working folder, for play-sound actions to name.
    static void WriteSound(const QString& name) { WriteFileBytes(WorkDir + "Sound/" + name, "RIFF"); }

    TExport Exporter{Card};
};

// --- The cards -----------------------------------------------------------------------------------------------------
// Sounds serve as probes: each firing of an event starts one, and the trace lists them in the order started.

void Probe(TItemBase* item, int tick, const QString& sound)
{
    WriteFileBytes(WorkDir + "Sound/" + sound + ".wav", "RIFF");
    Play(At(item, tick), sound + ".wav");
}

void Probes(TItemBase* item, std::initializer_list<std::pair<int, QString>> probes)
{
    for (const auto& [tick, sound] : probes)
        Probe(item, tick, sound);
}

/// Every path kind, on cycles of whole and of not whole ticks, with events at 0, on the way, at the turn and at the
/// end and beyond; speed changes that leave event times between whole ticks; paths without length or speed.
void BuildPaths()
{
    TItemBase* once = SetEnds(Place(MakeImage("box", {{17, 33}, {151, 187}, {293, 41}})), adtPath, 0);
    once->Speed = 7;
    once->Rewind(true);
    const int end = once->GetEndTime() - Settings::ExtraFrames;
    Probes(once, {{0, "o0"}, {10, "o1"}, {end, "o2"}, {end + 1, "o3"}, {60, "o4"}});

    TItemBase* cycle = SetEnds(Place(MakeImage("ring", NotWholePath)), adtPath, TItemBase::Endless);
    Probes(cycle, {{0, "c0"}, {5, "c1"}, {27, "c2"}});
    Tint(At(cycle, 13), 0x00FF00);

    TItemBase* loop = SetEnds(Place(MakeImage("box", {{50, 50}, {150, 10}, {250, 50}, {150, 190}, {50, 50}})), adtLoop,
                              TItemBase::Endless);
    loop->Speed = 9;
    Probes(loop, {{0, "l0"}, {7, "l1"}});

    TItemBase* back =
        SetEnds(Place(MakeAnim("walk", 4, {{30, 150}, {90, 120}, {150, 150}})), adtReturn, TItemBase::Endless);
    Probes(back, {{0, "r0"}, {11, "r1"}, {back->CycleTicks - 2, "r2"}, {back->CycleTicks - 1, "r3"}});
    Tint(At(back, 4), 0xFF00FF);

    TItemBase* backNotWhole = SetEnds(Place(MakeImage("ring", NotWholePath)), adtReturn, TItemBase::Endless);
    Probes(backNotWhole, {{13, "n0"}, {27, "n1"}});

    // Five ticks at speed 10 are 2.5 at speed 20, and 40 ticks a third of that at speed 30.
    TItemBase* faster = SetEnds(Place(MakeImage("box", NotWholePath)), adtPath, 0);
    faster->Speed = 10;
    faster->Rewind(true);
    Probes(faster, {{5, "f0"}, {faster->GetEndTime() - Settings::ExtraFrames, "f1"}, {40, "f2"}});
    faster->CurGraphic->SetPropertySpeed(30);
    TItemBase* fasterBack = SetEnds(Place(MakeImage("ring", NotWholePath)), adtReturn, TItemBase::Endless);
    Probes(fasterBack, {{3, "b0"}, {7, "b1"}, {11, "b2"}});
    fasterBack->CurGraphic->SetPropertySpeed(20);

    TItemBase* still = Place(MakeImage("box", {{10, 10}, {60, 10}, {110, 10}}));
    still->Speed = 0;
    Probes(still, {{0, "s0"}, {9, "s1"}});
    TItemBase* standing = Place(MakeImage("box", {{380, 190}}));
    Probes(standing, {{0, "p0"}, {4, "p1"}, {100, "p2"}});
}

/// Passes of 0.15 ticks (6 pixels at speed 40), most of them wholly between two ticks: each tick fires the events
/// of the passes that end in it once, on a loop and on a return path.
void BuildShortPasses()
{
    const TPointList shortPath = {{0, 0}, {3, 0}, {6, 0}};
    for (const auto& [type, name] : {std::pair(adtLoop, "l"), std::pair(adtReturn, "r")}) {
        TItemBase* item = Place(MakeImage("box", shortPath));
        item->Speed = 40;
        SetEnds(item, type, TItemBase::Endless);
        Probes(item, {{0, name + QString("0")}, {1, name + QString("1")}});
    }
}

/// Points at the ends of the 16-bit coordinates, where the export's corners lie beyond them.
void BuildEdges()
{
    Place(MakeImage("box", {{-32768, 40}, {-32700, 40}, {-32600, 40}}));
    Place(MakeImage("ring", {{32767, -32768}, {32700, -32700}, {32600, -32600}}));
    Place(MakeText({"Edge"}, {{-32768, 32767}}));
}

/// Each of the eleven actions on timed events, items that added items bring on stage, and a second scene.
void BuildActions()
{
    TScene* two = AddScene("Two");
    TItemBase* walk = Place(MakeAnim("walk", 4, {{40, 40}, {120, 20}, {200, 40}}));
    AnimOf(walk).Tempo = 2;
    TItemBase* host = Place(MakeImage("box", {{300, 40}}));
    TItemBase* text = Place(MakeText({"Hello", "world"}, {{100, 150}}));

    TItemBase* added = Bring(At(host, 10), MakeAnim("walk", 4, {{200, 100}, {260, 60}, {320, 100}}));
    Probe(added, 0, "added");
    Tint(At(added, 5), 0x8080FF);
    TItemBase* inner = Bring(At(added, 8), MakeImage("ring", {{330, 150}, {360, 120}, {390, 150}}));
    Probe(inner, 0, "inner");
    TItemBase* replacement =
        Bring<TActionReplaceItem>(At(host, 20), MakeImage("ring", {{300, 40}, {320, 70}, {340, 90}}));
    Probe(replacement, 2, "replaced");
    Probe(host, 30, "silenced"); // The replaced item is hidden: its actions do nothing.

    Aim<TActionHideItem>(At(walk, 15), text);
    Aim<TActionShowItem>(At(walk, 30), text);
    Aim<TActionHideItem>(At(walk, 8), nullptr);
    Aim<TActionShowItem>(At(walk, 16), nullptr);
    Aim<TActionStopAnim>(At(text, 25), walk);
    Aim<TActionContAnim>(At(text, 45), walk);
    Aim<TActionStopAnim>(At(text, 60), walk);
    Aim<TActionContAnim>(At(text, 70), walk);
    Tint(At(text, 12), 0x123456);

    Play(At(text, 3), "tune.wav", true);
    Play(At(text, 33), "tune.wav", true); // Already looping: not started again.
    Play(At(text, 35), "ding.wav");
    Silence(At(text, 36), "ding.wav");
    Silence(At(text, 40), "tune.wav"); // Not the sound that played last: nothing stops.
    Play(At(text, 50), "tune.wav", true);
    Append<TActionGotoURL>(At(text, 55), [](auto& action) { action.URL = "http://example.org/"; });
    GoTo(At(text, 120), "Two");

    CardHost().LogicalSetScene(two);
    two->Stage->Color = two->Stage->CurrentColor = 0x204060;
    TItemBase* visitor = Place(MakeImage("box", {{20, 20}, {200, 180}, {380, 20}}));
    Tint(At(visitor, 0), 0x00C0C0);
    Probe(visitor, 7, "two");
    GoTo(At(visitor, 30), "One");
    CardHost().LogicalSetScene(CardHost().Scenes.First());
}

/// The five text effects at several delays, a coloured and aligned text, a text on a path.
void BuildTexts()
{
    const struct {
        TTextEffect Effect;
        int Delay;
        TPointList Path;
    } texts[] = {
        {teBlink, 2, {{60, 30}}},    {TeTolaat, 1, {{200, 30}}},
        {teElastic, 3, {{330, 40}}}, {teTypeWriter, 2, {{80, 120}, {200, 60}, {320, 120}}},
        {teShrink, 1, {{200, 160}}},
    };
    for (const auto& [effect, delay, path] : texts) {
        TItemBase* item = Place(MakeText({"Effect", "text"}, path));
        TextOf(item).Effects = effect;
        TextOf(item).EffectsEnabled = true;
        TextOf(item).EffectDelay = delay;
        TextOf(item).Font.Color = 0x0000FF * delay;
    }
    TItemBase* centred = Place(MakeText({"A centred", "text"}, {{300, 110}}));
    TextOf(centred).TextAlign = taCenter;
    TextOf(centred).SetTextColor(0x00AA00);
    TextOf(centred).SetSize(18);
}

/// Effect texts that tick 0 brings on stage: in the first frame, and when play comes back to their scene.
void BuildTextsBroughtAtTheStart()
{
    TScene* two = AddScene("Two");
    TItemBase* adder = Place(MakeImage("box", {{380, 190}}));
    const struct {
        TTextEffect Effect;
        int Delay;
        TPointList Path;
    } texts[] = {{teTypeWriter, 2, {{60, 40}}}, {teShrink, 1, {{200, 120}, {300, 60}}}};
    for (const auto& [effect, delay, path] : texts) {
        TItemBase* text = Bring(At(adder, 0), MakeText({"Brought", "in"}, path));
        TextOf(text).Effects = effect;
        TextOf(text).EffectsEnabled = true;
        TextOf(text).EffectDelay = delay;
    }
    GoTo(At(adder, 37), "Two");

    CardHost().LogicalSetScene(two);
    GoTo(At(Place(MakeImage("ring", {{100, 100}})), 3), "One");
    CardHost().LogicalSetScene(CardHost().Scenes.First());
}

/// Animations with tempo, played for ever or once, frozen and resumed.
void BuildAnimations()
{
    const struct {
        int Tempo, Loop;
        TPointList Path;
    } anims[] = {
        {1, 0, {{30, 30}}},
        {3, 1, {{80, 30}}},
        {2, 0, {{130, 30}, {200, 100}, {270, 30}}},
        {1, 1, {{200, 150}}},
    };
    std::vector<TItemBase*> items;
    for (const auto& [tempo, loop, path] : anims) {
        items.push_back(Place(MakeAnim("walk", 4, path)));
        AnimOf(items.back()).Tempo = tempo;
        AnimOf(items.back()).AnimTempoLoop = loop;
    }
    Aim<TActionStopAnim>(At(items[0], 7), items[2]);
    Aim<TActionContAnim>(At(items[0], 20), items[2]);
    Aim<TActionStopAnim>(At(items[0], 31), items[2]);
    Aim<TActionStopAnim>(At(items[0], 35), items[2]); // Already frozen: the frame stays.
    Aim<TActionContAnim>(At(items[0], 41), items[2]);
    Aim<TActionContAnim>(At(items[1], 50), items[0]); // Not frozen: nothing changes.
    Aim<TActionStopAnim>(At(items[3], 2), items[3]);
}

/// Click events: sounds, tints, a replacement that takes over where the clicked item stands, an added item, a
/// hidden item that takes no click, going to a scene and back.
void BuildClicks()
{
    TScene* two = AddScene("Two");
    TItemBase* button = Place(MakeImage("box", {{50, 30}}));
    Play(OnClick(button), "ding.wav");
    Tint(OnClick(button), 0x0000FF);
    TItemBase* runner = Place(MakeImage("box", {{20, 100}, {80, 100}, {140, 100}}));
    TItemBase* ring = Bring<TActionReplaceItem>(OnClick(runner), MakeImage("ring", {{0, 0}, {40, 40}, {80, 0}}));
    Probe(ring, 0, "ring");
    Probe(ring, 5, "ring5");
    TItemBase* adder = Place(MakeImage("box", {{200, 30}}));
    TItemBase* walk = Bring(OnClick(adder), MakeAnim("walk", 4, {{250, 150}, {300, 100}, {350, 150}}));
    Probe(walk, 0, "walk");
    Aim<TActionHideItem>(OnClick(adder), adder);
    TItemBase* text = Place(MakeText({"Go"}, {{330, 30}}));
    Append<TActionGotoURL>(OnClick(text), [](auto& action) { action.URL = "http://example.org/x"; });
    GoTo(OnClick(text), "Two");
    TItemBase* cover = Place(MakeImage("box", {{50, 30}}));
    Aim<TActionHideItem>(At(cover, 0), cover); // Under a hidden item the button takes the click.

    CardHost().LogicalSetScene(two);
    TItemBase* back = Place(MakeImage("ring", {{100, 100}}));
    GoTo(OnClick(back), "One");
    Probe(back, 3, "back");
    CardHost().LogicalSetScene(CardHost().Scenes.First());
}

struct TCardCase {
    const char* Name;
    void (*Build)();
    std::vector<TClick> Clicks;
};

void PrintTo(const TCardCase& card, std::ostream* out)
{
    *out << card.Name;
}

const TCardCase CardCases[] = {
    {"Paths", BuildPaths, {}},
    {"Actions", BuildActions, {}},
    {"Texts", BuildTexts, {}},
    {"TextsBroughtAtTheStart", BuildTextsBroughtAtTheStart, {}},
    {"Animations", BuildAnimations, {}},
    {"ShortPasses", BuildShortPasses, {}},
    {"Edges", BuildEdges, {}},
    {"Clicks",
     BuildClicks,
     {{0, 50, 30},
      {12, 80, 100},
      {13, 80, 100},
      {30, 50, 30},
      {40, 200, 30},
      {41, 200, 30},
      {44, 5, 195},
      {60, 330, 30},
      {75, 100, 100},
      {80, 0, 0},
      {90, 80, 100}}},
};

/// The player measures texts with the fonts of its host, and node has none: it is given the editor's sizes, so
/// that the traces compare the rules of play.
QStringList TextSizeArguments(const TCardHost& card)
{
    QStringList arguments;
    for (qsizetype scene = 0; scene < card.Scenes.Count(); ++scene) {
        const std::vector<TItemBase*>& items = card.Scenes[scene]->Items;
        for (size_t index = 0; index < items.size(); ++index) {
            if (const auto* text = dynamic_cast<const TItemText*>(items[index]->CurGraphic))
                arguments << "--text-size"
                          << QString("%1:%2:%3:%4").arg(scene).arg(index).arg(text->GetWidth()).arg(text->GetHeight());
        }
    }
    return arguments;
}

class CardFidelity : public Fidelity, public testing::WithParamInterface<TCardCase> {};

TEST_P(CardFidelity, ThePlayerPlaysTheExportAsTheEditorPlaysTheCard)
{
    for (const QString sound : {"ding.wav", "tune.wav"})
        WriteSound(sound);
    GetParam().Build();
    const auto [cardFolder, exportFolder] = SaveAndExport(GetParam().Name);
    const auto [editor, player] = Traces(cardFolder, exportFolder, GetParam().Clicks, TextSizeArguments(Card));
    ASSERT_EQ(editor.size(), TraceTicks);
    EXPECT_EQ(CompareTraces(editor, player), QString());
}

INSTANTIATE_TEST_SUITE_P(Cards, CardFidelity, testing::ValuesIn(CardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Fidelity, ThePlayerPlaysEveryShippedTemplateAsTheEditorDoes)
{
    const QDir templates(INSTALLATION_DIR "Templates");
    const QStringList files = templates.entryList({"*.tvk"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // The card before goes first, as Open has it go: the pool would give this one its pictures of the same names.
        Card.Scenes.ClearItems();
        ResetWorkFolder();
        ASSERT_TRUE(UnpackFolder(templates.filePath(file), WorkDir));
        ReadCardFile(Card, WorkDir + CardFileName);
        const auto [cardFolder, exportFolder] = SaveAndExport(QFileInfo(file).completeBaseName());
        // Clicks over the whole stage, so that whatever is clickable is hit now and then.
        std::vector<TClick> clicks;
        for (int tick = 20, step = 0; tick < TraceTicks; tick += 37, ++step)
            clicks.push_back(
                {tick, Card.GetStageWidth() * (1 + step % 7) / 8, Card.GetStageHeight() * (1 + step % 3) / 4});

        const auto [editor, player] = Traces(cardFolder, exportFolder, clicks, TextSizeArguments(Card));
        ASSERT_EQ(editor.size(), TraceTicks);
        EXPECT_EQ(CompareTraces(editor, player), QString());
    }
}

TEST_F(Fidelity, EveryTextArrivesInThePlayerAsTyped)
{
    const QStringList texts = {"a;b",  "say \"hi\"", "/cgi-bin", "/q",       "/c",      "a/c;b", "//q", "/\"",
                               "'Tis", " lead",      "  two",    "trail ",   "it's",    "'",     "''",  ";",
                               "\"",   "/",          "é€ü日本",  "<b>&amp;", "x/\"c\"", "0 1"};
    for (const QString& text : texts) {
        Card.LogicalSetScene(AddScene(text));
        TItemBase* image = Place(MakeImage());
        image->SetName(text);
        Append<TActionGotoURL>(OnClick(image), [&](auto& action) {
            action.URL = "http://host/" + text;
            action.Frame = text;
        });
        TItemBase* lines = Place(MakeText({text, "x" + text}));
        lines->SetName(text);
    }
    const QString folder = SaveAndExport("texts").second;

    const QJsonObject read =
        QJsonDocument::fromJson(RunProgram(NODE_EXECUTABLE, {CARD_TEXTS, PLAYER_DIR "tools", folder}).toUtf8())
            .object();
    EXPECT_TRUE(read["samePage"].toBool());
    const QJsonArray scenes = read["scenes"].toArray();
    ASSERT_EQ(scenes.size(), texts.size() + 1);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i];
        SCOPED_TRACE(text.toStdString());
        const QJsonObject scene = scenes[i + 1].toObject();
        EXPECT_EQ(scene["name"].toString(), text);
        const QJsonArray items = scene["items"].toArray();
        ASSERT_EQ(items.size(), 2);
        const QJsonObject image = items[0].toObject(), lines = items[1].toObject();
        EXPECT_EQ(image["name"].toString(), text);
        EXPECT_EQ(image["addresses"].toArray(), QJsonArray({QJsonArray({"http://host/" + text, text})}));
        EXPECT_EQ(lines["name"].toString(), text);
        EXPECT_EQ(lines["lines"].toArray(), QJsonArray({text, "x" + text}));
    }
}

} // namespace
