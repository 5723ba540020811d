#pragma once

#include "foundation/MaskedBitmap.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

struct TRefItem : TBaseObject {
    QString ClassName() const override { return "TRefItem"; }

    int RefCount = 0;
    TMaskedBitmap Obj;
    QString Name;
};

/// Pictures shared by name: each is decoded once and freed with its last user.
class TContainer {
public:
    using TLoader = std::function<void(TMaskedBitmap&)>;

    /// One more use of the named picture; `load` fills it when it is not in the pool yet.
    const TMaskedBitmap* AddRef(const QString& name, const TLoader& load);
    /// Ends one use. Anything that is not in the pool is ignored.
    void Release(const TMaskedBitmap* object);

    const TMaskedBitmap* GetObject(const QString& name) const;
    TRefItem* FindByName(const QString& name) const;
    TRefItem* FindByObject(const TMaskedBitmap* object) const;

    /// While set, pictures without users stay, so that a card that is rebuilt finds them again.
    void SetKeep(bool keep);

private:
    void FreeUnused();

    std::vector<std::unique_ptr<TRefItem>> Items;
    // A card may hold thousands of pictures: both look-ups go through an index.
    QHash<QString, TRefItem*> ByName;
    QHash<const TMaskedBitmap*, TRefItem*> ByObject;
    bool Keep = false;
};

inline TContainer ImagePool;

/// Keeps the pool's pictures while a card is rebuilt.
struct TKeepPictures {
    TKeepPictures() { ImagePool.SetKeep(true); }
    TKeepPictures(const TKeepPictures&) = delete;
    TKeepPictures& operator=(const TKeepPictures&) = delete;
    ~TKeepPictures() { ImagePool.SetKeep(false); }
};

/// One use of a picture in ImagePool.
struct TPoolRelease {
    void operator()(const TMaskedBitmap* picture) const { ImagePool.Release(picture); }
};
using TPooledBitmap = std::unique_ptr<const TMaskedBitmap, TPoolRelease>;

/// The key of a card's picture file in the pool: pictures of one name in different magazines are different pictures.
QString PoolKey(const QString& folder, const QString& name);

// Each of these pools its picture, and loads it only when it is not there yet: a library picture under its
// reference, a card's picture under its PoolKey.
TPooledBitmap UseLibraryPicture(const QString& name);
TPooledBitmap UsePicture(const QString& folder, const QString& name);
TPooledBitmap UseStrip(const QString& folder, const QString& name, int frameCount);
/// What an item shows until it has a picture of its own.
TPooledBitmap UseDummyBitmap();
