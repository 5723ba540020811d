#pragma once

#include "foundation/Colors.h"
#include "foundation/InterfaceBitmaps.h"

#include <QWidget>

#include <array>
#include <functional>

/// Texts on the interface's greys, where the captions' blue and the lighter greys are too faint: navy on the lighter
/// greys of boxes and panels, white on the darker grey of the dialog body.
inline constexpr TColor TextOnBoxColor = clNavy;
inline constexpr TColor TextOnBodyColor = clWhite;

class QLabel;

void SetTextColor(QWidget* control, TColor color);
/// A field to type or choose in: white, with its text in the colour given, whatever the desktop's theme.
void SetFieldColors(QWidget* field, TColor text = clBlack);
/// A label of a dialog at its place, as wide as its plain text.
QLabel* AddTextLabel(QWidget* parent, const char* name, const QString& text, QPoint place, TColor color);
/// For a field's event filter: claims Enter and Escape from the window's shortcuts (Escape deselects in the main
/// window), so that they come to the field as key presses. True when the event was such a claim.
bool ClaimFieldKeys(QEvent* event);

/// The program's picture button: one of four faces with an optional caption on it. It is a push button, one that stays
/// down (`StayDown`), a toggle (`StayDown` and `ClickBackUp`) or a pop-up (`HideOnLeave`).
///
/// Handlers of its signals may hide, dim or press it; to destroy it they use deleteLater().
class TBmpButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TBmpButton(QWidget* parent = nullptr);

    /// Fetches the faces that the four names give now; the button takes the size of its normal face.
    void LoadBitmaps();
    void FreeBitmaps();
    /// Loads the faces `name`, `name` + "R" (roll-over), + "C" (pressed) and + "D" (dimmed).
    void SetFaces(const QString& name);

    /// Draws the current face and the caption on any canvas.
    void DrawTo(QPainter& canvas, int x, int y) const;

    QString Caption() const { return CaptionText; }
    void SetCaption(const QString& caption);
    bool Dimmed() const { return IsDimmed; }
    void SetDimmed(bool dimmed);
    bool Pressed() const { return IsPressed; }
    void SetPressed(bool pressed);
    bool StayDown() const { return StaysDown; }
    void SetStayDown(bool stayDown);

    /// The hint after a button's own says why it is not available.
    int HintId() const { return HelpContext + (IsDimmed ? 1 : 0); }

    int HelpContext = 0;
    int Tag = 0;

    QString BmpsOff; ///< The normal face; without it the button has no pictures at all.
    QString BmpsOn;  ///< The roll-over face.
    QString BmpsPressed;
    QString BmpsDimmed;

    bool DrawCaption = false;
    int TextDX = 0; ///< The caption's offset from the centre.
    int TextDY = 0;
    int TextPressedDX = 0; ///< Its further offset while pressed.
    int TextPressedDY = 0;
    TColor Color = 0x020C9CFF;
    TColor ColorDimmed = 0x02882744;
    TColor ColorRoll = 0x02000078;
    TColor ColorPressed = 0x02000078;

    bool HideOnLeave = false;
    /// A press toggles `Pressed` instead of setting it.
    bool ClickBackUp = false;

    /// The part of the button that shows the roll-over face; all of it while `RollRight` is 0.
    int RollLeft = 0;
    int RollTop = 0;
    int RollRight = 0;
    int RollBottom = 0;

    /// Replaces the button's own drawing.
    std::function<void(QPainter&)> OnPaint;

signals:
    void OnClick();
    /// Comes before the OnMouseDown of the second press.
    void OnDblClick();
    void OnMouseDown(QPoint point);
    void OnMouseUp(QPoint point);
    /// Also outside the button while it is held.
    void OnMouseMove(QPoint point);
    /// On every move over the button, also while it is dimmed.
    void OnHint();
    void OnEnter();
    void OnLeave();
    /// The button never takes the focus by itself, so only one that was given it sees keys.
    void OnKeyPress(QChar key);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum TState { bsNormal, bsDimmed, bsRoll, bsPressed };

    TState State() const;
    bool Accepts(const QMouseEvent* event) const;
    void TrackPointer(QPoint point);
    void EndPress();
    void Leave();

    std::array<TBitmapStream, 4> Faces; ///< By state.
    QString CaptionText;
    bool IsDimmed = false;
    bool IsPressed = false;
    bool StaysDown = false;
    bool Hot = false; ///< From OnEnter to OnLeave.
    bool InRoll = false;
    bool Held = false; ///< The left mouse button went down here and is still down.
};

/// Gives a button on the program's grey faces (all but the start-up window's and the wizard's purple ones) their
/// caption colours, which stand out from the face of each state: deep blue, a deep red-orange while rolled over or
/// pressed, a dark grey while dimmed.
void SetGreyFaceCaptionColors(TBmpButton* button);

/// A panel that erases nothing: what its parent paints shows between its controls.
class TClearPanel : public QWidget {
    Q_OBJECT

public:
    explicit TClearPanel(QWidget* parent = nullptr);
};

/// An area whose subclass paints every pixel, so that nothing is drawn beneath it first.
class TClearPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TClearPaintBox(QWidget* parent = nullptr);

    int HelpContext = 0;
};
