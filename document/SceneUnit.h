#pragma once

#include "foundation/BaseObject.h"
#include "foundation/ImagePool.h"

#include <vector>

class QPainter;
class TActionGotoScene;
class TItemBase;

enum TTileStyle {
    tsTile = 0,      ///< Repeated from the top-left corner.
    tsBackground = 1 ///< Drawn once, centred.
};

/// Fills the canvas with the colour and lays the picture over it.
void DrawBackground(QPainter& canvas, const TMaskedBitmap* image, TTileStyle tileStyle, TColor color, int width,
                    int height, bool imageHidden);
/// Draws along the edges of the whole canvas, whose clipping it switches off.
void DrawBorder(QPainter& canvas, int width, TColor color);

/// The background of a scene: a colour, an optional picture and an optional border.
class TStage : public TBaseObject {
public:
    /// Takes its values from the user's preferences.
    explicit TStage(TBaseObject* owner);
    ~TStage() override;

    QString ClassName() const override { return "TStage"; }
    void Load(TTextStr& stream) override;
    void Save(TTextStr& stream, const QString& indent) override;

    // These redraw the background.
    void SetColor(TColor color);
    void SetTileStyle(TTileStyle style);
    void SetBorderColor(TColor color);
    void SetBorderWidth(int width);
    void SetBorderVisible(bool visible);
    void SetImageAndRedraw(const QString& folder, const QString& name);
    void ClearImage();
    /// Lets the user choose the picture.
    /// With `showBrowser` the library search window comes first, and the choice goes on only when it was accepted.
    void ChooseImage(bool showBrowser = false);

    /// An empty name takes the picture away.
    void SetImage(const QString& folder, const QString& name);

    int GetWidth() const;
    int GetHeight() const;
    void Draw(QPainter& canvas) const;
    void DrawBorder(QPainter& canvas) const;
    /// Takes back what actions did to the stage.
    void ResetPlayState();

    TColor Color;
    QString ImageName;
    TTileStyle TileStyle;
    TColor BorderColor;
    int BorderWidth;
    bool BorderVisible;
    TPooledBitmap Image;

    // Play state.
    bool ImageHidden = false;
    TColor CurrentColor;

private:
    void SaveForPlayer(TTextStr& stream) const;
};

/// One scene of a card: a stage and the items on it.
class TScene : public TBaseObject {
public:
    explicit TScene(TBaseObject* owner = nullptr);
    ~TScene() override;

    QString ClassName() const override { return "TScene"; }
    /// PrepareItems must follow, once the scenes that this one leads to are in the card.
    void Load(TTextStr& stream) override;
    void Save(TTextStr& stream, const QString& indent) override;
    /// Puts the items that were read back in their order, numbers them and links their actions.
    void PrepareItems();

    /// Takes the item over and puts it in front of the others.
    TItemBase* PlaceItem(std::unique_ptr<TItemBase> item);
    void FreePlacedItem(TItemBase* item);
    /// The item's layer; -1 when it is not in the scene.
    int IndexOf(const TItemBase* item) const;

    /// Also renames the scene in the actions that lead to it.
    void SetName(const QString& name);
    void RefreshGotoNames();
    void NormalizeAllTimeActions();
    /// The smallest number that no other item of the same kind and medium has.
    int NextItemNumber(const TItemBase* item) const;
    /// Numbers every item as NextItemNumber would, one after the other.
    void AssignItemNumbers();
    /// Whether go-to-scene actions lead here from `start`, in any number of steps.
    bool IsLinked(const TScene* start) const;

    std::unique_ptr<TStage> Stage;
    /// Every item in drawing order, back to front: those placed here and those that belong to add-item actions.
    std::vector<TItemBase*> Items;
    QString Name;
    /// The actions, anywhere in the card, that lead here.
    std::vector<TActionGotoScene*> GotoLinks;

private:
    void SavePlacedItems(TTextStr& stream, const QString& indent) const;
    void SaveForPlayer(TTextStr& stream);

    TBaseObjectCont<TItemBase> PlacedItems;
};

void RegisterSceneClasses();
