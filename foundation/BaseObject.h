#pragma once

#include "foundation/TextStr.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

/// The root of the objects that have an identity: others point at them, so they are never copied.
class TDebugObject {
public:
    TDebugObject() = default;
    TDebugObject(const TDebugObject&) = delete;
    TDebugObject& operator=(const TDebugObject&) = delete;
    virtual ~TDebugObject() = default;
};

/// An object that writes itself to a stream, class name first, and is made again from that name.
class TBaseObject : public TDebugObject {
public:
    /// The class that the constructor takes as its owner; subclasses that rely on their owner narrow it.
    using TOwner = TBaseObject;

    explicit TBaseObject(TBaseObject* owner = nullptr) : Owner(owner) {}

    virtual QString ClassName() const = 0;
    /// What the user calls this kind of object.
    virtual QString ClassDesc() const { return ClassName(); }
    /// Reads what Save wrote behind the class name.
    virtual void Load(TTextStr&) {}
    virtual void Save(TTextStr& stream, const QString& indent) { stream.WriteValue(indent, ClassName()); }

    /// Reads a class name and then an object of that class.
    /// Null, with nothing more read, when the name is not that of a registered T which can have this owner.
    template <class T = TBaseObject>
    static std::unique_ptr<T> LoadClass(TTextStr& stream, TBaseObject* owner)
    {
        std::unique_ptr<TBaseObject> object = CreateNamedClass(stream.ReadStringValue(), owner);
        if (!dynamic_cast<T*>(object.get()))
            return nullptr;
        object->LoadNested(stream);
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

    /// LoadClass for readers that cannot go on without the object: throws EDamagedData with that language text.
    template <class T>
    static std::unique_ptr<T> LoadRequired(TTextStr& stream, TBaseObject* owner,
                                           const char* errorKey = "Error.UnrecognizableItem")
    {
        std::unique_ptr<T> object = LoadClass<T>(stream, owner);
        if (!object)
            FailReading(errorKey);
        return object;
    }

    /// Throws EDamagedData with that language text.
    [[noreturn]] static void FailReading(const char* errorKey);

    /// A back reference only.
    TBaseObject* Owner;

private:
    static std::unique_ptr<TBaseObject> CreateNamedClass(QString name, TBaseObject* owner);
    void LoadNested(TTextStr& stream);
};

/// The indent of an object's values.
inline QString Deeper(const QString& indent)
{
    return indent + "  ";
}

/// The classes that can be made by name.
class TClassRegistry {
public:
    /// Gives null for an owner that the class cannot have.
    using TFactory = std::unique_ptr<TBaseObject> (*)(TBaseObject* owner);

    template <class T>
    void Add(const QString& name)
    {
        Classes.emplace_back(name, [](TBaseObject* owner) -> std::unique_ptr<TBaseObject> {
            auto* fittingOwner = dynamic_cast<typename T::TOwner*>(owner);
            if (!fittingOwner && !std::is_same_v<typename T::TOwner, TBaseObject>)
                return nullptr;
            return std::make_unique<T>(fittingOwner);
        });
    }
    /// Null unless the name matches exactly.
    TFactory FindClass(const QString& name) const;
    void Clear() { Classes.clear(); }

private:
    std::vector<std::pair<QString, TFactory>> Classes;
};

inline TClassRegistry ClassRegistry;

/// A list that owns its objects. An object always leaves the list before it is freed, because destructors take
/// other objects out of their lists, and that can be this one.
template <class T>
class TBaseObjectCont {
public:
    explicit TBaseObjectCont(TBaseObject* owner = nullptr) : Owner(owner) {}
    TBaseObjectCont(const TBaseObjectCont&) = delete;
    TBaseObjectCont& operator=(const TBaseObjectCont&) = delete;
    ~TBaseObjectCont() { ClearItems(); }

    int Count() const { return static_cast<int>(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    T* operator[](int index) const { return Items.at(index).get(); }
    T* First() const { return Items.front().get(); }
    T* Last() const { return Items.back().get(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    /// -1 when the object is not in the list.
    int IndexOf(const T* object) const
    {
        const auto found = std::ranges::find(Items, object, &std::unique_ptr<T>::get);
        return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
    }

    T* Add(std::unique_ptr<T> object) { return Insert(Count(), std::move(object)); }
    T* Insert(int index, std::unique_ptr<T> object)
    {
        return Items.insert(Items.begin() + index, std::move(object))->get();
    }
    void Exchange(int a, int b) { std::swap(Items.at(a), Items.at(b)); }
    void SwapItems(TBaseObjectCont& other) { Items.swap(other.Items); }

    std::unique_ptr<T> Extract(int index)
    {
        std::unique_ptr<T> object = std::move(Items.at(index));
        Items.erase(Items.begin() + index);
        return object;
    }
    /// Frees the object when it is in the list.
    void Delete(const T* object)
    {
        if (const int index = IndexOf(object); index >= 0)
            Extract(index);
    }
    /// Frees from the first to the last.
    void ClearItems()
    {
        while (!IsEmpty())
            Extract(0);
    }

    /// Appends the stored objects; one of an unknown class leaves an empty element.
    void Load(TTextStr& stream, TBaseObject* owner)
    {
        for (int count = stream.ReadCount(); count > 0; --count)
            Add(TBaseObject::LoadClass<T>(stream, owner));
    }
    /// Appends the stored objects; one of an unknown class stops the reading with that language text.
    void LoadRequired(TTextStr& stream, TBaseObject* owner, const char* errorKey = "Error.UnrecognizableItem")
    {
        for (int count = stream.ReadCount(); count > 0; --count)
            Add(TBaseObject::LoadRequired<T>(stream, owner, errorKey));
    }
    /// Writes the count and the objects, leaving out empty elements.
    void Save(TTextStr& stream, const QString& indent) const
    {
        stream.WriteValue(indent, Count() - static_cast<int>(std::count(Items.begin(), Items.end(), nullptr)));
        for (const auto& object : Items) {
            if (object)
                object->Save(stream, indent);
        }
    }

    /// A back reference only.
    TBaseObject* Owner;

private:
    std::vector<std::unique_ptr<T>> Items;
};
