/*
 * Shares loaded pictures by name and counts their uses. The Use functions pick a name and a
 * loader, AddRef runs the loader only on a miss, and the TPooledBitmap handed out calls Release
 * from its deleter, so one AddRef is matched by one Release. Items owns the entries while the two
 * hashes hold plain pointers to them, so all three must change together.
 */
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
        // Loading comes before the entry enters the list and the indexes, so a loader that throws
        // leaves the pool as it was.
        load(created->Obj);
        // The vector holds pointers, so an entry keeps its address when the vector grows; the
        // hashes and the pictures handed out rely on that.
        entry = Items.emplace_back(std::move(created)).get();
        ByName.insert(entry->Name, entry);
        ByObject.insert(&entry->Obj, entry);
    }
    ++entry->RefCount;
    return &entry->Obj;
}

void TContainer::Release(const TMaskedBitmap* object)
{
    TRefItem* entry = FindByObject(object);
    // The count goes down even while Keep is set; such an entry waits at zero until SetKeep(false)
    // sweeps it out.
    if (!entry || --entry->RefCount > 0 || Keep)
        return;
    // The indexes go first, because the name is read from the entry that the erase below destroys.
    ByName.remove(entry->Name);
    ByObject.remove(object);
    // The last picture taken is usually the first given back.
    const auto found =
        std::find_if(Items.rbegin(), Items.rend(), [&](const auto& item) { return item.get() == entry; });
    // The base of a reverse iterator lies one past its element: with three items and the last one
    // found, base() is the end, and only the base of the next is item 2.
    Items.erase(std::next(found).base());
}

const TMaskedBitmap* TContainer::GetObject(const QString& name) const
{
    const TRefItem* entry = FindByName(name);
    return entry ? &entry->Obj : nullptr;
}

TRefItem* TContainer::FindByName(const QString& name) const
{
    return ByName.value(name);
}

TRefItem* TContainer::FindByObject(const TMaskedBitmap* object) const
{
    return ByObject.value(object);
}

void TContainer::SetKeep(bool keep)
{
    Keep = keep;
    // Sweeps only when Keep has just been cleared; with it set, FreeUnused returns at once.
    FreeUnused();
}

void TContainer::FreeUnused()
{
    if (Keep)
        return;
    std::erase_if(Items, [this](const auto& entry) {
        if (entry->RefCount > 0)
            return false;
        ByName.remove(entry->Name);
        ByObject.remove(&entry->Obj);
        return true;
    });
}

TPooledBitmap UseLibraryPicture(const QString& name)
{
    // The name may come from a card, which has no business with files outside its own folder.
    if (IsAbsolutePath(name) || name.contains(".."))
        return UseDummyBitmap();
    return TPooledBitmap(ImagePool.AddRef(name, [&](TMaskedBitmap& picture) { picture.LoadMedium(name); }));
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
