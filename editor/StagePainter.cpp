/*
 * Builds each frame in BufferBitmap from the cached background, the border and the items, adds the
 * selection marks or the click cursor, and hands the result to ShowOnStage, which stores it as
 * StageCanvas and tells the view. ResizeImages has to run before anything is drawn, as it gives
 * the images their size. The background is painted again only when its look differs from the one
 * last drawn.
 */
#include "editor/StagePainter.h"

#include "document/DrawingTools.h"
#include "editor/OpenCard.h"
#include "foundation/InterfaceBitmaps.h"

#include <QPainter>

namespace {

/// The point of a click-cursor picture that the pointer stands on: its first opaque pixel from the top, where the
/// tip of a pointing hand or arrow is; the corner of a picture with none.
QPoint CursorHotSpot(const TMaskedBitmap& cursor)
{
    for (int y = 0; y < cursor.Height(); ++y) {
        for (int x = 0; x < cursor.Width(); ++x) {
            if (cursor.IsOpaqueAt(0, x, y))
                return {x, y};
        }
    }
    return {};
}

} // namespace

void TStagePainter::ResizeImages()
{
    BackgroundBitmap = NewBitmap(Card.GetStageWidth(), Card.GetStageHeight(), Card.CurStage->Color);
    BufferBitmap = StageCanvas = BackgroundBitmap;
    RedrawBackground();
}

void TStagePainter::RedrawBackground()
{
    // Before the first ResizeImages there is no image to paint on.
    if (BackgroundBitmap.isNull())
        return;
    QPainter canvas(&BackgroundBitmap);
    Card.CurStage->Draw(canvas);
    DrawnLook = CurrentLook();
}

TStagePainter::TBackgroundLook TStagePainter::CurrentLook() const
{
    const TStage& stage = *Card.CurStage;
    return {stage.ImageName, stage.TileStyle, stage.CurrentColor, stage.ImageHidden};
}

void TStagePainter::ClipStageCanvas(QPainter& canvas) const
{
    canvas.setClipRect(Card.GetStageRect().ToQRect());
}

void TStagePainter::DrawScene(QPainter& canvas, const TItemBase* asPathOnly)
{
    if (DrawnLook != CurrentLook())
        RedrawBackground();
    DrawBitmap(canvas, 0, 0, BackgroundBitmap);
    // Drawn before the clip is set, which would cut off what lies outside the stage rectangle.
    Card.CurStage->DrawBorder(canvas);
    ClipStageCanvas(canvas);
    for (const TItemBase* item : Card.CurItems()) {
        if (item == asPathOnly)
            item->DrawPath(canvas);
        else
            item->Draw(canvas, Card.EditMode == emPlaying ? dmPlay : dmEditor);
    }
    // The new frame has no lit button, so the next HighlightItemIcon must not take one as already
    // lit.
    LastHighlight = spPicture;
}

void TStagePainter::DrawStage()
{
    QPainter canvas(&BufferBitmap);
    DrawScene(canvas, nullptr);
    if (Card.EditMode == emPlaying) {
        if (const auto pointer = Card.HoverCursor ? Card.View.PointerOnStage() : std::nullopt) {
            // With the pointer at (50, 40) and the hot spot at (6, 1), the picture's corner goes
            // to (44, 39).
            const QPoint corner = *pointer - CursorHotSpot(*Card.HoverCursor);
            Card.HoverCursor->Draw(canvas, corner.x(), corner.y(), dsTransparent);
        }
    } else if (Card.SelItem) {
        Card.SelItem->DrawSelection(canvas);
    } else if (Card.SelPart == spBackground) {
        // DrawScene left the clip on, and the frame runs along the stage's edge.
        canvas.setClipping(false);
        DrawDoubleFrame(canvas, Card.StageRect, clBlack, clWhite);
    }
    canvas.end();
    ShowOnStage(BufferBitmap);
}

void TStagePainter::HighlightItemIcon(QPoint pointer)
{
    const TStagePart button = Card.SelItem->ButtonAt(pointer);
    // Moves that stay on the same button, or on none, cost no redraw.
    if (std::exchange(LastHighlight, button) == button)
        return;
    QPainter canvas(&BufferBitmap);
    ClipStageCanvas(canvas);
    Card.SelItem->DrawButtons(canvas, button);
    canvas.end();
    ShowOnStage(BufferBitmap);
}

void TStagePainter::PaintItems(bool allNormal)
{
    QPainter canvas(&BufferBitmap);
    DrawScene(canvas, allNormal ? nullptr : Card.SelItem);
    // Painting ends before the image is shared with StageCanvas.
    canvas.end();
    ShowOnStage(BufferBitmap);
}

void TStagePainter::ShowOnStage(const QImage& picture)
{
    StageCanvas = picture;
    Card.View.ShowStage();
}
