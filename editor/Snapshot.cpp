#include "editor/Snapshot.h"

#include "editor/OpenCard.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "platform/Gif.h"
#include "platform/ImagingKit.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QScopeGuard>

namespace {

/// The stage as the buffer holds it, on the transparent colour.
QImage StagePicture(TOpenCard& card)
{
    QImage picture = NewBitmap(card.GetStageWidth(), card.GetStageHeight(), Settings::TransparentColor);
    QPainter canvas(&picture);
    DrawBitmap(canvas, 0, 0, card.Painter.BufferBitmap);
    return picture;
}

/// As the image magazine keeps its pictures: at most 8 bits, the transparent colour as palette entry 0.
void SaveReducedBitmap(const QImage& picture, const QString& file)
{
    const QRgb key = ToQColor(Settings::TransparentColor).rgb();
    const QByteArray bmp = EncodeBmp(ReduceTo8Bits(picture.convertToFormat(QImage::Format_RGB32), key));
    try {
        WriteFileBytes(file, bmp);
    } catch (const EVorlanesError&) {
        ShowMessageForm("Error", LangStrings.GetTextFmt("Error.SaveImage", QFileInfo(file).fileName()));
    }
}

} // namespace

void WriteSnapshot(TOpenCard& card, const QString& gifFile)
{
    if (!CheckOutsideWorkFolders(gifFile))
        return;
    const QFileInfo target(gifFile);
    Settings::HtmlDir = WithTrailingSlash(target.absolutePath());
    card.Deselect();

    const QString scratch = WorkDir + target.completeBaseName() + ".bmp";
    const auto removeScratch = qScopeGuard([&] { QFile::remove(scratch); });
    SaveReducedBitmap(StagePicture(card), scratch);
    const auto key = static_cast<quint32>(ColorToRGB(Settings::TransparentColor));
    // The conversion reports nothing, as the GIF library did.
    const QString gif = WithTrailingSlash(target.absolutePath()) + target.completeBaseName() + ".gif";
    ConvertBmpToGifFile(scratch, gif, key >> 16, key >> 8, key, 0);
}
