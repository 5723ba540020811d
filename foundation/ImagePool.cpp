#include "foundation/ImagePool.h"

#include "foundation/Files.h"

#include <algorithm>

const TMaskedBitmap* TContainer::AddRef(const QString& name, const TLoader& load)
{
    TRefItem* entry = FindByName(name);
    if (!entry) {
        auto created = std::make_unique<TRefItem>();
        created->Name = name;
        created->Obj.Owner = created.get();
        load(created->Obj);
        entry = Items.emplace_back(std::move(created)).get();
    }
    ++entry->RefCount;
    return &entry->Obj;
}

void TContainer::Release(const TMaskedBitmap* object)
{
    if (TRefItem* entry = FindByObject(object); entry && --entry->RefCount <= 0)
        FreeUnused();
}

const TMaskedBitmap* TContainer::GetObject(const QString& name) const
{
    const TRefItem* entry = FindByName(name);
    return entry ? &entry->Obj : nullptr;
}

TRefItem* TContainer::FindByName(const QString& name) const
{
    const auto found = std::ranges::find(Items, name, &TRefItem::Name);
    return found == Items.end() ? nullptr : found->get();
}

TRefItem* TContainer::FindByObject(const TMaskedBitmap* object) const
{
    const auto found = std::ranges::find(Items, object, [](const auto& entry) { return &entry->Obj; });
    return found == Items.end() ? nullptr : found->get();
}

void TContainer::SetKeep(bool keep)
{
    Keep = keep;
    FreeUnused();
}

void TContainer::FreeUnused()
{
    if (!Keep)
        std::erase_if(Items, [](const auto& entry) { return entry->RefCount <= 0; });
}

TPooledBitmap UseLibraryPicture(const QString& name)
{
    // The name may come from a card, which has no business with files outside its own folder.
    if (IsAbsolutePath(name) || name.contains(".."))
        return UseDummyBitmap();
    return TPooledBitmap(ImagePool.AddRef(name, [&](TMaskedBitmap& picture) { picture.LoadImage(name); }));
}

QString PoolKey(const QString& folder, const QString& name)
{
    return FileInFolder(folder, name + ".bmp");
}

TPooledBitmap UsePicture(const QString& folder, const QString& name)
{
    const QString file = PoolKey(folder, name);
    return TPooledBitmap(ImagePool.AddRef(file, [&](TMaskedBitmap& picture) { picture.LoadImage(file); }));
}

TPooledBitmap UseStrip(const QString& folder, const QString& name, int frameCount)
{
    return TPooledBitmap(ImagePool.AddRef(PoolKey(folder, name),
                                          [&](TMaskedBitmap& strip) { strip.LoadStrip(folder, name, frameCount); }));
}

TPooledBitmap UseDummyBitmap()
{
    return TPooledBitmap(ImagePool.AddRef("DummyBmp", &TMaskedBitmap::LoadPlaceholder));
}
