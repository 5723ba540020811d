#pragma once

#include "foundation/Colors.h"
#include "foundation/Messages.h"
#include "foundation/ui/Gadgets.h"
#include "foundation/ui/Modal.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <optional>

/// The ground of the windows' info lines, light enough for their red hints.
inline constexpr TColor InfoPanelColor = 0xECECEC;

/// The frame of all dialogs: a painted background with a title strip, OK and Cancel on a curve, and an info line.
///
/// A dialog passes its name (the key of its texts), sets its size with setFixedSize, makes its controls and then
/// calls FormCreate. It answers with done().
class TStdTavikForm : public QDialog {
    Q_OBJECT

public:
    int ShowModal() { return RunModal(*this, Position); }

    /// Builds the background anew, as every showing does; call update() too when the dialog is visible.
    virtual void PaintBackground();

    /// Closing the window answers mrCancel.
    void reject() override { done(mrCancel); }

    QLabel* const StdLabelTitle;
    TBmpButton* const BtnCancel;
    TBmpButton* const BtnOk;
    QFrame* const InfoPanel;
    QLabel* const InfoBar;

    /// The hint shown over the dialog itself.
    int HelpContext = 0;

protected:
    explicit TStdTavikForm(const QString& name, QWidget* parent = nullptr);

    /// Takes the language texts and builds the background. Overrides only take effect once their class is
    /// constructed, so the constructor of the most derived class calls this.
    void FormCreate();

    // Enter and Esc go through these too.
    virtual void BtnCancelClick() { done(mrCancel); }
    virtual void BtnOkClick() { done(mrOk); }
    /// See a key before the focused control does, once per key; true keeps it from the control. Esc comes by on
    /// its way down too, while the dialog is still open; its release (when it was pressed here) cancels.
    virtual bool FormKeyDown(const QKeyEvent& key);
    virtual bool FormKeyUp(const QKeyEvent& key);

    virtual void DrawTopCurve(QPainter& canvas);
    /// Also places OK and Cancel, unless `ButtonsPlaced`.
    virtual void DrawBottomCurve(QPainter& canvas);
    /// Draws the curve at `CurveLeft`, `CurveTop`, and the band that leads into it from the window's left edge,
    /// from `bandTop` within the curve down to the curve's bottom.
    void DrawCurveWithBand(QPainter& canvas, const QImage& curve, int bandTop, TColor bandColor) const;

    /// Gives the info line room for that many lines of text, for a window too narrow for its hints on one line; the
    /// window grows by the lines added, below what it holds. Call it after setFixedSize.
    void SetInfoLines(int lines);

    /// The interface picture of that name under "StdWin".
    static QImage LoadStdBitmap(const QString& name);

    /// A picture button with a drawn caption in the frame's colours, whose hint shows on the info line.
    TBmpButton* AddButton(const QString& name, const QString& caption);
    void BmpButtonHint(const TBmpButton* button);
    /// From now on the info line shows that hint while the pointer is over the control.
    static void ControlOnHint(QWidget* control, int helpContext);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    /// Of the client area's size; freed while the dialog is hidden.
    QImage Background;
    TColor BackColor = 0x026D6D6D;
    /// The pen of the canvas that the curves are drawn on.
    TColor LineColor = 0x02909090;
    bool ButtonsPlaced = false;
    int CurveLeft = 0;
    int CurveTop = 0;
    TPosition Position = poScreenCenter;

private:
    void SetUpButtons();
    void SetUpInfoLine();
    bool PreviewKey(const QKeyEvent& key);
    bool IsPassedOn(const QObject* watched, const QKeyEvent& key) const;
    void ShowHintAt(QPoint point);

    /// While dragging: the window's position relative to the pointer.
    std::optional<QPoint> DragOffset;
    bool EscapeDown = false;
    /// The key last let through to a control, which Qt hands to each of the control's parents in turn.
    struct TPassedKey {
        const QKeyEvent* Event = nullptr;
        QEvent::Type Type = QEvent::None;
        int Key = 0;
        quint64 Timestamp = 0;
        QPointer<QObject> Receiver;
    } PassedKey;
};
