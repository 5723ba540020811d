#pragma once

#include "document/ActionBase.h"

// The actions that act on one item of their scene.

/// Brings an item of its own on stage.
class TActionAddItem : public TActionBase {
public:
    explicit TActionAddItem(TItemBase* owner);
    ~TActionAddItem() override;

    QString ClassName() const override { return "TActionAddItem"; }
    QString UserDesc() const override;
    void DrawPreview(QImage& picture) const override;
    bool CanEdit() const override { return true; }
    void Edit() override;
    void Link(TActionList& container, bool isUserEvent) override;

    /// Takes the item over and puts it in front of the scene's other items.
    TItemBase* SetItem(std::unique_ptr<TItemBase> item);

    std::unique_ptr<TItemBase> Item;

protected:
    void Perform(int tick, bool fire) override;
    void LoadValues(TTextStr& stream) override;
    void SaveValues(TTextStr& stream, const QString& indent) const override;
    TPlayerRecord PlayerRecord() const override { return {2}; }
    void SavePlayerExtras(TTextStr& stream) const override { SaveValues(stream, {}); }
};

/// Brings an item on stage and hides the item that fired.
class TActionReplaceItem : public TActionAddItem {
public:
    using TActionAddItem::TActionAddItem;
    QString ClassName() const override { return "TActionReplaceItem"; }
    QString UserDesc() const override;

protected:
    void Perform(int tick, bool fire) override;
    TPlayerRecord PlayerRecord() const override { return {1}; }
};

/// An action aimed at another item, or at the stage's background picture.
class TActionShowHideItem : public TActionBase {
public:
    static constexpr int BackgroundIndex = -1;

    using TActionBase::TActionBase;
    ~TActionShowHideItem() override { SetTarget(nullptr); }

    void DrawPreview(QImage& picture) const override { DrawItemPreview(picture, Target); }
    void Link(TActionList& container, bool isUserEvent) override;
    void SetTarget(TItemBase* target);

    /// The target's layer as it was read; Link turns it into Target.
    int ItemIndex = BackgroundIndex;
    /// Null for the background.
    TItemBase* Target = nullptr;

protected:
    void LoadValues(TTextStr& stream) override { ItemIndex = stream.ReadInteger(); }
    void SaveValues(TTextStr& stream, const QString& indent) const override;
    int TargetIndex() const;
    QString TargetName() const;
    void SetTargetVisible(bool visible) const;
};

class TActionShowItem : public TActionShowHideItem {
public:
    using TActionShowHideItem::TActionShowHideItem;
    QString ClassName() const override { return "TActionShowItem"; }
    QString UserDesc() const override { return Target ? "Show: " + TargetName() : "Show Background"; }

protected:
    void Perform(int, bool) override { SetTargetVisible(true); }
    TPlayerRecord PlayerRecord() const override { return {3, 1, TargetIndex()}; }
};

class TActionHideItem : public TActionShowHideItem {
public:
    using TActionShowHideItem::TActionShowHideItem;
    QString ClassName() const override { return "TActionHideItem"; }
    QString UserDesc() const override { return Target ? "Hide: " + TargetName() : "Hide Background"; }

protected:
    void Perform(int, bool) override { SetTargetVisible(false); }
    TPlayerRecord PlayerRecord() const override { return {3, 0, TargetIndex()}; }
};

/// Freezes an animation at its current frame.
class TActionStopAnim : public TActionShowHideItem {
public:
    using TActionShowHideItem::TActionShowHideItem;
    QString ClassName() const override { return "TActionStopAnim"; }
    QString UserDesc() const override { return "Freeze Animation: " + TargetName(); }

protected:
    void Perform(int tick, bool fire) override;
    TPlayerRecord PlayerRecord() const override { return {4, 0, TargetIndex()}; }
};

/// Lets a frozen animation go on from where it stood.
class TActionContAnim : public TActionShowHideItem {
public:
    using TActionShowHideItem::TActionShowHideItem;
    QString ClassName() const override { return "TActionContAnim"; }
    QString UserDesc() const override { return "Resume Animation: " + TargetName(); }

protected:
    void Perform(int tick, bool fire) override;
    TPlayerRecord PlayerRecord() const override { return {4, 1, TargetIndex()}; }
};
