#pragma once

#include "document/BezierForm.h"
#include "document/ItemBase.h"

#include <tuple>

class TOpenCard;

/// Composes the pictures of the stage off screen; the window only copies StageCanvas.
class TStagePainter final : public TPathSurface {
public:
    explicit TStagePainter(TOpenCard& card) : Card(card) {}

    /// Makes the images anew at the card's stage size.
    void ResizeImages();
    void RedrawBackground();
    /// One whole frame: for play, or for editing with the selection marks.
    void DrawStage();
    /// Lights up the selected item's side button under the pointer.
    void HighlightItemIcon(QPoint pointer);

    void PaintItems(bool allNormal) override;
    const QImage& ComposedStage() const override { return BufferBitmap; }
    void ShowOnStage(const QImage& picture) override;

    /// The current stage's colour and picture.
    QImage BackgroundBitmap;
    /// Where a frame is put together.
    QImage BufferBitmap;
    /// What the user sees.
    QImage StageCanvas;

private:
    /// What a background looks like; actions change it during play without asking for a redraw.
    using TBackgroundLook = std::tuple<QString, int, TColor, bool>;

    TBackgroundLook CurrentLook() const;
    void ClipStageCanvas(QPainter& canvas) const;
    /// The background and the items; `asPathOnly` shows only its path.
    void DrawScene(QPainter& canvas, const TItemBase* asPathOnly);

    TOpenCard& Card;
    TBackgroundLook DrawnLook;
    TStagePart LastHighlight = spPicture;
};
