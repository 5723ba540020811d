#pragma once

#include <QFile>
#include <QStringList>

#include <functional>

/// Which records the objects write and read.
enum TStreamMode {
    smProject = 0,
    smExport = 1, ///< The browser-side player's flat records; never read back.
    smCopy = 2    ///< The project layout without events.
};

/// The stream through which objects read and write themselves, one value per line.
class TTextStr {
public:
    virtual ~TTextStr() = default;

    virtual void OpenRead() = 0;
    virtual void OpenWrite() = 0;

    void WriteValue(const QString& indent, const QString& value) { WriteLn(indent, value); }
    void WriteValue(const QString& indent, const char* value) { WriteLn(indent, value); }
    void WriteValue(const QString& indent, char value) { WriteLn(indent, QChar(value)); }
    void WriteValue(const QString& indent, bool value) { WriteLn(indent, value ? "1" : "0"); }
    void WriteValue(const QString& indent, int value) { WriteLn(indent, QString::number(value)); }
    /// Only for the export, which is written to memory.
    void WriteValue(const QString& indent, double value) { WriteLn(indent, QString::number(value, 'g', 15)); }
    /// Writes a string so that ReadStringValue gives it back, whatever it begins with.
    void WriteStringValue(const QString& indent, const QString& value);

    /// Empty at the end of the stream.
    QString ReadLn();
    virtual int ReadInteger() = 0;
    virtual bool ReadBoolean() = 0;
    /// The next line without its indentation and without enclosing apostrophes.
    virtual QString ReadStringValue() = 0;
    /// The number of entries that follow. Throws EDamagedData when the stream is too short for them.
    int ReadCount();

    TStreamMode Mode = smProject;
    /// A card of the older layout is being read.
    bool OldFormat = false;
    /// How many objects are being read, one inside the other.
    int Nesting = 0;
    /// Called for every line read, so that a long read can show that it goes on.
    std::function<void()> OnRead;

    QStringList Lines;
    qsizetype ReadIndex = 0;

protected:
    virtual void WriteLn(const QString& indent, const QString& text) = 0;
};

/// Indented lines in a text file. Failures throw EInOutError.
class TTextStrFile final : public TTextStr {
public:
    explicit TTextStrFile(const QString& fileName) : File(fileName) {}

    void OpenRead() override;
    void OpenWrite() override;
    /// Ends writing. The destructor does too, but cannot report that the last lines did not fit.
    void Close();

    /// Skips empty lines; 0 at the end of the file.
    int ReadInteger() override;
    bool ReadBoolean() override;
    QString ReadStringValue() override;

private:
    void WriteLn(const QString& indent, const QString& text) override;

    QFile File;
};

/// Bare values in `Lines`: copies, undo snapshots and the export's parameter text.
class TTextStrMem final : public TTextStr {
public:
    explicit TTextStrMem(TStreamMode mode = smProject) { Mode = mode; }

    void OpenRead() override { ReadIndex = 0; }
    void OpenWrite() override { Lines.clear(); }

    /// Throws EConvertError for anything but a number, also at the end.
    int ReadInteger() override;
    bool ReadBoolean() override { return ReadInteger() != 0; }
    QString ReadStringValue() override;

private:
    void WriteLn(const QString&, const QString& text) override { Lines.append(text); }
};

/// Throws EConvertError.
int StrToInt(const QString& text);
