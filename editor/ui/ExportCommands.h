#pragma once

#include <QString>

#include <functional>

class QWidget;
class TOpenCard;

/// Asks for the file that an export is named after; empty when the user cancels.
using TExportFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& folder, const QString& name)>;
/// The save dialog; tests put their own answer in its place.
TExportFileChooser& ExportFileChooser();

/// Export as HTML: asks for the base file, exports the card there and shows the estimate of what was written.
void ExportAsHtml(TOpenCard& card, QWidget* parent);
/// Estimated Performance: the estimate of an export that is written only to be measured.
void ShowEstimatedPerformance(TOpenCard& card, QWidget* parent);
