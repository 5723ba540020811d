/*
 * Estimates from the sizes of exported files how long an export takes to download, and shows the
 * times per modem and browser in a modal window. The constructor lays out the labels with
 * provisional texts, which ComputeTimes overwrites. Execute keeps the order that the steps need:
 * the scene count and the file sizes are stored first, the times are computed from both, and then
 * the background is painted and the window run. ShowStatistics is the short way in, from the base
 * file to the finished window.
 */
#include "editor/ui/StatFormUnit.h"

#include "editor/Export.h"
#include "foundation/ui/Help.h"

#include <QMouseEvent>

namespace {

constexpr TColor TextColor = TextOnBodyColor;
constexpr TColor ValueColor = 0xFFFFC0; // A pale aqua: the full one is too faint on the grey.
constexpr TColor ShapeColor = 0x909090;

constexpr int TableLeft = 36;
constexpr int TableTop = 86;
constexpr int RowHeight = 20;
constexpr std::array ColumnLeft = {TableLeft, 126, 226};
constexpr int ValueWidth = 44;

} // namespace

// The label members are const, so they are made in the initialiser list. AddLabel may run this
// early because it uses nothing but the base widget, which is already constructed.
TStatForm::TStatForm(QWidget* parent)
    : TStdTavikForm("StatForm", parent), LabelGrade(AddLabel("LabelGrade", "fast", {230, 35, 100, 16}, ValueColor)),
      AverageSceneTime(AddLabel("AverageSceneTime", "0", {150, 188, 40, 16}, ValueColor, Qt::AlignCenter)),
      LabelWeb(AddLabel("LabelWeb", "www.vorlanes.example", {84, 244, 240, 16}, ValueColor)),
      OpenWebSite(OpenWebSitePage)
{
    setWindowTitle("Estimated Performance");
    setFixedSize(347, 309);
    SetTextColor(StdLabelTitle, clNavy);
    BtnCancel->hide();
    BtnOk->BmpsOff = BtnOk->BmpsDimmed = "\\StdWin\\Single";
    BtnOk->BmpsOn = "\\StdWin\\SingleR";
    BtnOk->BmpsPressed = "\\StdWin\\SingleC";
    BtnOk->LoadBitmaps();
    BtnOk->TextDX = BtnOk->TextDY = 0;

    AddLabel("Label7", "Download performance for current Vorlane:", {16, 35, 210, 16}, TextColor);
    AddLabel("LabelHeader1", "Current Vorlane first scene will start playing after:", {16, 60, 320, 16}, TextColor);
    BuildTable();
    AddLabel("Label16", "Average streaming rate", {16, 188, 130, 16}, TextColor);
    AddLabel("Label6", "seconds per scene", {194, 188, 140, 16}, TextColor);
    AddLabel("Label5", "For more information on building Vorlanes, see user-guide,", {16, 224, 320, 16}, TextColor);
    AddLabel("Label4", "or Visit:", {16, 244, 66, 16}, TextColor);
    LabelWeb->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal of its own, so eventFilter looks for the mouse release on it.
    LabelWeb->installEventFilter(this);
    FormCreate();
}

// Stores the value labels by row. ComputeTimes writes to them by the same index, so the modem
// order here must be that of the estimate's arrays.
void TStatForm::BuildTable()
{
    AddLabel("Label8", "Modem", {ColumnLeft[0], TableTop, 80, 16}, TextColor);
    AddLabel("Label1", "Netscape", {ColumnLeft[1], TableTop, 90, 16}, TextColor);
    AddLabel("Label2", "Explorer", {ColumnLeft[2], TableTop, 90, 16}, TextColor);
    AddLine("Shape1", {TableLeft - 6, TableTop + 18, 290, 1});
    // The upright lines span the heading and the three rows, 4 * 20 = 80 pixels.
    AddLine("Shape2", {ColumnLeft[1] - 8, TableTop - 2, 1, 4 * RowHeight});
    AddLine("Shape3", {ColumnLeft[2] - 8, TableTop - 2, 1, 4 * RowHeight});

    const std::array<const char*, 3> rowHeads = {"Label13", "Label14", "Label15"};
    const std::array<const char*, 3> modems = {"14.4", "28.8", "33.6"};
    const std::array<const char*, 3> netscapeNames = {"LabelNetscapeWeight14", "LabelNetscapeWeight28",
                                                      "LabelNetscapeWeight33"};
    const std::array<const char*, 3> explorerNames = {"LabelExplorerWeight14", "LabelExplorerWeight28",
                                                      "LabelExplorerWeight33"};
    const std::array<const char*, 6> secondNames = {"Label3", "Label9", "Label10", "Label11", "Label12", "Label17"};
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (size_t row = 0; row < modems.size(); ++row) {
        // The heading takes the first row height, so the rows lie at 86 + 20 + 4 = 110, then at
        // 130 and 150.
        const int y = TableTop + static_cast<int>(row + 1) * RowHeight + 4;
        AddLabel(rowHeads[row], modems[row], {ColumnLeft[0], y, 60, 16}, TextColor);
        LabelNetscapeWeight[row] =
            AddLabel(netscapeNames[row], "0", {ColumnLeft[1], y, ValueWidth, 16}, ValueColor, right);
        LabelExplorerWeight[row] =
            AddLabel(explorerNames[row], "0", {ColumnLeft[2], y, ValueWidth, 16}, ValueColor, right);
        // Each row takes two names from the list, one per browser: row 1 uses entries 2 and 3,
        // Label10 and Label11. The unit starts 4 pixels after the right-aligned number, at 126 +
        // 44 + 4 = 174 in the first column.
        AddLabel(secondNames[2 * row], "sec.", {ColumnLeft[1] + ValueWidth + 4, y, 40, 16}, TextColor);
        AddLabel(secondNames[2 * row + 1], "sec.", {ColumnLeft[2] + ValueWidth + 4, y, 40, 16}, TextColor);
    }
}

QLabel* TStatForm::AddLabel(const char* name, const QString& text, QRect place, TColor color, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(place);
    SetTextColor(label, color);
    return label;
}

void TStatForm::AddLine(const char* name, QRect place)
{
    auto* line = new QFrame(this);
    line->setObjectName(name);
    line->setGeometry(place);
    // The line is a bare frame one pixel thick, seen through its background alone. Without the
    // fill the palette colour would not be painted.
    line->setAutoFillBackground(true);
    line->setPalette(QPalette(ToQColor(ShapeColor)));
}

void TStatForm::Execute(const QString& exportFolder, int sceneCount, bool justExported)
{
    // ComputeTimes reads the member, so it must be set before that call.
    SceneCount = sceneCount;
    SumExportSizes(exportFolder);
    ComputeTimes(justExported);
    PaintBackground();
    ShowModal();
}

void TStatForm::SumExportSizes(const QString& folder)
{
    // The leading colons reach the free function; the bare name would mean this method.
    Sizes = ::SumExportSizes(folder);
}

void TStatForm::ComputeTimes(bool justExported)
{
    const TEstimate estimate = ::ComputeTimes(Sizes, SceneCount);
    // The label arrays hold three entries each, so the estimate may not have more modems than
    // that.
    for (size_t modem = 0; modem < estimate.Netscape.size(); ++modem) {
        LabelNetscapeWeight[modem]->setText(QString::number(estimate.Netscape[modem]));
        LabelExplorerWeight[modem]->setText(QString::number(estimate.Explorer[modem]));
    }
    AverageSceneTime->setText(QString::number(estimate.Average));
    LabelGrade->setText(estimate.Grade);
    StdLabelTitle->setVisible(justExported);
}

void TStatForm::PaintBackground()
{
    // The single button sits on the curve where this window puts it.
    ButtonsPlaced = true;
    // The button is moved after the base has painted, so that this position is the last one set.
    TStdTavikForm::PaintBackground();
    BtnOk->move(CurveLeft + 27, CurveTop);
}

bool TStatForm::eventFilter(QObject* watched, QEvent* event)
{
    // An empty std::function throws when called, hence the test. Without an action the release
    // goes on to the base like any other event.
    if (watched == LabelWeb && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && OpenWebSite) {
        OpenWebSite();
        return true;
    }
    return TStdTavikForm::eventFilter(watched, event);
}

void ShowStatistics(const QString& base, int sceneCount, bool justExported, QWidget* parent)
{
    // The form lives on the stack for this one call, which is enough because Execute runs it
    // modally.
    TStatForm form(parent);
    form.Execute(CalcFileForExport(base).Folder, sceneCount, justExported);
}
