// Prints the samples and lengths that the document computes for random paths, one JSON object a line, so that the
// browser-side player's path arithmetic can be held against them.
//     path_samples [count] [seed]

#include "document/ItemBase.h"

#include <iostream>
#include <random>
#include <string>

namespace {

void PrintList(const char* name, const auto& values, const auto& print)
{
    std::cout << '"' << name << "\":[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            std::cout << ',';
        print(values[i]);
    }
    std::cout << ']';
}

/// Mostly stage-sized paths; some that are straight and evenly spaced, whose exact samples are whole numbers; some
/// that reach the ends of the 16-bit coordinates.
TPointList RandomPath(std::mt19937& random)
{
    const int segments = std::uniform_int_distribution(1, 6)(random);
    const int kind = std::uniform_int_distribution(0, 9)(random);
    TPointList points;
    if (kind == 0) {
        const int x = std::uniform_int_distribution(-300, 600)(random);
        const int y = std::uniform_int_distribution(-300, 600)(random);
        const int dx = std::uniform_int_distribution(-5, 5)(random) * 6;
        const int dy = std::uniform_int_distribution(-5, 5)(random) * 6;
        for (int i = 0; i <= 2 * segments; ++i)
            points.emplace_back(x + i * dx, y + i * dy);
        return points;
    }
    const int reach = kind == 1 ? 32767 : kind == 2 ? 4000 : 700;
    std::uniform_int_distribution coordinate(kind == 1 ? -32768 : -reach / 4, reach);
    for (int i = 0; i <= 2 * segments; ++i)
        points.emplace_back(coordinate(random), coordinate(random));
    return points;
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::stoi(argv[1]) : 4000;
    std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : 1);
    // One item for all paths; it belongs to no scene and is never freed.
    static TItemBase* const item = new TItemBase(nullptr);
    const auto printPoint = [](const PackedPoint& p) { std::cout << p.X << ',' << p.Y; };
    for (int n = 0; n < count; ++n) {
        item->ControlPoints = RandomPath(random);
        item->ComputeSamples();
        std::cout << '{';
        PrintList("points", item->ControlPoints, printPoint);
        std::cout << ',';
        PrintList("samples", item->Samples, printPoint);
        std::cout << ',';
        PrintList("lengths", item->Lengths, [](qint64 length) { std::cout << length; });
        std::cout << "}\n";
    }
}
