#include "document/PathFile.h"

#include "foundation/Errors.h"

#include <QList>

#include <limits>

namespace {

void WriteLine(QByteArray& file, int value)
{
    file += QByteArray::number(value);
    file += "\r\n";
}

/// The file's numbers in order; every line must hold one.
class TNumberReader {
public:
    explicit TNumberReader(const QByteArray& contents) : Lines(contents.split('\n'))
    {
        // A final line end leaves one empty piece behind it.
        if (!Lines.isEmpty() && Lines.last().trimmed().isEmpty())
            Lines.removeLast();
    }

    int Remaining() const { return static_cast<int>(Lines.size()) - Next; }

    int Read(int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max())
    {
        if (Next >= Lines.size())
            throw EConvertError("The path file ends too early.");
        const QByteArray line = Lines[Next].trimmed();
        bool ok = false;
        const int value = line.toInt(&ok);
        if (!ok)
            throw EConvertError(QString("'%1' is not a valid integer value.").arg(QString::fromLatin1(line)));
        if (value < low || value > high)
            throw EConvertError(QString("%1 is out of range in the path file.").arg(value));
        ++Next;
        return value;
    }

private:
    QList<QByteArray> Lines;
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

    TNumberReader reader(contents);
    TPathFile path;
    const int first = reader.Read();
    if (first >= TPathFile::LongLayoutMagic) {
        path.PathType = reader.Read();
        path.RepeatCount = reader.Read(TItemBase::Endless);
    } else {
        path.PathType = first;
    }
    // A path is anchors with a handle between each two, so its points come in an odd number.
    const int count = reader.Read(1, reader.Remaining() / 2);
    if (count % 2 == 0)
        throw EConvertError("The path file holds no whole path.");
    path.Points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int x = reader.Read(CoordinateLow, CoordinateHigh);
        path.Points.emplace_back(x, reader.Read(CoordinateLow, CoordinateHigh));
    }
    return path;
}
