#pragma once

#include "document/ActionBase.h"
#include "foundation/Geometry.h"
#include "foundation/ImagePool.h"

inline const QString DefaultCursorName = QStringLiteral("deflib/cursors/00");

/// One use of a click cursor's picture.
TPooledBitmap UseCursor(const QString& name);

/// What an item shows. It also carries the item's user (click) events and the cursor that announces them.
class TGfxItemBase : public TBaseObject {
public:
    using TOwner = TItemBase;

    explicit TGfxItemBase(TItemBase* owner);

    void Load(TTextStr& stream) override;
    /// Writes the part of the project and copy records that all graphics share.
    void Save(TTextStr& stream, const QString& indent) override;

    virtual QString GetMediaName() const { return {}; }
    /// Names the item; an empty name stands for the graphic's own choice.
    virtual void SetName(const QString& name);
    /// Shows a medium of the graphic's magazine.
    virtual void SetMedia(const QString& /*folder*/, const QString& /*name*/, int /*frames*/) {}
    /// Lets the user choose the medium or edit the text; false when cancelled.
    virtual bool EditMedia();

    virtual int GetWidth() const { return 10; }
    virtual int GetHeight() const { return 10; }
    virtual void Draw(QPainter& /*canvas*/, TDrawingStyle /*style*/) const {}
    /// Where Draw draws at the current tick, in stage coordinates; an effect may reach beyond the graphic's
    /// rectangle.
    virtual TRect DrawnRect() const { return TRect::At(Origin(), GetWidth(), GetHeight()); }
    virtual TRect GetPreviewRect() const { return {0, 0, GetWidth(), GetHeight()}; }
    virtual void DrawPreview(QPainter& /*canvas*/, const TRect& /*rect*/) const {}
    /// Whether the stage point lies in the graphic's rectangle.
    bool PtInItem(QPoint point) const { return TRect::At(Origin(), GetWidth(), GetHeight()).Contains(point); }
    /// Whether the graphic covers this point of the item's bounds.
    virtual bool HitTestPixel(int /*x*/, int /*y*/) const { return true; }

    virtual void ResetHotSpot();
    virtual void ResetFrame() {}
    /// Brings the animation or effect to that many ticks after the item's start.
    virtual void Tick(int /*ticks*/) {}

    /// For the player: the ticks per step of the animation or effect.
    virtual int PlayerTempo() const { return 1; }
    /// For the player: how far below the graphic's top edge it is anchored.
    virtual int PlayerBaseline() const { return 0; }

    TItemBase* OwnerItem() const;
    /// The stage point of the top-left corner.
    QPoint Origin() const;

    void SetCursorName(const QString& name);
    int GetPropertySpeed() const;
    /// Changes the item's speed; its timed events stay at their places on the path.
    void SetPropertySpeed(int speed);

    QString CursorName;
    int CursorNumber = 0;
    TPooledBitmap CursorBitmap;
    TActionList UserEvents{this};
};
