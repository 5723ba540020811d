#include "platform/ImagingKit.h"

#include <QBuffer>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <span>
#include <vector>

namespace {

constexpr size_t MaxOpaqueColors = 255;
constexpr int ChannelCount = 3;
using TChannels = std::array<int, ChannelCount>;

TChannels Channels(QRgb color)
{
    return {qRed(color), qGreen(color), qBlue(color)};
}

std::span<const QRgb> Row(const QImage& picture, int y)
{
    return {reinterpret_cast<const QRgb*>(picture.constScanLine(y)), static_cast<size_t>(picture.width())};
}

struct TColorUse {
    TChannels Color;
    double Count;
};

/// Similar colours that will share one palette entry.
struct TCluster {
    explicit TCluster(std::span<TColorUse> colors) : Colors(colors)
    {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            double count = 0;
            double error = 0;
            for (const TColorUse& use : Colors) {
                Mean[channel] += use.Count * use.Color[channel];
                count += use.Count;
            }
            Mean[channel] /= count;
            for (const TColorUse& use : Colors)
                error += use.Count * (use.Color[channel] - Mean[channel]) * (use.Color[channel] - Mean[channel]);
            if (error > Error) {
                Error = error;
                WorstChannel = channel;
            }
        }
    }

    std::span<TColorUse> Colors;
    std::array<double, ChannelCount> Mean{};
    int WorstChannel = 0;
    double Error = 0; ///< Of the worst channel; 0 for a single colour.
};

std::vector<TColorUse> CountOpaqueColors(const QImage& picture, QRgb transparent)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (const QRgb pixel : Row(picture, y))
            ++counts[pixel];
    }
    counts.erase(transparent);
    std::vector<TColorUse> colors;
    for (const auto& [color, count] : counts)
        colors.push_back({Channels(color), static_cast<double>(count)});
    return colors;
}

/// Halves the least faithful cluster until the palette is full or every colour has an entry of its own.
std::vector<TCluster> Cluster(std::span<TColorUse> colors)
{
    if (colors.empty())
        return {};
    std::vector clusters{TCluster(colors)};
    while (clusters.size() < std::min(MaxOpaqueColors, colors.size())) {
        TCluster& worst = *std::ranges::max_element(clusters, {}, &TCluster::Error);
        const auto upper = std::ranges::partition(worst.Colors, [&](const TColorUse& use) {
            return use.Color[worst.WorstChannel] < worst.Mean[worst.WorstChannel];
        });
        worst = TCluster(worst.Colors.first(worst.Colors.size() - upper.size()));
        clusters.emplace_back(std::span(upper));
    }
    return clusters;
}

QList<QRgb> ChoosePalette(const QImage& picture, QRgb transparent)
{
    std::vector<TColorUse> colors = CountOpaqueColors(picture, transparent);
    QList<QRgb> palette{transparent};
    for (const TCluster& cluster : Cluster(colors)) {
        const QRgb mean = qRgb(qRound(cluster.Mean[0]), qRound(cluster.Mean[1]), qRound(cluster.Mean[2]));
        // Masks go by colour, so an average that happens to be the transparent colour would punch holes.
        palette.append(mean == transparent ? mean ^ 1 : mean);
    }
    return palette;
}

/// Finds the nearest palette entry other than entry 0.
class TColorMatcher {
public:
    explicit TColorMatcher(const QList<QRgb>& palette) : Entries(palette) {}

    uchar Match(QRgb color)
    {
        uchar& match = Matches[color];
        if (match == 0)
            match = Search(color);
        return match;
    }

private:
    uchar Search(QRgb color) const
    {
        int nearest = 1;
        int least = std::numeric_limits<int>::max();
        for (int i = 1; i < Entries.size(); ++i) {
            const QRgb entry = Entries[i];
            const int red = qRed(entry) - qRed(color);
            const int green = qGreen(entry) - qGreen(color);
            const int blue = qBlue(entry) - qBlue(color);
            if (const int distance = red * red + green * green + blue * blue; distance < least) {
                least = distance;
                nearest = i;
            }
        }
        return static_cast<uchar>(nearest);
    }

    QList<QRgb> Entries;
    QHash<QRgb, uchar> Matches;
};

/// Floyd-Steinberg: what a pixel's palette colour lacks is handed on, in sixteenths, to the neighbours still to come.
class TErrorDiffuser {
public:
    explicit TErrorDiffuser(int width) : Current(width + 2), Below(width + 2) {}

    QRgb Corrected(int x, QRgb color) const
    {
        TChannels wanted = Channels(color);
        for (int channel = 0; channel < ChannelCount; ++channel)
            wanted[channel] = std::clamp(wanted[channel] + Current[x + 1][channel] / 16, 0, 255);
        return qRgb(wanted[0], wanted[1], wanted[2]);
    }

    void Spread(int x, QRgb wanted, QRgb got)
    {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            const int error = Channels(wanted)[channel] - Channels(got)[channel];
            Current[x + 2][channel] += 7 * error;
            Below[x][channel] += 3 * error;
            Below[x + 1][channel] += 5 * error;
            Below[x + 2][channel] += error;
        }
    }

    void NextRow()
    {
        Current.swap(Below);
        std::ranges::fill(Below, TChannels{});
    }

private:
    // With a spare column at either end.
    std::vector<TChannels> Current;
    std::vector<TChannels> Below;
};

} // namespace

QByteArray EncodeBmp(const QImage& picture)
{
    QBuffer buffer;
    return picture.save(&buffer, "BMP") ? buffer.data() : QByteArray();
}

QImage ReduceTo8Bits(const QImage& picture, QRgb transparent)
{
    transparent |= 0xFF000000;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage reduced(source.size(), QImage::Format_Indexed8);
    if (reduced.isNull())
        return {};
    const QList<QRgb> palette = ChoosePalette(source, transparent);
    reduced.setColorTable(palette);
    reduced.fill(0);

    TColorMatcher matcher(palette);
    TErrorDiffuser diffuser(source.width());
    for (int y = 0; y < source.height(); ++y, diffuser.NextRow()) {
        const std::span<const QRgb> pixels = Row(source, y);
        uchar* indexes = reduced.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            if (pixels[x] == transparent)
                continue;
            const QRgb wanted = diffuser.Corrected(x, pixels[x]);
            indexes[x] = matcher.Match(wanted);
            diffuser.Spread(x, wanted, palette[indexes[x]]);
        }
    }
    return reduced;
}
