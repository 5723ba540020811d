#pragma once

#include "foundation/ui/Gadgets.h"
#include "tests/support/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QStyleOptionComboBox>

#include <cmath>
#include <vector>

// Measures of how a window looks, taken from what its controls draw.

/// The contrast ratio of two colours by their relative luminance: 1 for none, 21 for black on white.
inline double ContrastRatio(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// The colour counted most often; black when none is.
inline QRgb Commonest(const QMap<QRgb, int>& counts)
{
    QRgb commonest = qRgb(0, 0, 0);
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > most)
            std::tie(most, commonest) = std::pair(it.value(), it.key());
    }
    return commonest;
}

/// The commonest colour of a part of a picture: the ground a text drawn there stands on.
inline QRgb GroundColor(const QImage& picture, const QRect& part)
{
    QMap<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    return Commonest(counts);
}

/// The contrast of a text drawn in a part of a picture with the ground it stands on: the ground is the part's commonest
/// colour, the text's colour the one that differs from it most.
inline double InkContrast(const QImage& picture, const QRect& part)
{
    const QRgb ground = GroundColor(picture, part);
    double ratio = 1;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            ratio = std::max(ratio, ContrastRatio(QColor(picture.pixel(x, y)), QColor(ground)));
    }
    return ratio;
}

/// What a picture button draws in its present state.
inline QImage DrawnButton(const TBmpButton& button)
{
    QImage picture(button.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter canvas(&picture);
    button.DrawTo(canvas, 0, 0);
    return picture;
}

/// The caption of a picture button in its present state: where its pixels lie and the face's colour beneath them
/// (the commonest one there).
struct TDrawnCaption {
    QRect Box;
    QColor Face;
};

inline TDrawnCaption DrawnCaption(TBmpButton& button)
{
    const QImage shown = DrawnButton(button);
    const bool drawn = std::exchange(button.DrawCaption, false);
    const QImage face = DrawnButton(button);
    button.DrawCaption = drawn;
    TDrawnCaption caption;
    QMap<QRgb, int> beneath;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != face.pixel(x, y)) {
                caption.Box |= QRect(x, y, 1, 1);
                ++beneath[face.pixel(x, y)];
            }
        }
    }
    if (!beneath.isEmpty())
        caption.Face = QColor(Commonest(beneath));
    return caption;
}

struct TCaptionContrast {
    QString Button;
    const char* State;
    double Ratio;
};

/// Each picture button of the window that draws a caption, in each of its four states: the contrast of the
/// caption's colour with the face it stands on. An invisible caption counts as no contrast.
inline std::vector<TCaptionContrast> CaptionContrasts(const QWidget& window)
{
    std::vector<TCaptionContrast> contrasts;
    for (TBmpButton* button : window.findChildren<TBmpButton*>()) {
        if (!button->DrawCaption || button->Caption().isEmpty() || button->BmpsOff.isEmpty() || button->OnPaint)
            continue;
        const bool dimmed = button->Dimmed();
        const bool pressed = button->Pressed();
        const auto measure = [&](const char* state, TColor ink) {
            const TDrawnCaption caption = DrawnCaption(*button);
            const double ratio = caption.Box.isEmpty() ? 1 : ContrastRatio(ToQColor(ink), caption.Face);
            contrasts.push_back({button->objectName(), state, ratio});
        };
        button->SetDimmed(false);
        button->SetPressed(false);
        measure("normal", button->Color);
        const QPoint middle = button->rect().center();
        QEnterEvent enter(middle, button->mapToGlobal(middle), button->mapToGlobal(middle));
        QApplication::sendEvent(button, &enter);
        measure("roll-over", button->ColorRoll);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        button->SetPressed(true);
        measure("pressed", button->ColorPressed);
        button->SetPressed(false);
        button->SetDimmed(true);
        measure("dimmed", button->ColorDimmed);
        button->SetDimmed(dimmed);
        button->SetPressed(pressed);
    }
    return contrasts;
}

/// The state and name of each caption whose contrast is below WCAG's 4.5 for text, to compare with an empty list.
inline QStringList FaintCaptions(const QWidget& window)
{
    QStringList faint;
    for (const auto& [button, state, ratio] : CaptionContrasts(window)) {
        if (ratio < 4.5)
            faint.append(QString("%1 %2 %3").arg(button, state).arg(ratio, 0, 'f', 2));
    }
    return faint;
}

/// Each label of the window that shows a text, with the contrast of the text's colour with the ground drawn where
/// the text lies, where it is below WCAG's 4.5, to compare with an empty list. The ground is taken only where the
/// letters are, so that a label wider than its text is not judged by what lies beside it.
inline QStringList FaintTexts(QWidget& window)
{
    const QImage drawn = window.grab().toImage();
    QStringList faint;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        // Only what each parent leaves in sight.
        for (const QWidget* control = label; control != &window; control = control->parentWidget()) {
            text = text.intersected(control->rect());
            text.translate(control->pos());
        }
        text = text.intersected(drawn.rect());
        if (text.isEmpty())
            continue;
        const QColor ink = label->palette().color(label->foregroundRole());
        if (const double ratio = ContrastRatio(ink, QColor(GroundColor(drawn, text))); ratio < 4.5)
            faint.append(QString("%1 \"%2\" %3")
                             .arg(label->objectName(), label->text().section('\n', 0, 0))
                             .arg(ratio, 0, 'f', 2));
    }
    return faint;
}

/// The entries of a drop-down box that its field is too narrow to show whole.
inline QStringList CutEntries(const QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    QStringList cut;
    for (int index = 0; index < box.count(); ++index) {
        if (box.fontMetrics().horizontalAdvance(box.itemText(index)) > field.width())
            cut.append(QString("%1 (%2 of %3 px)")
                           .arg(box.itemText(index))
                           .arg(field.width())
                           .arg(box.fontMetrics().horizontalAdvance(box.itemText(index))));
    }
    return cut;
}

/// Whether the text of an info line shows whole: on its one line, or in the lines it wraps to.
inline bool FitsInfoLine(const QLabel& line)
{
    if (!line.wordWrap())
        return line.fontMetrics().horizontalAdvance(line.text()) <= line.contentsRect().width();
    return line.heightForWidth(line.width()) <= line.height();
}

/// Points at every control of the shown window in turn and gives each text of its info line that does not show
/// whole.
inline QStringList CutInfoTexts(const QWidget& window, const QLabel& line)
{
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->size().isEmpty())
            continue;
        MoveMouse(control, control->rect().center());
        if (!FitsInfoLine(line) && !cut.contains(line.text()))
            cut.append(line.text());
    }
    return cut;
}

/// The one-line captions of the window's shown labels that come closer than `margin` pixels to a side of their box.
inline QStringList CrampedCaptions(const QWidget& window, int margin)
{
    QStringList cramped;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        const int spare = label->contentsRect().width() - label->fontMetrics().horizontalAdvance(label->text());
        if (spare < 2 * margin)
            cramped.append(QString("%1 \"%2\" (%3 px to spare)").arg(label->objectName(), label->text()).arg(spare));
    }
    return cramped;
}

/// The shown picture buttons of a window that stand across an edge of what is painted beneath them, such as a
/// panel's border: the ground differs under their corners. A button's outermost pixels may lie on the border line.
inline QStringList ButtonsAcrossEdges(const QWidget& window, const QImage& ground)
{
    QStringList across;
    for (const TBmpButton* button : window.findChildren<TBmpButton*>()) {
        const QRect place = button->geometry().adjusted(1, 1, -1, -1);
        if (!button->isVisible() || !ground.rect().contains(place))
            continue;
        const QRgb corner = ground.pixel(place.topLeft());
        for (const QPoint point : {place.topRight(), place.bottomLeft(), place.bottomRight()}) {
            if (ground.pixel(point) != corner) {
                across.append(button->objectName());
                break;
            }
        }
    }
    return across;
}
