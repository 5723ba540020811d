#include "platform/ColorReducer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace {

constexpr QRgb Hole = 0; ///< How a transparent pixel reads once the picture is prepared.
constexpr int ChannelCount = 3;
/// Squared differences weigh in this much per channel (red, green, blue): the eye tells greens apart best and
/// blues least.
constexpr std::array<int, ChannelCount> Weights{3, 4, 2};
/// Histogram cells and the cache of nearest entries use this many bits of each channel.
constexpr int CellBits = 6;
constexpr int CellCount = 1 << (3 * CellBits);

using TColor3 = std::array<float, ChannelCount>;

std::span<const QRgb> Row(const QImage& picture, int y)
{
    return {reinterpret_cast<const QRgb*>(picture.constScanLine(y)), static_cast<size_t>(picture.width())};
}

int Cell(int red, int green, int blue)
{
    constexpr int Shift = 8 - CellBits;
    return (red >> Shift) << (2 * CellBits) | (green >> Shift) << CellBits | (blue >> Shift);
}

/// A small set of colours, for telling whether a picture has few enough to keep them all.
class TColorSet {
public:
    explicit TColorSet(int capacity) : Limit(capacity)
    {
        size_t size = 16;
        while (size < 4 * static_cast<size_t>(capacity) + 4)
            size *= 2;
        Slots.assign(size, Empty);
    }

    /// False once the set would hold more than its capacity.
    bool Add(QRgb color)
    {
        size_t slot = Hash(color);
        while (Slots[slot] != Empty) {
            if (Slots[slot] == color)
                return true;
            slot = (slot + 1) & (Slots.size() - 1);
        }
        if (static_cast<int>(Colors.size()) >= Limit)
            return false;
        Slots[slot] = color;
        Colors.push_back(color);
        return true;
    }

    /// The position in `Colors`; the colour must be in the set.
    int IndexOf(QRgb color) const
    {
        size_t slot = Hash(color);
        while (Slots[slot] != color)
            slot = (slot + 1) & (Slots.size() - 1);
        return Positions[slot];
    }

    void Sort()
    {
        std::ranges::sort(Colors);
        Positions.assign(Slots.size(), 0);
        for (int i = 0; i < static_cast<int>(Colors.size()); ++i) {
            size_t slot = Hash(Colors[i]);
            while (Slots[slot] != Colors[i])
                slot = (slot + 1) & (Slots.size() - 1);
            Positions[slot] = i;
        }
    }

    std::vector<QRgb> Colors;

private:
    static constexpr QRgb Empty = 0; // Colours in the set are opaque, so never 0.

    size_t Hash(QRgb color) const { return (color * 2654435761u >> 7) & (Slots.size() - 1); }

    int Limit;
    std::vector<QRgb> Slots;
    std::vector<int> Positions;
};

bool IsTransparent(QRgb pixel, QRgb key)
{
    return pixel == Hole || pixel == key;
}

/// Every opaque colour other than the key, when there are at most `capacity` of them.
std::optional<TColorSet> FewColors(const QImage& picture, QRgb key, int capacity)
{
    TColorSet colors(capacity);
    QRgb last = Hole;
    for (int y = 0; y < picture.height(); ++y) {
        for (const QRgb pixel : Row(picture, y)) {
            if (pixel == last || IsTransparent(pixel, key))
                continue;
            if (!colors.Add(pixel))
                return std::nullopt;
            last = pixel;
        }
    }
    colors.Sort();
    return colors;
}

QImage MapExactly(const QImage& picture, QRgb key, const TColorSet& colors)
{
    QImage reduced(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> palette{key};
    palette.append(QList<QRgb>(colors.Colors.begin(), colors.Colors.end()));
    reduced.setColorTable(palette);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* indexes = reduced.scanLine(y);
        const std::span<const QRgb> pixels = Row(picture, y);
        for (size_t x = 0; x < pixels.size(); ++x)
            indexes[x] = IsTransparent(pixels[x], key) ? 0 : static_cast<uchar>(colors.IndexOf(pixels[x]) + 1);
    }
    return reduced;
}

/// The opaque pixels of one histogram cell.
struct TBin {
    TColor3 Mean;
    double Count;
};

std::vector<TBin> Histogram(const QImage& picture, QRgb key)
{
    struct TSums {
        std::array<uint64_t, ChannelCount> Sum{};
        uint64_t Count = 0;
    };
    std::vector<int> binOf(CellCount, -1);
    std::vector<TSums> sums;
    for (int y = 0; y < picture.height(); ++y) {
        for (const QRgb pixel : Row(picture, y)) {
            if (IsTransparent(pixel, key))
                continue;
            int& bin = binOf[Cell(qRed(pixel), qGreen(pixel), qBlue(pixel))];
            if (bin < 0) {
                bin = static_cast<int>(sums.size());
                sums.emplace_back();
            }
            TSums& cell = sums[bin];
            cell.Sum[0] += qRed(pixel);
            cell.Sum[1] += qGreen(pixel);
            cell.Sum[2] += qBlue(pixel);
            ++cell.Count;
        }
    }
    std::vector<TBin> bins;
    bins.reserve(sums.size());
    for (const TSums& cell : sums) {
        const auto count = static_cast<double>(cell.Count);
        bins.push_back({{static_cast<float>(cell.Sum[0] / count), static_cast<float>(cell.Sum[1] / count),
                         static_cast<float>(cell.Sum[2] / count)},
                        count});
    }
    return bins;
}

/// Bins that will share one palette entry; never empty.
struct TBox {
    explicit TBox(std::span<TBin> bins) : Bins(bins)
    {
        std::array<double, ChannelCount> sum{};
        std::array<double, ChannelCount> squares{};
        for (const TBin& bin : Bins) {
            Count += bin.Count;
            for (int c = 0; c < ChannelCount; ++c) {
                sum[c] += bin.Count * bin.Mean[c];
                squares[c] += bin.Count * bin.Mean[c] * bin.Mean[c];
            }
        }
        double widest = -1;
        for (int c = 0; c < ChannelCount; ++c) {
            Mean[c] = static_cast<float>(sum[c] / Count);
            const double spread = Weights[c] * std::max(squares[c] - sum[c] * sum[c] / Count, 0.0);
            Error += spread;
            if (spread > widest) {
                widest = spread;
                WidestChannel = c;
            }
        }
        if (Bins.size() < 2)
            Error = 0; // Nothing left to split.
    }

    /// The two halves whose errors along the widest channel add up to the least.
    std::pair<TBox, TBox> Split() const
    {
        const int c = WidestChannel;
        std::ranges::sort(Bins, {}, [c](const TBin& bin) { return bin.Mean[c]; });
        double total = 0;
        for (const TBin& bin : Bins)
            total += bin.Count * bin.Mean[c];
        double leftCount = 0;
        double leftSum = 0;
        double best = -1;
        size_t at = 1;
        for (size_t i = 0; i + 1 < Bins.size(); ++i) {
            leftCount += Bins[i].Count;
            leftSum += Bins[i].Count * Bins[i].Mean[c];
            const double rightCount = Count - leftCount;
            const double rightSum = total - leftSum;
            // The halves' error is least where the spread between their means is largest.
            const double between = leftSum * leftSum / leftCount + rightSum * rightSum / rightCount;
            if (rightCount > 0 && between > best) {
                best = between;
                at = i + 1;
            }
        }
        return {TBox(Bins.first(at)), TBox(Bins.subspan(at))};
    }

    std::span<TBin> Bins;
    double Count = 0;
    TColor3 Mean{};
    int WidestChannel = 0;
    double Error = 0;
};

std::vector<TColor3> MedianCut(std::vector<TBin>& bins, int capacity)
{
    std::vector<TBox> boxes{TBox(bins)};
    while (static_cast<int>(boxes.size()) < capacity) {
        const auto worst = std::ranges::max_element(boxes, {}, &TBox::Error);
        if (worst->Error <= 0)
            break;
        auto [lower, upper] = worst->Split();
        *worst = lower;
        boxes.push_back(upper);
    }
    std::vector<TColor3> palette;
    for (const TBox& box : boxes)
        palette.push_back(box.Mean);
    return palette;
}

float Distance(const TColor3& a, const TColor3& b)
{
    float distance = 0;
    for (int c = 0; c < ChannelCount; ++c)
        distance += static_cast<float>(Weights[c]) * (a[c] - b[c]) * (a[c] - b[c]);
    return distance;
}

/// Finds the nearest of a palette's colours, searching outward from those of a similar green.
class TNearest {
public:
    explicit TNearest(const std::vector<TColor3>& colors) : Colors(colors), Order(colors.size())
    {
        std::iota(Order.begin(), Order.end(), 0);
        std::ranges::sort(Order, {}, [&](int i) { return Colors[i][1]; });
        for (const int i : Order)
            Greens.push_back(Colors[i][1]);
    }

    int Find(const TColor3& color) const
    {
        const auto start = std::ranges::lower_bound(Greens, color[1]) - Greens.begin();
        float least = std::numeric_limits<float>::max();
        int nearest = 0;
        const auto visit = [&](std::ptrdiff_t at) {
            const float green = Greens[at] - color[1];
            if (static_cast<float>(Weights[1]) * green * green >= least)
                return false;
            if (const float distance = Distance(Colors[Order[at]], color); distance < least) {
                least = distance;
                nearest = Order[at];
            }
            return true;
        };
        const auto size = static_cast<std::ptrdiff_t>(Greens.size());
        bool up = true;
        bool down = true;
        for (std::ptrdiff_t step = 0; up || down; ++step) {
            up = up && start + step < size && visit(start + step);
            down = down && start - step - 1 >= 0 && visit(start - step - 1);
        }
        return nearest;
    }

private:
    const std::vector<TColor3>& Colors;
    std::vector<int> Order;
    std::vector<float> Greens;
};

/// Moves every colour to the mean of the bins nearest to it; a colour that no bin is nearest to stays.
void Refine(std::vector<TColor3>& palette, const std::vector<TBin>& bins)
{
    std::vector<std::array<double, ChannelCount + 1>> sums(palette.size());
    const TNearest nearest(palette);
    for (const TBin& bin : bins) {
        auto& sum = sums[nearest.Find(bin.Mean)];
        for (int c = 0; c < ChannelCount; ++c)
            sum[c] += bin.Count * bin.Mean[c];
        sum[ChannelCount] += bin.Count;
    }
    for (size_t i = 0; i < palette.size(); ++i) {
        if (sums[i][ChannelCount] > 0) {
            for (int c = 0; c < ChannelCount; ++c)
                palette[i][c] = static_cast<float>(sums[i][c] / sums[i][ChannelCount]);
        }
    }
}

QList<QRgb> ToPalette(const std::vector<TColor3>& colors, QRgb key)
{
    QList<QRgb> palette{key};
    for (const TColor3& color : colors) {
        const QRgb entry = qRgb(qRound(color[0]), qRound(color[1]), qRound(color[2]));
        // Masks go by colour, so an entry of the key's colour would punch holes.
        palette.append(entry == key ? entry ^ 1 : entry);
    }
    return palette;
}

/// Floyd-Steinberg along alternating directions: what a pixel's entry lacks goes, in sixteenths, to the neighbours
/// still to come.
QImage MapWithDiffusion(const QImage& picture, QRgb key, const QList<QRgb>& palette)
{
    const int width = picture.width();
    QImage reduced(picture.size(), QImage::Format_Indexed8);
    reduced.setColorTable(palette);

    std::vector<TColor3> colors;
    for (qsizetype i = 1; i < palette.size(); ++i)
        colors.push_back({float(qRed(palette[i])), float(qGreen(palette[i])), float(qBlue(palette[i]))});
    const TNearest nearest(colors);
    std::vector<uchar> cache(CellCount, 0); // 0: not looked up yet; entry 0 is never an opaque pixel's.

    // With a spare column at either end.
    std::vector<std::array<int, ChannelCount>> current(width + 2);
    std::vector<std::array<int, ChannelCount>> below(width + 2);
    for (int y = 0; y < picture.height(); ++y) {
        const std::span<const QRgb> pixels = Row(picture, y);
        uchar* indexes = reduced.scanLine(y);
        const bool rightward = y % 2 == 0;
        const int step = rightward ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = rightward ? i : width - 1 - i;
            const QRgb pixel = pixels[x];
            if (IsTransparent(pixel, key)) {
                indexes[x] = 0;
                continue;
            }
            const std::array<int, ChannelCount> source{qRed(pixel), qGreen(pixel), qBlue(pixel)};
            std::array<int, ChannelCount> wanted{};
            for (int c = 0; c < ChannelCount; ++c)
                wanted[c] = std::clamp(source[c] + current[x + 1][c] / 16, 0, 255);
            uchar& entry = cache[Cell(wanted[0], wanted[1], wanted[2])];
            if (entry == 0)
                entry = static_cast<uchar>(nearest.Find({float(wanted[0]), float(wanted[1]), float(wanted[2])}) + 1);
            indexes[x] = entry;
            const QRgb got = palette[entry];
            const std::array<int, ChannelCount> gotChannels{qRed(got), qGreen(got), qBlue(got)};
            for (int c = 0; c < ChannelCount; ++c) {
                const int error = wanted[c] - gotChannels[c];
                current[x + 1 + step][c] += 7 * error;
                below[x + 1 - step][c] += 3 * error;
                below[x + 1][c] += 5 * error;
                below[x + 1 + step][c] += error;
            }
        }
        current.swap(below);
        std::ranges::fill(below, std::array<int, ChannelCount>{});
    }
    return reduced;
}

} // namespace

QImage OpaqueOrHoles(const QImage& picture)
{
    // A format without alpha may still carry anything in its unused byte.
    const bool opaque = !picture.hasAlphaChannel();
    QImage prepared = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < prepared.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(prepared.scanLine(y));
        for (QRgb& pixel : std::span(row, static_cast<size_t>(prepared.width())))
            pixel = opaque || qAlpha(pixel) >= OpaqueAlpha ? pixel | 0xFF000000 : Hole;
    }
    return prepared;
}

int CountColors(const QImage& picture, int limit)
{
    const QImage prepared = OpaqueOrHoles(picture);
    TColorSet colors(limit);
    QRgb last = 1; // No prepared pixel has this value.
    for (int y = 0; y < prepared.height(); ++y) {
        for (const QRgb pixel : Row(prepared, y)) {
            if (pixel == last)
                continue;
            // The set holds no 0, so a hole counts as a colour of its own.
            if (!colors.Add(pixel == Hole ? 1 : pixel))
                return limit + 1;
            last = pixel;
        }
    }
    return static_cast<int>(colors.Colors.size());
}

QImage ReduceColors(const QImage& picture, int bits, QRgb transparent)
{
    const QRgb key = transparent | 0xFF000000;
    const int capacity = (1 << std::clamp(bits, 1, 8)) - 1;
    const QImage prepared = OpaqueOrHoles(picture);
    if (prepared.isNull())
        return {};
    if (const std::optional<TColorSet> few = FewColors(prepared, key, capacity))
        return MapExactly(prepared, key, *few);

    std::vector<TBin> bins = Histogram(prepared, key);
    std::vector<TColor3> colors = MedianCut(bins, capacity);
    Refine(colors, bins);
    return MapWithDiffusion(prepared, key, ToPalette(colors, key));
}
