#pragma once

#include <QScrollArea>
#include <QTimer>

#include <optional>

class TOpenCard;
class TStageMouse;

/// The scroll box that holds the stage. It copies the card's front image and passes the mouse on; no more.
class TStageScrollBox final : public QScrollArea {
public:
    TStageScrollBox(TOpenCard& card, TStageMouse& mouse, QWidget* parent);

    /// Follows the card's stage size.
    void ResizeStage();
    void ScrollStage();
    std::optional<QPoint> PointerOnStage() const;

    QWidget* const PBoxStage;
    /// Lets a burst of scrolling or resizing cost one redraw.
    QTimer ScrollStageTimer;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void CenterStage();

    TOpenCard& Card;
    /// Where the last press or move on the stage was, on the screen.
    QPoint Pointer;
};
