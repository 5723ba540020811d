#include "document/PathFile.h"

#include "foundation/Errors.h"

#include <QList>

#include <algorithm>

#include <limits>

namespace {

void WriteLine(QByteArray& file, int value)
{
    file += QByteArray::number(value);
    file += "\r\n";
}

/// A line as a refusal shows it: quoted when it is short text, cut when it is long, and not at all when it holds
/// what no text editor shows (a picture or a program chosen by mistake).
QString ShownLine(const QByteArray& text)
{
    constexpr int MostShown = 24;
    if (std::ranges::any_of(text, [](char c) { return static_cast<uchar>(c) < 0x20 || static_cast<uchar>(c) > 0x7E; }))
        return QStringLiteral("characters that are no text");
    const QString shown = QString::fromLatin1(text);
    return '"' + (shown.size() > MostShown ? shown.left(MostShown) + QStringLiteral("...") : shown) + '"';
}

/// The file's numbers in order, one a line; empty lines are passed over. A refusal names the line and says what
/// belongs there, for the user.
class TNumberReader {
public:
    explicit TNumberReader(const QByteArray& contents)
    {
        int number = 0;
        for (const QByteArray& line : contents.split('\n')) {
            ++number;
            if (const QByteArray text = line.trimmed(); !text.isEmpty())
                Lines.push_back({number, text});
        }
    }

    int Remaining() const { return static_cast<int>(Lines.size()) - Next; }

    /// `what` names the value with the values that it may take.
    int Read(const QString& what, int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max())
    {
        if (Next >= Lines.size())
            throw EConvertError("the file ends before the path does.");
        bool ok = false;
        const int value = Lines[Next++].Text.toInt(&ok);
        if (!ok || value < low || value > high)
            RefuseLast(what);
        return value;
    }

    [[noreturn]] void RefuseLast(const QString& what) const
    {
        const TLine& line = Lines[Next - 1];
        throw EConvertError(
            QString("line %1 holds %2 where %3 belongs.").arg(line.Number).arg(ShownLine(line.Text), what));
    }

    /// The line of the value read last.
    int LastLine() const { return Lines[Next - 1].Number; }

    [[noreturn]] void RefuseRest() const
    {
        const TLine& line = Lines[Next];
        throw EConvertError(
            QString("line %1 holds %2 after the path's last point.").arg(line.Number).arg(ShownLine(line.Text)));
    }

private:
    struct TLine {
        int Number;
        QByteArray Text;
    };
    QList<TLine> Lines;
    int Next = 0;
};

} // namespace

QByteArray WritePathFile(const TItemBase& item, int magic)
{
    QByteArray file;
    if (magic >= TPathFile::LongLayoutMagic) {
        WriteLine(file, magic);
        WriteLine(file, item.PathType);
        WriteLine(file, item.RepeatCount);
    } else {
        WriteLine(file, item.PathType);
    }
    WriteLine(file, static_cast<int>(item.ControlPoints.size()));
    for (const PackedPoint point : item.ControlPoints) {
        WriteLine(file, point.X);
        WriteLine(file, point.Y);
    }
    return file;
}

TPathFile ReadPathFile(const QByteArray& contents)
{
    constexpr int CoordinateLow = std::numeric_limits<int16_t>::min();
    constexpr int CoordinateHigh = std::numeric_limits<int16_t>::max();
    const QString pathType = "the kind of path (0, 1 or 2)";
    const QString coordinate = QString("a coordinate from %1 to %2").arg(CoordinateLow).arg(CoordinateHigh);

    TNumberReader reader(contents);
    TPathFile path;
    // The first value is the path type, or from the magic number on the mark of the layout with the repeat count.
    const QString typeOrMagic = QString("%1 or a number from %2 on").arg(pathType).arg(TPathFile::LongLayoutMagic);
    const int first = reader.Read(typeOrMagic);
    if (first >= TPathFile::LongLayoutMagic) {
        path.PathType = reader.Read(pathType, adtPath, adtReturn);
        path.RepeatCount = reader.Read("a repeat count of -1 (endless) or more", TItemBase::Endless);
    } else if (first >= adtPath && first <= adtReturn) {
        path.PathType = first;
    } else {
        reader.RefuseLast(typeOrMagic);
    }
    const int count = reader.Read("the number of points");
    // A path is anchors with a handle between each two, so its points come in an odd number.
    if (count < 1 || count % 2 == 0)
        throw EConvertError(
            QString("line %1 gives %2 points, but a path has an odd number of them (1, 3, 5 and so on).")
                .arg(reader.LastLine())
                .arg(count));
    if (count > reader.Remaining() / 2)
        throw EConvertError(QString("line %1 gives %2 points, but the file holds only %3.")
                                .arg(reader.LastLine())
                                .arg(count)
                                .arg(reader.Remaining() / 2));
    path.Points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int x = reader.Read(coordinate, CoordinateLow, CoordinateHigh);
        path.Points.emplace_back(x, reader.Read(coordinate, CoordinateLow, CoordinateHigh));
    }
    if (reader.Remaining() > 0)
        reader.RefuseRest();
    return path;
}
