#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class TCardHost;

/// A click of the mouse on the stage, given before the step of its tick.
struct TTraceClick {
    int Tick = 0;
    QPoint At;
};

/// Plays the card from its first scene, as the editor does, and gives one line of JSON for each tick from 0 to
/// `ticks` - 1: the scene, the stage's colour, each item of the scene as it is drawn (corner, shown, frame, text
/// colour) and the sounds that the tick started by their export names.
void TraceCard(TCardHost& card, int ticks, const std::vector<TTraceClick>& clicks,
               const std::function<void(const QByteArray& line)>& write);
