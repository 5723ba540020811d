#include "foundation/Archive.h"
#include "foundation/Files.h"
#include "platform/Gif.h"
#include "platform/ImagingKit.h"
#include "tools/ArchivePacker.h"
#include "tools/LibraryFolders.h"
#include "tools/Painting.h"
#include "tools/library/Library.h"
#include "tools/library/OpenClipArt.h"

namespace {

constexpr int PreviewSide = 40;

QImage Reduced(const QImage& picture)
{
    return ReduceTo8Bits(picture, KeyColor.rgb());
}

/// The first frame, scaled down without letting the key colour bleed into its edges.
QImage PaintPreview(const QImage& picture, int frames)
{
    const QImage frame = WithoutKey(picture.copy(0, 0, picture.width() / frames, picture.height()));
    const QImage small = frame.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return Reduced(PaintKeyedPicture(small.size(), [&](QPainter& painter) { painter.drawImage(0, 0, small); }));
}

/// One picture in all three archives.
struct TEncodedPicture {
    QString Name;
    QByteArray Media;
    QByteArray Gif;
    QByteArray Preview;
};

/// A picture to store; without media it goes into the previews only.
struct TPictureToStore {
    QString Name;
    QImage Picture;
    int Frames = 1;
    bool PreviewOnly = false;
};

/// The three archives of one type of picture. The pictures are encoded on a few threads, which keeps the build short.
void PackPictures(const QString& installation, const QString& type, const std::vector<TPictureToStore>& pictures)
{
    const std::vector<TEncodedPicture> encoded = RunInParallel<TEncodedPicture>(pictures.size(), [&](size_t i) {
        const TPictureToStore& picture = pictures[i];
        TEncodedPicture result{picture.Name, {}, {}, EncodeShippedBmp(PaintPreview(picture.Picture, picture.Frames))};
        if (!picture.PreviewOnly) {
            const QImage reduced = Reduced(picture.Picture);
            result.Media = EncodeShippedBmp(reduced);
            result.Gif = EncodeGif(reduced, KeyColor.rgb());
        }
        return result;
    });
    TArchiveBuilder media;
    TArchiveBuilder previews;
    TArchiveBuilder gifs;
    for (const TEncodedPicture& picture : encoded) {
        previews.Add(picture.Name + ".bmp", picture.Preview);
        if (!picture.Media.isEmpty()) {
            media.Add(picture.Name + ".bmp", picture.Media);
            gifs.Add(picture.Name + ".gif", picture.Gif);
        }
    }
    media.Pack(installation + MediaFolder + type);
    previews.Pack(installation + PreviewFolder + type);
    gifs.Pack(installation + GifFolder + type);
}

void WriteFigures(const QString& installation, const QString& type, const std::vector<TFigure>& figures)
{
    std::vector<TPictureToStore> pictures;
    for (const TFigure& figure : figures) {
        for (const auto& [variant, picture] : figure.Variants)
            pictures.push_back({figure.Name + '\\' + variant, picture, figure.Frames});
        // The search window's result slots ask for a preview by the bare name.
        pictures.push_back({figure.Name, figure.Variants.front().Picture, figure.Frames, true});
    }
    PackPictures(installation, type, pictures);
}

void WriteBackgrounds(const QString& installation, const TNamedPictures& backgrounds)
{
    std::vector<TPictureToStore> pictures;
    for (const auto& [name, picture] : backgrounds)
        pictures.push_back({name, picture});
    PackPictures(installation, "bkd", pictures);
}

template <class T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The sound archive and "sound.txt", which sorts its sounds into kinds and categories for the sound library.
void WriteSounds(const QString& installation)
{
    TArchiveBuilder archive;
    QStringList list;
    for (const TSound& sound : LibrarySounds()) {
        archive.Add(sound.Name + ".wav", sound.Wav);
        list.append(QStringList{"deflib/sound/" + sound.Name, sound.Title, sound.Kind, sound.Category,
                                QString::number(list.size() + 1)}
                        .join('\t'));
    }
    archive.Pack(installation + MediaFolder + "sound");
    WriteTextLines(installation + "Data/sound.txt", list);
}

void WriteCursors(const QString& installation)
{
    TArchiveBuilder archive;
    QStringList list;
    for (const auto& [name, picture] : PaintCursors()) {
        archive.Add(name + ".bmp", EncodeShippedBmp(Reduced(picture)));
        list.append(name + '\t' + QString::number(list.size()));
    }
    archive.Pack(installation + "Data/Cursors");
    WriteTextLines(installation + "Data/Cursor.txt", list);
}

/// Read back, so that the contact sheet shows what the colour reduction made of them.
TNamedPictures ReadStoredPictures(const QString& installation)
{
    TNamedPictures stored;
    for (const QString& baseName :
         {MediaFolder + "image", MediaFolder + "anim", MediaFolder + "bkd", QString("Data/Cursors")}) {
        const TArchive archive(installation + baseName);
        for (const QString& name : archive.Names())
            stored.push_back({name, archive.LoadArchiveBitmap(name)});
    }
    return stored;
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, [](const QString& installation) {
        // The painted pictures stay, for what must not depend on the clip art; the clip art makes a library worth
        // searching.
        const TClipArtLibrary clipArt = RenderClipArt(ChooseClipArt());
        WriteFigures(installation, "image", Joined(PaintImages(), clipArt.Images));
        WriteFigures(installation, "anim", Joined(PaintAnimations(), clipArt.Animations));
        WriteBackgrounds(installation, Joined(PaintBackgrounds(), clipArt.Backgrounds));
        WriteSearchData(installation + "Data/", "image", Joined(DescribePaintedImages(), clipArt.ImageRecords));
        WriteSearchData(installation + "Data/", "anim", Joined(DescribePaintedAnimations(), clipArt.AnimationRecords));
        WriteSearchData(installation + "Data/", "bkd", Joined(DescribePaintedBackgrounds(), clipArt.BackgroundRecords));
        WriteSounds(installation);
        WriteCursors(installation);
        return ReadStoredPictures(installation);
    });
}
