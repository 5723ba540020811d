#pragma once

#include "document/GfxItemBase.h"
#include "document/PathGeometry.h"
#include "document/TimeActions.h"

#include <optional>

class TActionAddItem;

enum TAnimDirType {
    adtPath = 0,  ///< From the first sample to the last, then from the first again.
    adtLoop = 1,  ///< A closed loop.
    adtReturn = 2 ///< Forward in even cycles, backward in odd ones.
};

/// Any other stored number counts as adtPath.
TAnimDirType ToPathType(int stored);

/// What lies under a stage point, and what a selection means.
enum TStagePart {
    spPicture = 0,
    spPathNode = 1,      ///< The index is a control point.
    spOffPathMarker = 2, ///< The index is a timed event.
    spPathMarker = 3,    ///< The index is a timed event.
    spPathCurve = 4,     ///< The index is a sample.
    spBackground = 5,
    spTimedEventsButton = 6,
    spUserEventsButton = 7,
    spPathButton = 8
};

inline bool IsMarker(TStagePart part)
{
    return part == spOffPathMarker || part == spPathMarker;
}

struct TItemHit {
    TStagePart Part = spPicture;
    int Index = 0;
    bool operator==(const TItemHit&) const = default;
};

/// One pass of a timed event, with the play time that its actions get.
struct TFiring {
    const TTimeActions* Event;
    TFixedTime Time;
};
using TFirings = std::vector<TFiring>;

enum TDrawMode { dmEditor = 0, dmPlay = 1, dmAlways = 2 };
enum TEventSearch { esBefore = -1, esAt = 0, esAfter = 1 };

/// One thing on a scene's stage: a graphic that travels along a motion path and carries events.
class TItemBase : public TBaseObject {
public:
    using TOwner = TScene;
    /// A RepeatCount.
    static constexpr int Endless = -1;

    /// SetGraphic or Load must follow.
    explicit TItemBase(TScene* owner);
    /// Leaves the scene and frees the actions aimed at the item.
    ~TItemBase() override;

    // Identity and records (ItemBase.cpp).

    QString ClassName() const override { return "TItemBase"; }
    QString ClassDesc() const override { return CurGraphic->ClassDesc(); }
    void Load(TTextStr& stream) override;
    void Save(TTextStr& stream, const QString& indent) override;

    /// Gives a new item its graphic, a place in the middle of the stage and the preferred path values.
    void SetGraphic(std::unique_ptr<TGfxItemBase> graphic);
    QString GetMediaName() const { return CurGraphic->GetMediaName(); }
    void SetName(const QString& name) { CurGraphic->SetName(name); }
    int GetWidth() const { return CurGraphic->GetWidth(); }
    int GetHeight() const { return CurGraphic->GetHeight(); }
    bool PtInItem(QPoint point) const { return CurGraphic->PtInItem(point); }
    bool EditMedia() { return CurGraphic->EditMedia(); }
    void AssignNumber();

    TScene* OwnerScene() const;
    /// The item whose event brings this one on stage; null for a placed item.
    TItemBase* GetAddingItem() const;
    /// Whether it takes a click, on any item up the chain of adding items, to bring this one on stage.
    bool IsUserAdded() const;

    // The path and the motion along it (ItemMotion.cpp).

    bool HasPath() const { return ControlPoints.size() > 1; }
    bool IsPlayedOnce() const { return PathType == adtPath && RepeatCount != Endless; }
    /// Samples and measures the path anew; due after every change of the control points.
    void ComputeSamples();
    void ComputeLengths();
    /// Splits the segment of that handle in two.
    void InsertPathPoint(int handle);
    /// The caller resamples.
    void DeletePathPoint(int index) { ControlPoints.erase(ControlPoints.begin() + index); }
    /// The caller resamples.
    void SetPathPoint(int index, QPoint point) { ControlPoints.at(index) = point; }
    void MovePath(QPoint shift);
    /// Ends the path where the item stands.
    void TrimPath();

    // Path files and whole-path operations (ItemPaths.cpp). Those that change the path take their undo entry.

    /// Writes the path to a file that the user chooses; nothing for an item without control points.
    void SavePath();
    /// Replaces the path by one from a file that the user chooses, moved to start where the item's path starts.
    /// False when no file was chosen. A damaged file throws and leaves the path as it was.
    bool LoadPath();
    void ReversePath();
    /// One straight segment from the first point to the last.
    void StraightenPath();

    /// Resets the play state. `fromStart` is false in the editor, which shows a selected click-added item.
    void Rewind(bool fromStart);
    void MoveToTime(int tick);
    void StopPlayback();
    /// The last tick at which the editor lets an event lie.
    int GetEndTime() const;

    // Events (ItemEvents.cpp).

    /// With `fire`, runs the events passed since the previous tick; without, replays all up to the tick.
    void FireTimeActions(int tick, bool fire);
    /// What FireTimeActions would run, in its order. Each firing's time is the tick at which play fires it.
    TFirings DueEvents(int tick, bool fire) const;
    void FireUserEvents(int tick);
    void PlayActions(const TActionList& actions, TFixedTime time, bool fire);
    TActionList& GetUserEvents() const { return CurGraphic->UserEvents; }
    /// The actions of each timed event and of each graphic.
    std::vector<TActionList*> ActionLists() const;
    void LinkActions();
    /// The sum of the times of the events that bring the item on stage, back to a placed or click-added item.
    TFixedTime GetStartDelay() const;

    /// Behind the events of the same time.
    TTimeActions* InsertTimeAction(std::unique_ptr<TTimeActions> event);
    TTimeActions* FindTimeAction(int tick, TEventSearch search) const;
    /// For a path that cycles, first reduces the tick to one of the first cycle.
    TTimeActions* FindTimeActionAt(int& tick) const;
    bool HasTimeClash(const TTimeActions* event) const;
    /// Opens the dialog for the event of a marker (an index) or at a tick, which `addNew` makes when there is none.
    /// True when it was cancelled.
    bool EditTimeAction(TStagePart part, int indexOrTick, bool addNew);
    /// Moves the event to the nearby sample that is closest to the pointer, and the editor's frame with it.
    void DragTimeAction(TTimeActions& event, TStagePart part, QPoint pointer);
    /// The tick at which the item, now at `tick`, passes that sample in its current cycle.
    int SampleToTime(int tick, int sample) const;
    /// Keeps every event at its place on the path after a change of speed.
    void ScaleTimeActions(int oldSpeed, int newSpeed);
    /// Sorts the events, drops those without actions (but the selected one) and merges those of one time.
    /// The selection follows its event into a merge. True when anything changed.
    bool NormalizeTimeActions();

    // Drawing and hit testing (ItemDrawing.cpp).

    /// Nothing when the item is not drawn in that mode.
    std::optional<TDrawingStyle> DrawingStyle(TDrawMode mode) const;
    void Draw(QPainter& canvas, TDrawMode mode) const;
    void DrawSelection(QPainter& canvas);
    void DrawPath(QPainter& canvas) const;
    void DrawButtons(QPainter& canvas, TStagePart highlight = spPicture) const;
    /// Places the side buttons and the event markers.
    void LayoutTimeActions();
    TRect GetBoundsRect() const;
    TRect GetButtonsRect() const;
    TRect GetPathEndRect() const;
    /// spPicture when no side button is there.
    TStagePart ButtonAt(QPoint point) const;
    /// With `full` the selection marks count too, else only the picture.
    std::optional<TItemHit> HitTest(bool full, QPoint point) const;

    // Stored.
    QString Name;
    /// A single point for an item without a path.
    TPointList ControlPoints;
    /// Endless, or the number of cycles after the first.
    int RepeatCount = 0;
    TAnimDirType PathType = adtPath;
    /// Pixels per tick.
    int Speed = 0;
    /// Ticks of standstill at the end of each cycle.
    int Pause = 0;
    /// Sorted by time.
    TBaseObjectCont<TTimeActions> TimedEvents{this};
    /// In practice one.
    TBaseObjectCont<TGfxItemBase> Graphics{this};
    TGfxItemBase* CurGraphic = nullptr;
    /// The place in the scene as it was read.
    int Layer = 0;

    // Links.
    /// The show, hide, freeze and resume actions aimed at the item.
    std::vector<TActionBase*> BackLinks;
    /// The action that owns the item and brings it on stage; null for an item placed in the scene.
    TActionAddItem* AddAction = nullptr;
    /// AddAction is a user event.
    bool UserAdded = false;

    // Derived from the path; distances are in sub-pixels.
    TPointList Samples;
    /// From the first sample to each.
    std::vector<qint64> Lengths;
    qint64 PathLength = 0;
    /// The path and the pause.
    qint64 CycleLength = 0;
    qint64 Step = 0;
    int CycleTicks = 0;
    /// Events from this time on fire by plain time instead of by their place on the path.
    int EventHorizon = 0;

    // Play state.
    /// The tick at which the item's own time begins.
    int Start = 0;
    int SavedStart = 0;
    int Cycle = 0;
    bool Forward = false;
    int CurSample = 0;
    /// Where the hot spot is.
    QPoint Position;
    /// Added to every position taken from the path.
    QPoint Offset;
    bool OnStage = false;
    bool Visible = false;
    bool VisibleWhenFired = false;
    /// The repeat count is used up.
    bool Stopped = false;
    bool Frozen = false;
    int FreezeTick = 0;
    int FreezeShift = 0;

    // Geometry set by the graphic.
    QPoint HotSpot;
    int LeftOverhang = 0;
    int ExtraWidth = 0;

    // Editor state.
    /// Tells items of one kind and medium apart in lists.
    int DisplayNumber = 0;
    /// It was visible when play stopped; holds until the editor's frame changes.
    bool ShownAtFrame = false;
    QPoint ButtonShift;
    int OffPathCount = 0;
    /// The path was closed by appending two points; LoopEnd is where it ended before.
    bool LoopClosed = false;
    QPoint LoopEnd;

private:
    struct TPathPlace {
        int Sample;
        QPoint Point;
    };

    void SavePlayerRecord(TTextStr& stream) const;
    /// False without a path, and for one of no length or no speed.
    bool Travels() const { return !Lengths.empty() && Step > 0 && CycleLength > 0; }
    bool RunsForward(qint64 cycle) const { return PathType != adtReturn || cycle % 2 == 0; }
    int LastSample() const { return static_cast<int>(Samples.size()) - 1; }
    TPathPlace PlaceFromStart(qint64 distance) const;
    TPathPlace PlaceFromEnd(qint64 distance) const;
    /// Selected, or added by a click on the selected item.
    bool IsSelectedOrAddedBySelected() const;
    // Each adds the firings whose ticks after Start lie from `from` to `to`, in play order.
    void AddPathEvents(TFirings& due, int from, int to) const;
    /// One pass, from the tick at which it begins to the one at which the next begins.
    void AddPassEvents(TFirings& due, qint64 cycle, qint64 begin, qint64 end, int from, int to) const;
    void AddPlainTimeEvents(TFirings& due, int from, int to) const;
    qint64 CycleAt(qint64 ticks) const;
    /// The first tick after Start that shows the cycle.
    qint64 CycleStartTick(qint64 cycle) const;
    bool SortTimeActions();
};

/// A new item of the scene with a new graphic of that class; it is not placed yet.
template <class TGraphic>
std::unique_ptr<TItemBase> NewItem(TScene* scene)
{
    auto item = std::make_unique<TItemBase>(scene);
    item->SetGraphic(std::make_unique<TGraphic>(item.get()));
    return item;
}
