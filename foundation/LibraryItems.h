#pragma once

#include <QString>

#include <memory>
#include <vector>

/// A library medium on its way from a library window into a magazine.
class TLibItemBase {
public:
    TLibItemBase(QString name, QString path) : Name(std::move(name)), Path(std::move(path)) {}
    virtual ~TLibItemBase() = default;

    /// Writes the medium as a file of the card. False, and no file, when the library does not have it.
    /// Throws EInOutError.
    virtual bool SaveToFile(const QString& /*fileName*/) { return false; }

    QString Name; ///< Shown to the user.
    QString Path; ///< The media reference.
};

class TLibItemSound : public TLibItemBase {
public:
    using TLibItemBase::TLibItemBase;
    bool SaveToFile(const QString& fileName) override;
};

class TLibItemImage : public TLibItemBase {
public:
    using TLibItemBase::TLibItemBase;
    bool SaveToFile(const QString& fileName) override;
};

class TLibItemAnim : public TLibItemBase {
public:
    TLibItemAnim(QString name, QString path, int frames = 1);
    /// Also sets the frame size.
    bool SaveToFile(const QString& fileName) override;

    int Frames;
    int FrameWidth = 0;
    int FrameHeight = 0;
};

class TLibItemsCont : public std::vector<std::unique_ptr<TLibItemBase>> {
public:
    TLibItemBase* Find(const QString& name) const;
    bool Exists(const QString& name) const { return Find(name) != nullptr; }
    bool ExistsPath(const QString& path) const;
};
