/*
 * Declares the actions that recolour the stage, jump to a scene or hold a web address. Each reads
 * and writes its values in the same order and packs them into a record for the player.
 */
#pragma once

#include "document/ActionBase.h"
#include "foundation/Colors.h"

// The actions that change the stage or leave it.

class TActionChangeColor : public TActionBase {
public:
    using TActionBase::TActionBase;
    QString ClassName() const override { return "TActionChangeColor"; }
    QString UserDesc() const override { return "Change bkd. Color to:"; }
    void DrawPreview(QImage& picture) const override { picture.fill(ToQColor(Color)); }
    bool CanEdit() const override { return true; }
    void Edit() override;

    TColor Color = clBlack;

protected:
    void Perform(int tick, bool fire) override;
    void LoadValues(TTextStr& stream) override { Color = stream.ReadInteger(); }
    void SaveValues(TTextStr& stream, const QString& indent) const override { stream.WriteValue(indent, Color); }
    TPlayerRecord PlayerRecord() const override { return {5, 0, ColorToJavaRGB(Color)}; }
};

// Scene and the target's GotoLinks mirror each other, so Scene is to be changed through SetScene
// alone.
class TActionGotoScene : public TActionBase {
public:
    using TActionBase::TActionBase;
    // Otherwise GotoLinks would keep a pointer to a deleted action, and the loop in the scene's
    // destructor would meet it again.
    ~TActionGotoScene() override { SetScene(nullptr); }

    QString ClassName() const override { return "TActionGotoScene"; }
    QString UserDesc() const override { return "Goto: " + SceneName; }
    /// Aims at the card's first scene of that name; without one the action does nothing.
    void Link(TActionList& container, bool isUserEvent) override;
    void SetScene(TScene* scene);

    // A copy of the target's name, which Link searches for; it stays when SetScene takes the
    // target away.
    QString SceneName;
    // Not owned; null until Link finds a scene of that name.
    TScene* Scene = nullptr;

protected:
    void Perform(int tick, bool fire) override;
    void LoadValues(TTextStr& stream) override { SceneName = stream.ReadStringValue(); }
    void SaveValues(TTextStr& stream, const QString& indent) const override;
    TPlayerRecord PlayerRecord() const override;
};

/// Only the browser-side player follows the address.
class TActionGotoURL : public TActionBase {
public:
    using TActionBase::TActionBase;
    QString ClassName() const override { return "TActionGotoURL"; }
    QString UserDesc() const override { return "Goto URL: " + URL; }
    void DrawPreview(QImage& picture) const override;
    bool CanEdit() const override { return true; }
    void Edit() override;

    QString URL;
    /// The name of the browser frame to open it in.
    QString Frame;
    bool RelativeURL = false;

protected:
    void LoadValues(TTextStr& stream) override;
    void SaveValues(TTextStr& stream, const QString& indent) const override;
    // The length of URL tells where Frame begins in the joined text: an address of 10 characters
    // with the frame "main" gives 10 and a text of 14.
    TPlayerRecord PlayerRecord() const override { return {8, RelativeURL, static_cast<int>(URL.size()), URL + Frame}; }
};
