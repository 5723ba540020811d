#pragma once

#include "editor/Estimate.h"
#include "foundation/ui/StdForm.h"

#include <array>
#include <functional>

/// The estimated download times of an export, worked out from the sizes of its files.
class TStatForm final : public TStdTavikForm {
public:
    explicit TStatForm(QWidget* parent = nullptr);

    /// The folder ends with a separator; the title line shows only after a fresh export.
    void Execute(const QString& exportFolder, int sceneCount, bool justExported);
    void SumExportSizes(const QString& folder);
    void ComputeTimes(bool justExported);

    void PaintBackground() override;

    TExportSizes Sizes;
    int SceneCount = 1;

    QLabel* const LabelGrade;
    QLabel* const AverageSceneTime;
    QLabel* const LabelWeb;
    /// By modem: 14.4, 28.8 and 33.6.
    std::array<QLabel*, 3> LabelNetscapeWeight{};
    std::array<QLabel*, 3> LabelExplorerWeight{};

    /// What a click on the web address does.
    std::function<void()> OpenWebSite;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* AddLabel(const char* name, const QString& text, QRect place, TColor color,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void AddLine(const char* name, QRect place);
    void BuildTable();
};

/// Shows the estimate of the export of that base file.
void ShowStatistics(const QString& base, int sceneCount, bool justExported, QWidget* parent = nullptr);
