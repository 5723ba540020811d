#pragma once

#include "document/ActionBase.h"

#include <QPoint>

/// A timed event: a point in an item's own time, usually on its path, at which a list of actions runs.
class TTimeActions : public TBaseObject {
public:
    using TOwner = TItemBase;
    static constexpr int OffPath = -1;

    explicit TTimeActions(TItemBase* owner);
    ~TTimeActions() override;

    QString ClassName() const override { return "TTimeActions"; }
    void Load(TTextStr& stream) override;
    void Save(TTextStr& stream, const QString& indent) override;

    /// Runs the actions as happening at that play time.
    void Fire(TFixedTime time, bool fire) const;

    TItemBase* OwnerItem() const;
    /// The whole tick of Time.
    int Tick() const { return static_cast<int>(static_cast<quint32>(Time) >> 16); }

    /// 16.16 ticks after the item's start.
    int Time = 0;
    TActionList FActions{this};

    // Where the editor shows the event; not stored.
    QPoint Marker;
    int SampleIndex = OffPath;
    qint64 Distance = 0;
};
