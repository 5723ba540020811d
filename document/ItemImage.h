#pragma once

#include "document/GfxItemBase.h"
#include "document/MediaUsage.h"

/// A picture of the card's image magazine.
class TItemImage : public TGfxItemBase {
public:
    /// Shows the placeholder until it is given a medium.
    explicit TItemImage(TItemBase* owner) : TItemImage(owner, mkImage) {}
    ~TItemImage() override;

    QString ClassName() const override { return "TItemImage"; }
    QString ClassDesc() const override { return "Image"; }
    void Load(TTextStr& stream) override;
    void Save(TTextStr& stream, const QString& indent) override;

    QString GetMediaName() const override { return ImageName; }
    void SetName(const QString& name) override;
    void SetMedia(const QString& folder, const QString& name, int frames) override;
    /// Shows the medium's mirrored twin, when the magazine can make one.
    void Flip();

    int GetWidth() const override { return Image->Width(); }
    int GetHeight() const override { return Image->Height(); }
    void Draw(QPainter& canvas, TDrawingStyle style) const override;
    void DrawPreview(QPainter& canvas, const TRect& rect) const override;
    bool HitTestPixel(int x, int y) const override { return Image->IsOpaqueAt(CurFrame, x, y); }

    QString ImageName = "Dummy";
    /// Never null, and never without a frame.
    TPooledBitmap Image = UseDummyBitmap();
    int CurFrame = 0;

protected:
    TItemImage(TItemBase* owner, TMediaKind kind);

    void LoadNames(TTextStr& stream, int frames);
    void SaveNames(TTextStr& stream, const QString& indent) const;
    void SavePlayerPicture(TTextStr& stream) const;

private:
    void SetImage(const QString& folder, const QString& name, int frames);
    TMediaUsage& Magazine() const;

    const TMediaKind Kind;
    bool HasMedium = false;
};

/// A strip of the animation magazine, played frame by frame.
class TItemAnim : public TItemImage {
public:
    /// Takes its tempo and loop from the user's preferences.
    explicit TItemAnim(TItemBase* owner);

    QString ClassName() const override { return "TItemAnim"; }
    QString ClassDesc() const override { return "Animation"; }
    void Load(TTextStr& stream) override;
    void Save(TTextStr& stream, const QString& indent) override;

    void ResetHotSpot() override;
    void ResetFrame() override { CurFrame = 0; }
    void Tick(int ticks) override;
    int PlayerTempo() const override { return Tempo; }

    /// Also becomes the tempo of the next new animation.
    void SetTempo(int ticksPerFrame);

    /// Ticks per frame.
    int Tempo;
    /// How often the frames play before the last one stays; 0 for ever.
    int AnimTempoLoop;
};
