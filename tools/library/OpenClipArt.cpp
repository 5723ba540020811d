/*
 * Picks small SVG drawings from topic folders and turns them into still figures, animation strips,
 * tiled and scenic backgrounds, and the search records that go with each. Choosing runs in two
 * steps: file size, names and metadata thin out the files first, then the survivors are drawn at
 * 32 pixels on several threads and judged. Rendering takes the chosen list in its order, so that
 * order also decides which drawings move and which become backgrounds. Pixels in the key colour
 * mean "nothing here", so the colour passes leave them alone.
 */
#include "tools/library/OpenClipArt.h"

#include "tools/Painting.h"
#include "tools/library/ClipArt.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSvgRenderer>

#include <cmath>
#include <future>
#include <map>
#include <numbers>
#include <span>

namespace {

/// Small files are simple drawings, which stay readable when small and render fast.
constexpr qint64 LargestFile = 24'000;
// ChooseClipArt collects up to twice this number of candidates per topic, 30 in each of 18 topics,
// so that others can stand in for drawings that fail the drawing test.
constexpr int ImagesPerTopic = 15;
constexpr int AnimationsPerMotion = 8;
// Tiles are filled first and scenes follow. All 22 backgrounds need at least 106 drawings, because
// every fifth one is used.
constexpr int TilesWanted = 14;
constexpr int ScenesWanted = 8;
// The motions draw in a square of this many units whatever the output size; RenderStrip scales it,
// by 96 / 64 = 1.5 for the larger variant.
constexpr int SideOfFigure = 64;
constexpr int VariantSides[] = {64, 96};
constexpr QSize SceneSize(468, 120);
constexpr int TileSide = 48;

// The order counts: when a file name or title occurs under two topics, the earlier topic keeps it.
const QStringList Topics = {
    "animals", "buildings",      "education",   "food",        "geography",  "office",
    "people",  "plants",         "recreation",  "science",     "shapes",     "signs_and_symbols",
    "tools",   "transportation", "electronics", "decorations", "containers", "computer"};
// Keep these in lower case, since Words() lowers the text before looking them up.
const QSet<QString> Stopwords = {"and",     "the",  "with",    "for",   "from", "clip",    "art",
                                 "clipart", "open", "library", "image", "svg",  "drawing", "icon",
                                 "simple",  "of",   "on",      "in",    "a",    "an"};

// "signs_and_symbols" becomes "signs and symbols", the spelling the painted pictures' records use,
// so both sources share one topic.
QString Humanized(QString text)
{
    return text.replace('_', ' ').simplified();
}

/// Letters that cannot stand in a file name become blanks.
QString CleanTitle(QString title)
{
    static const QRegularExpression unfit(R"([\\/:*?"<>|\x00-\x1f.;,])");
    title = title.replace(unfit, " ").simplified();
    // The cut can fall just after a blank, hence the second trim.
    if (title.size() > 32)
        title = title.left(32).trimmed();
    // front() must not be called on an empty string. The rest of the title keeps its letter case.
    return title.isEmpty() ? title : title.front().toUpper() + title.mid(1);
}

// Each run of other characters becomes one "_", and one at the end is dropped: "Cat-Sitting 2!"
// gives "cat_sitting_2". Accented letters count as other characters.
QString Slug(const QString& text)
{
    QString slug;
    for (const QChar c : text.toLower()) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            slug += c;
        else if (!slug.endsWith('_'))
            slug += '_';
    }
    while (slug.endsWith('_'))
        slug.chop(1);
    return slug;
}

// Splits at everything but the letters A to Z, so "Cat2 the dog's" gives "cat" and "dog": "the" is
// a stopword and "s" is too short. Repeated words stay; Unique() removes them later.
QStringList Words(const QString& text)
{
    QStringList words;
    static const QRegularExpression separators("[^A-Za-z]+");
    for (const QString& word : text.toLower().split(separators, Qt::SkipEmptyParts)) {
        if (word.size() >= 3 && !Stopwords.contains(word))
            words.append(word);
    }
    return words;
}

/// The title and the subject words of the drawing's metadata.
std::pair<QString, QStringList> ReadMetadata(const QByteArray& svg)
{
    static const QRegularExpression title("<dc:title>([^<]*)</dc:title>");
    // The list of subjects usually spans several lines, so the dot has to match line breaks too.
    static const QRegularExpression subject("<dc:subject>(.*?)</dc:subject>",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression item("<rdf:li>([^<]*)</rdf:li>");
    const QString text = QString::fromUtf8(svg);
    // Without a match captured(1) is empty, and ChooseClipArt then drops the drawing for its short
    // title.
    const QString found = title.match(text).captured(1).trimmed();
    QStringList subjects;
    for (const auto& match : item.globalMatch(subject.match(text).captured(1)))
        subjects += Words(match.captured(1));
    return {found, subjects};
}

// Keeps the first of equal words in its place, which a set would not: the topic has to stay in
// front when ChooseClipArt cuts the list to 12.
QStringList Unique(const QStringList& words)
{
    QStringList unique;
    for (const QString& word : words) {
        if (!unique.contains(word))
            unique.append(word);
    }
    return unique;
}

/// A pure green would be taken for the key, and one close to it shows as a fringe: greens are dulled a little.
QImage WithoutKeyLikeGreens(QImage picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        // Reads four bytes per pixel, so the picture must be in a 32-bit format. scanLine()
        // detaches, which leaves the caller's own picture unchanged.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            if (pixel == KeyColor.rgb())
                continue;
            // Green may exceed the stronger of red and blue by 100: (40, 220, 60) becomes (40,
            // 160, 60). The limit can pass 255, but no green is above it then, so qRgb() gets
            // values in range.
            const int limit = std::max(qRed(pixel), qBlue(pixel)) + 100;
            if (qGreen(pixel) > limit)
                line[x] = qRgb(qRed(pixel), limit, qBlue(pixel));
        }
    }
    return picture;
}

/// The 16 colours of the classic display, each pixel taken to the nearest: the "fewer colours" variant. Its two
/// greens are a little duller, as the key colour asks.
QImage InSixteenColors(QImage picture)
{
    // These entries have no alpha; it is added when a pixel is written, because the key comparison
    // is between opaque values.
    static const QRgb classic[] = {0x000000, 0x800000, 0x208020, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                   0x808080, 0xFF0000, 0x50B850, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == KeyColor.rgb())
                continue;
            int best = 0;
            int bestDistance = INT_MAX;
            for (int i = 0; i < 16; ++i) {
                const int dr = qRed(line[x]) - qRed(classic[i]);
                const int dg = qGreen(line[x]) - qGreen(classic[i]);
                const int db = qBlue(line[x]) - qBlue(classic[i]);
                // Differences in green weigh most and in blue least. For (200, 30, 30) bright red
                // scores 14475 and dark red 20952, so bright red wins. On a tie the earlier entry
                // stays.
                if (const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db; distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            line[x] = classic[best] | 0xFF000000;
        }
    }
    return picture;
}

/// How a drawing moves over an animation's frames; `phase` runs from 0 to just below 1.
using TMotion = std::function<void(QPainter&, QSvgRenderer& first, QSvgRenderer& second, double phase)>;

// Keeps the proportions and centres the drawing: 100 by 50 in a 32 by 32 box is scaled by 0.32 to
// 32 by 16, with its top at 8. The default size must not be empty, or the scale divides by zero;
// RendersCleanly turns such drawings away.
void DrawFitted(QPainter& painter, QSvgRenderer& renderer, const QRectF& box)
{
    const QSizeF size = renderer.defaultSize();
    const double scale = std::min(box.width() / size.width(), box.height() / size.height());
    const QSizeF fitted = size * scale;
    renderer.render(&painter, QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted));
}

// A motion may leave the painter moved or turned, since RenderStrip restores it after each frame.
// The names become part of the figures' names and titles, and RenderClipArt looks for "walk" to
// set the number of frames.
const std::pair<const char*, TMotion> Motions[] = {
    {"bounce",
     [](QPainter& painter, QSvgRenderer& drawing, QSvgRenderer&, double phase) {
         // Goes from 0 up to 1 at mid-loop and back. Squaring it makes the drop start slowly:
         // halfway down in phase it has covered 5 of 20 units.
         const double fall = 1 - std::abs(2 * phase - 1);
         // Of 8 frames only the fifth is squashed. Its box starts at 12.2 and is 39.6 wide, so its
         // centre stays at 32.
         const double squash = fall > 0.85 ? 0.1 : 0;
         DrawFitted(painter, drawing,
                    QRectF(10 + 22 * squash, 2 + 20 * fall * fall + 44 * squash, 44 - 44 * squash, 40));
     }},
    {"spin",
     [](QPainter& painter, QSvgRenderer& drawing, QSvgRenderer&, double phase) {
         // The origin moves to the middle first, so that the drawing turns about its own centre.
         // With 8 frames each turns 45 degrees further, and the last leads back to the first.
         painter.translate(32, 32);
         painter.rotate(360 * phase);
         DrawFitted(painter, drawing, QRectF(-24, -24, 48, 48));
     }},
    {"blink",
     [](QPainter& painter, QSvgRenderer& drawing, QSvgRenderer&, double phase) {
         // Shrinks from 52 units to 24 at mid-loop and grows again. Of 8 frames only the fifth, at
         // phase 0.5, stays empty.
         const double size = 38 + 14 * std::cos(2 * std::numbers::pi * phase);
         if (phase < 0.5 || phase > 0.6)
             DrawFitted(painter, drawing, QRectF(32 - size / 2, 32 - size / 2, size, size));
     }},
    {"walk",
     [](QPainter& painter, QSvgRenderer& first, QSvgRenderer& second, double phase) {
         // The first two of four frames show one drawing leaning left, the other two the second
         // drawing, raised by 3 and leaning right. The pivot (32, 60) lies on the lower edge of
         // the box, so the figure rocks on its feet.
         const bool step = phase >= 0.5;
         painter.translate(0, step ? -3 : 0);
         painter.translate(32, 60);
         painter.rotate(step ? 6 : -6);
         DrawFitted(painter, step ? second : first, QRectF(-27, -54, 54, 54));
     }},
};

QImage RenderStrip(const QString& first, const QString& second, const TMotion& motion, int frames, int side,
                   bool mirrored)
{
    // Loaded anew in each call, so strips made at the same time on different threads share no
    // renderer.
    QSvgRenderer one(first);
    QSvgRenderer two(second);
    const double scale = static_cast<double>(side) / SideOfFigure;
    return WithoutKeyLikeGreens(PaintKeyedPicture({side * frames, side}, [&](QPainter& painter) {
        for (int frame = 0; frame < frames; ++frame) {
            painter.save();
            // Set before the painter is moved, so it is in strip coordinates; a motion that
            // overshoots its square cannot reach the neighbouring frame.
            painter.setClipRect(frame * side, 0, side, side);
            // Mirrored frames start at their right edge and run left: at side 96, frame 2 has its
            // origin at 288, and x = 64 lands on 288 - 96 = 192. Each frame is flipped in place,
            // so their order in the strip stays.
            painter.translate((mirrored ? frame + 1 : frame) * side, 0);
            painter.scale(mirrored ? -scale : scale, scale);
            motion(painter, one, two, static_cast<double>(frame) / frames);
            painter.restore();
        }
    }));
}

/// Both ways round, in two sizes, in full colour and in 16 colours.
TFigure RenderFigure(const QString& name, int frames, const std::function<QImage(int side, bool mirrored)>& render)
{
    // The unmirrored, small, full-colour variant "o1s1c1" must come first, because WriteFigures
    // makes the preview from the front of the list. "o2s2c1" is the mirrored one at 96 pixels.
    TFigure figure{name, frames, {}};
    for (const int orientation : {1, 2}) {
        for (int size = 1; size <= std::ssize(VariantSides); ++size) {
            const QImage picture = render(VariantSides[size - 1], orientation == 2);
            figure.Variants.push_back({QString("o%1s%2c1").arg(orientation).arg(size), picture});
            // Made from the picture just rendered, so eight variants cost four renderings.
            figure.Variants.push_back({QString("o%1s%2c2").arg(orientation).arg(size), InSixteenColors(picture)});
        }
    }
    return figure;
}

/// Set when Qt SVG finds something in the drawing that it cannot draw.
thread_local bool SvgTrouble = false;
QtMessageHandler EarlierHandler = nullptr;

// Qt calls this in the thread that raised the message, so the thread's own flag marks the drawing
// being tested there. Messages about SVG are swallowed; all others go on to the handler that was
// installed before.
void NoteSvgTrouble(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category).startsWith("qt.svg")) {
        SvgTrouble = true;
        return;
    }
    EarlierHandler(type, context, message);
}

/// Whether the drawing keeps a readable shape at the smallest size: neither a speck nor a filled square, and nothing
/// that Qt SVG leaves out.
bool RendersCleanly(const QString& file)
{
    // One thread tests many drawings in turn, and loading can already raise a message, so the flag
    // is cleared before the renderer is made.
    SvgTrouble = false;
    QSvgRenderer renderer(file);
    const QSizeF size = renderer.defaultSize();
    // Also keeps empty sizes from DrawFitted. A drawing of 300 by 100 passes, one of 301 by 100
    // does not.
    if (!renderer.isValid() || size.isEmpty() || size.width() > 3 * size.height() || size.height() > 3 * size.width())
        return false;
    const QImage small = PaintKeyedPicture({32, 32}, [&](QPainter& painter) {
        DrawFitted(painter, renderer, {0, 0, 32, 32});
    });
    const qsizetype covered =
        std::ranges::count_if(std::span(reinterpret_cast<const QRgb*>(small.constBits()), 32 * 32),
                              [](QRgb pixel) { return pixel != KeyColor.rgb(); });
    // In whole numbers, 103 to 869 of the 1024 pixels must be covered.
    return !SvgTrouble && covered > 32 * 32 / 10 && covered < 32 * 32 * 85 / 100;
}

/// The same as a loop, on a few threads: the build runs beside others.
template <class TResult, class TInput, class TMake>
std::vector<TResult> InParallel(const std::vector<TInput>& inputs, TMake make)
{
    // Callers match result i with input i. The function runs in several threads at once, so it
    // must not change shared data.
    return RunInParallel<TResult>(inputs.size(), [&](size_t i) { return make(inputs[i]); });
}

} // namespace

// The folder must end in "/", as topics are appended directly. A folder that does not exist yields
// no files and so an empty list.
std::vector<TClipDrawing> ChooseClipArt(const QString& folder)
{
    std::vector<TClipDrawing> candidates;
    QSet<QString> seenFiles;
    QSet<QString> seenTitles;
    for (const QString& topic : Topics) {
        QStringList files;
        QDirIterator walk(folder + topic, {"*.svg"}, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (walk.hasNext())
            files.append(walk.next());
        // Directories are listed in no fixed order; sorting makes the choice repeatable.
        files.sort();
        int taken = 0;
        for (const QString& file : std::as_const(files)) {
            const QFileInfo info(file);
            if (taken >= ImagesPerTopic * 2 || info.size() > LargestFile || seenFiles.contains(info.fileName()))
                continue;
            QFile svg(file);
            if (!svg.open(QIODevice::ReadOnly))
                continue;
            const auto [title, subjects] = ReadMetadata(svg.readAll());
            const QString clean = CleanTitle(title);
            // A title such as "Clipart 12" falls out here, since nothing but a stopword remains of
            // it.
            if (clean.size() < 3 || Words(clean).isEmpty() || seenTitles.contains(clean.toLower()) ||
                clean.toLower().contains("clip art"))
                continue;
            // Noted only for files that are taken, so a rejected one does not block a later file
            // of the same name.
            seenFiles.insert(info.fileName());
            seenTitles.insert(clean.toLower());
            // What follows the topic in the path: "animals/birds/owl.svg" leaves "/birds", which
            // adds the keyword "birds".
            const QString subfolder = info.path().mid(folder.size() + topic.size());
            QStringList keywords = Words(clean) + Words(subfolder) + subjects;
            keywords.prepend(Humanized(topic));
            // "oc_" keeps them apart from the painted pictures.
            candidates.push_back(
                {file, "oc_" + Slug(info.completeBaseName()), clean, Humanized(topic), Unique(keywords).mid(0, 12)});
            ++taken;
        }
    }
    // The clean ones, checked at once, and as many of each topic as asked for.
    EarlierHandler = qInstallMessageHandler(NoteSvgTrouble);
    // The handler serves the whole process, so it is put back on every way out, exceptions
    // included.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(EarlierHandler); });
    // A vector of bool packs its elements into shared bytes, which threads must not write at the
    // same time; char gives each result its own.
    const std::vector<char> clean =
        InParallel<char>(candidates, [](const TClipDrawing& drawing) -> char { return RendersCleanly(drawing.File); });
    std::vector<TClipDrawing> chosen;
    std::map<QString, int> perTopic;
    QSet<QString> names;
    for (size_t i = 0; i < candidates.size(); ++i) {
        TClipDrawing& drawing = candidates[i];
        // Different files can end up with one name, as "cat-1.svg" and "cat_1.svg" both give
        // "oc_cat_1"; the first is kept.
        if (!clean[i] || perTopic[drawing.Topic] >= ImagesPerTopic || drawing.Name.isEmpty() ||
            names.contains(drawing.Name))
            continue;
        ++perTopic[drawing.Topic];
        names.insert(drawing.Name);
        // The move comes last because the lines above still read the drawing's topic and name.
        chosen.push_back(std::move(drawing));
    }
    return chosen;
}

TClipArtLibrary RenderClipArt(const std::vector<TClipDrawing>& drawings)
{
    TClipArtLibrary library;
    library.Images = InParallel<TFigure>(drawings, [](const TClipDrawing& drawing) {
        return RenderFigure(drawing.Name, 1, [&](int side, bool mirrored) {
            QSvgRenderer renderer(drawing.File);
            QImage picture = WithoutKeyLikeGreens(PaintKeyedPicture({side, side}, [&](QPainter& painter) {
                DrawFitted(painter, renderer, QRectF(1, 1, side - 2, side - 2));
            }));
            return mirrored ? picture.mirrored(true, false) : picture;
        });
    });
    for (const TClipDrawing& drawing : drawings)
        library.ImageRecords.push_back({drawing.Name, drawing.Title, 1, drawing.Topic, drawing.Keywords});

    // Animations: every few drawings move in one of the ways, the walk with the next drawing of its topic.
    struct TAnimation {
        // Points into the list passed to RenderClipArt, which outlives the animations.
        const TClipDrawing* First;
        const TClipDrawing* Second;
        int Motion;
    };
    std::vector<TAnimation> animations;
    std::map<int, int> perMotion;
    // Drawings 0, 3, 6 and 9 bounce, spin, blink and walk, and 12 bounces again. Writing the bound
    // as i + 1 keeps a next drawing available and also holds for an empty list, where size() - 1
    // would wrap around.
    for (size_t i = 0; i + 1 < drawings.size(); i += 3) {
        const int motion = static_cast<int>(i / 3 % std::size(Motions));
        if (perMotion[motion] >= AnimationsPerMotion)
            continue;
        ++perMotion[motion];
        // At the end of a topic the drawing is paired with itself; its walk then only rocks.
        const bool sameTopic = drawings[i + 1].Topic == drawings[i].Topic;
        animations.push_back({&drawings[i], &drawings[sameTopic ? i + 1 : i], motion});
    }
    library.Animations = InParallel<TFigure>(animations, [](const TAnimation& animation) {
        const auto& [verb, motion] = Motions[animation.Motion];
        const int frames = QString(verb) == "walk" ? 4 : 8;
        // "lanm" in a name makes the search window's preview loop, as these motions do.
        return RenderFigure(animation.First->Name + "_lanm_" + verb, frames, [&](int side, bool mirrored) {
            return RenderStrip(animation.First->File, animation.Second->File, motion, frames, side, mirrored);
        });
    });
    for (size_t i = 0; i < animations.size(); ++i) {
        const TAnimation& animation = animations[i];
        const QString verb = Motions[animation.Motion].first;
        QStringList keywords = animation.First->Keywords;
        keywords.prepend(verb);
        library.AnimationRecords.push_back(
            {library.Animations[i].Name,
             CleanTitle(animation.First->Title + " " + verb.left(1).toUpper() + verb.mid(1)),
             library.Animations[i].Frames, animation.First->Topic, keywords});
    }

    // Backgrounds: small drawings on a pale ground to be tiled, and a few scenes as wide as a new card's stage.
    const QColor grounds[] = {Mix(Crayon::Sky, Crayon::White, 0.5), Mix(Crayon::Cream, Crayon::White, 0.3),
                              Mix(Crayon::Pink, Crayon::White, 0.7), Mix(Crayon::Green, Crayon::White, 0.75)};
    // Stepping by 5 over four grounds still uses them all in turn, as 5 % 4 is 1.
    for (size_t i = 0; i < drawings.size() && library.BackgroundRecords.size() < TilesWanted + ScenesWanted; i += 5) {
        const TClipDrawing& drawing = drawings[i];
        QSvgRenderer renderer(drawing.File);
        const bool scene = library.BackgroundRecords.size() >= TilesWanted;
        const QColor ground = grounds[i % std::size(grounds)];
        QImage picture;
        if (scene) {
            picture = PaintPicture(SceneSize, ground, [&](QPainter& painter) {
                QLinearGradient sky(0, 0, 0, SceneSize.height());
                sky.setStops({{0, Mix(ground, Crayon::Blue, 0.25)}, {1, Mix(ground, Crayon::White, 0.6)}});
                painter.fillRect(QRect({}, SceneSize), sky);
                // Boxes start at 20, 130, 240, 350 and 460, alternately 24 and 44 from the top.
                // The last shows only its first 8 pixels, as if the row went on.
                for (int x = 20; x < SceneSize.width(); x += 110)
                    DrawFitted(painter, renderer, QRectF(x, 24 + (x / 110) % 2 * 20, 72, 72));
            });
        } else {
            picture = PaintPicture({TileSide, TileSide}, ground, [&](QPainter& painter) {
                painter.setOpacity(0.55);
                DrawFitted(painter, renderer, QRectF(6, 6, TileSide - 12, TileSide - 12));
            });
        }
        const QString name = drawing.Name + (scene ? "_back" : "_tile");
        // WithoutKeyLikeGreens needs 32-bit pixels, hence the conversion first.
        library.Backgrounds.push_back({name, WithoutKeyLikeGreens(picture.convertToFormat(QImage::Format_RGB32))});
        // Here "scenes" or "patterns" is the topic, and the drawing's own topic becomes a keyword.
        // It already leads the drawing's keywords, so Unique() removes the second one.
        library.BackgroundRecords.push_back({name, CleanTitle(drawing.Title + (scene ? " Scene" : " Pattern")), 1,
                                             scene ? "scenes" : "patterns",
                                             Unique(QStringList(drawing.Topic) + drawing.Keywords)});
    }
    return library;
}
