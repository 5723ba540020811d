#include "foundation/Archive.h"
#include "foundation/Files.h"
#include "platform/Gif.h"
#include "platform/ImagingKit.h"
#include "tools/ArchivePacker.h"
#include "tools/LibraryFolders.h"
#include "tools/Painting.h"
#include "tools/library/Library.h"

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

/// The three archives of one type of picture.
class TPictureArchives {
public:
    void Add(const QString& name, const QImage& picture, int frames = 1)
    {
        const QImage reduced = Reduced(picture);
        Media.Add(name + ".bmp", EncodeShippedBmp(reduced));
        Gifs.Add(name + ".gif", EncodeGif(reduced, KeyColor.rgb()));
        AddPreview(name, picture, frames);
    }

    void AddPreview(const QString& name, const QImage& picture, int frames)
    {
        Previews.Add(name + ".bmp", EncodeShippedBmp(PaintPreview(picture, frames)));
    }

    void Pack(const QString& installation, const QString& type) const
    {
        Media.Pack(installation + MediaFolder + type);
        Previews.Pack(installation + PreviewFolder + type);
        Gifs.Pack(installation + GifFolder + type);
    }

private:
    TArchiveBuilder Media;
    TArchiveBuilder Previews;
    TArchiveBuilder Gifs;
};

void WriteFigures(const QString& installation, const QString& type, const std::vector<TFigure>& figures)
{
    TPictureArchives archives;
    for (const TFigure& figure : figures) {
        for (const auto& [variant, picture] : figure.Variants)
            archives.Add(figure.Name + '\\' + variant, picture, figure.Frames);
        // The search window's result slots ask for a preview by the bare name.
        archives.AddPreview(figure.Name, figure.Variants.front().Picture, figure.Frames);
    }
    archives.Pack(installation, type);
}

void WriteBackgrounds(const QString& installation)
{
    TPictureArchives archives;
    for (const auto& [name, picture] : PaintBackgrounds())
        archives.Add(name, picture);
    archives.Pack(installation, "bkd");
}

void WriteSounds(const QString& installation)
{
    TArchiveBuilder archive;
    for (const auto& [name, wav] : SynthesizeSounds())
        archive.Add(name + ".wav", wav);
    archive.Pack(installation + MediaFolder + "sound");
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
        WriteFigures(installation, "image", PaintImages());
        WriteFigures(installation, "anim", PaintAnimations());
        WriteBackgrounds(installation);
        WriteSounds(installation);
        WriteCursors(installation);
        return ReadStoredPictures(installation);
    });
}
