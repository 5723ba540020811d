/*
 * Collects the pictures of the art areas, packs them as BMP entries into one archive and returns
 * them to RunGenerator.
 */
#include "tools/ArchivePacker.h"
#include "tools/art/ArtKit.h"

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, [](const QString& installation) {
        const TArtSet art = TArtArea::PaintAll();
        TArchiveBuilder archive;
        for (const auto& [name, picture] : art.Pictures)
            archive.Add(name + ".bmp", EncodeShippedBmp(picture));
        // The path is joined without a separator, so `installation` has to end in one.
        archive.Pack(installation + "Data/Inter");
        return art.Pictures;
    });
}
