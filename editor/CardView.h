#pragma once

#include <QPoint>
#include <QStringList>

#include <optional>

enum class TPopupMenu { PopupItem, PopupBezier, PopupBkd, PopupInteraction, PopupEvent, PopupEventPoint };

/// A pop-up menu to show at a stage point. Entries go by their component names.
struct TPopupRequest {
    TPopupMenu Menu;
    QPoint At;
    QStringList Disabled = {};
    QString Checked = {};
    /// Replaces the caption of the first entry, unless empty.
    QString FirstCaption = {};
};

/// What the open card asks of the window that shows it. This base class shows nothing.
class TCardView {
public:
    virtual ~TCardView() = default;

    /// The front image has a new picture.
    virtual void ShowStage() {}
    virtual void StageResized() {}
    /// Brings the selected item into the visible part of the stage.
    virtual void ScrollStage() {}
    /// In stage coordinates; nothing while the pointer is over something else.
    virtual std::optional<QPoint> PointerOnStage() const { return std::nullopt; }

    virtual void ShowCaption(const QString& /*caption*/) {}
    virtual void ShowFrame(int /*frame*/) {}
    virtual void ShowHint(int /*id*/) {}
    virtual void ShowPopup(const TPopupRequest&) {}
    virtual void EditModeChanged() {}

    /// The scenes, or which of them is current, may have changed.
    virtual void FillSceneCmb() {}
    /// The scene's items, their order or the selection may have changed.
    virtual void RedrawCastList() {}
    /// Brings the selection into the visible part of the cast strip.
    virtual void ScrollCast() {}
    /// The selection or its properties may have changed.
    virtual void UpdatePropPanels() {}
};
