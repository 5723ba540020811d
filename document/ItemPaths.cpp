/*
 * Moves an item's motion path to and from path files, and reverses or straightens it in place. A
 * loaded file becomes new control points, from which ComputeSamples derives the samples. Each
 * change of the path calls SaveUndo first, while the old state is still there, then clears
 * LoopClosed and recomputes what depends on the points.
 */
#include "document/CardHost.h"
#include "document/ItemBase.h"
#include "document/PathFile.h"

#include "foundation/Errors.h"
#include "foundation/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

/// The chosen name with the default extension, and its folder remembered for the next dialog.
QString TakeChosenPathFile(QString file)
{
    // Only a name without a suffix is completed: "walk" becomes "walk.pth", while "walk.txt" stays
    // as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += ".pth";
    Settings::PathDir = QFileInfo(file).absolutePath();
    return file;
}

/// The refusal names the file, as the user chose it.
TPathFile ReadPathFileNamed(const QString& file, const QByteArray& contents)
{
    try {
        return ReadPathFile(contents);
    } catch (const EConvertError& failure) {
        throw EConvertError(
            QString("The path file %1 cannot be loaded: %2").arg(file, QString::fromUtf8(failure.what())));
    }
}

} // namespace

void TItemBase::SavePath()
{
    QString file;
    if (ControlPoints.empty() || !CardHost().Dialogs->ChoosePathFile(true, file))
        return;
    file = TakeChosenPathFile(file);
    // QSaveFile writes to a temporary file, and commit puts it in place of the old one. A failed
    // write also makes commit return false, so the old file survives.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw EInOutError("create", out);
    out.write(WritePathFile(*this, Settings::MAgicNumber));
    if (!out.commit())
        throw EInOutError("write", out);
}

bool TItemBase::LoadPath()
{
    QString file;
    if (!CardHost().Dialogs->ChoosePathFile(false, file))
        return false;
    file = TakeChosenPathFile(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw EInOutError("open", in);
    // The whole file is checked before anything changes, so that a damaged one leaves the path alone.
    const TPathFile path = ReadPathFileNamed(file, in.readAll());

    CardHost().SaveUndo(TUndoAction::PathLoad);
    // The loaded path is moved to begin where the item's path begins now, or at Position if it has
    // none. With a start of (100, 50) and a first file point of (20, 10) the shift is (80, 40), so
    // a file point (30, 10) lands on (110, 50). ReadPathFile refuses files without points, so
    // front() is valid.
    const PackedPoint start = ControlPoints.empty() ? PackedPoint(Position) : ControlPoints.front();
    const int shiftX = start.X - path.Points.front().X;
    const int shiftY = start.Y - path.Points.front().Y;
    PathType = ToPathType(path.PathType);
    // The short layout has no repeat count; the item then keeps its own.
    if (path.RepeatCount)
        RepeatCount = *path.RepeatCount;
    ControlPoints.clear();
    ControlPoints.push_back(start);
    for (auto point = path.Points.begin() + 1; point != path.Points.end(); ++point)
        ControlPoints.emplace_back(point->X + shiftX, point->Y + shiftY);
    LoopClosed = false;
    ComputeSamples();
    return true;
}

void TItemBase::ReversePath()
{
    CardHost().SaveUndo(TUndoAction::PathReverse);
    // The samples are reversed rather than computed anew, so the path keeps exactly the same
    // pixels and only the lengths are due.
    std::reverse(Samples.begin(), Samples.end());
    std::reverse(ControlPoints.begin(), ControlPoints.end());
    LoopClosed = false;
    ComputeLengths();
    CardHost().UpdateStage();
}

void TItemBase::StraightenPath()
{
    CardHost().SaveUndo(TUndoAction::PathSimplify);
    const PackedPoint first = ControlPoints.front();
    const PackedPoint last = ControlPoints.back();
    // Two anchors with the handle halfway between them make one straight segment. At least one
    // control point must exist.
    ControlPoints = {first, Halfway(first, last), last};
    LoopClosed = false;
    ComputeSamples();
    CardHost().UpdateStage();
}
