/*
 * Reads and writes a card's data file. Opening compares the first nine bytes with the known tags,
 * picks the layout from them and hands on an open stream. Reading then takes the tag, width,
 * height and scenes in the order in which writing puts them, so the two must change together.
 */
#include "editor/CardFile.h"

#include "document/ItemText.h"
#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"

#include <QScopeGuard>

namespace {

constexpr QByteArrayView WrittenTag = "Ver971112";
constexpr QByteArrayView PackageTag = "Ver970609";
constexpr QByteArrayView OlderTag = "Ver970518";
constexpr qsizetype TagSize = 9;
/// A card holds at least a line after its tag.
constexpr qsizetype MinCardFileSize = 10;
/// What new cards may have: sizes near the integer limits would overflow the stage's arithmetic.
constexpr int MaxStageSide = 8192;

int ReadStageSide(TTextStr& stream)
{
    // A side out of range is corrected, not refused: 0 becomes 1 and 20000 becomes 8192.
    return std::clamp(stream.ReadInteger(), 1, MaxStageSide);
}

} // namespace

std::optional<TCardLayout> CardLayoutOf(QByteArrayView firstBytes)
{
    // This also keeps first(TagSize) below within the bytes given.
    if (firstBytes.size() < MinCardFileSize)
        return std::nullopt;
    const QByteArrayView tag = firstBytes.first(TagSize);
    if (tag == WrittenTag || tag == PackageTag)
        return TCardLayout::Current;
    if (tag == OlderTag)
        return TCardLayout::Older;
    return std::nullopt;
}

std::unique_ptr<TTextStrFile> OpenCardFile(const QString& path)
{
    if (path.isEmpty() || !PathExists(path))
        throw ECardFileRefused(LangStrings.GetText("Error.ReadingFile"));
    const auto layout = CardLayoutOf(ReadFileBytes(path));
    if (!layout)
        throw ECardFileRefused(LangStrings.GetTextFmt("Error.BadFile", ProductName));
    auto stream = std::make_unique<TTextStrFile>(MatchPathCase(path));
    stream->OldFormat = *layout == TCardLayout::Older;
    stream->OpenRead();
    return stream;
}

void ReadCard(TTextStr& stream, TCardHost& card)
{
    // Runs on any way out, an exception included, until dismiss() at the end. The guard holds
    // copies taken before the first read.
    auto rollBack = qScopeGuard([&card, rect = card.StageRect, textDefaults = TextDefaults] {
        card.StageRect = rect;
        TextDefaults = textDefaults;
    });
    stream.ReadStringValue(); // The tag, which OpenCardFile has looked at.
    const int width = ReadStageSide(stream);
    const int height = ReadStageSide(stream);
    // Items may ask for the stage's size while they are read.
    card.StageRect = {0, 0, width, height};
    card.LoadScenes(stream);
    rollBack.dismiss();
}

void WriteCard(TTextStr& stream, const TCardHost& card)
{
    stream.OpenWrite();
    stream.WriteValue({}, QString::fromLatin1(WrittenTag));
    stream.WriteValue({}, card.GetStageWidth());
    stream.WriteValue({}, card.GetStageHeight());
    card.Scenes.Save(stream, {});
}

void ReadCardFile(TCardHost& card, const QString& path)
{
    // The temporary stream lives until ReadCard has returned.
    ReadCard(*OpenCardFile(path), card);
}

void WriteCardFile(const TCardHost& card, const QString& path)
{
    TTextStrFile stream(path);
    WriteCard(stream, card);
    // Closing here explicitly lets a failure to write the last lines reach the caller as an
    // exception.
    stream.Close();
}
