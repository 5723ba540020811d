#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

/// One registry hive, kept in a text file of the REGEDIT4 form.
///
/// Keys are paths below the hive's root, such as "\SOFTWARE\Maker\Product\"; the backslashes at either end are
/// optional. Key and value names compare without regard to letter case and keep their spelling.
class TRegistry {
public:
    enum TRoot { LocalMachine, CurrentUser };

    explicit TRegistry(TRoot root);

    /// Adds the file's keys of this root. A missing file, and lines that make no sense, add nothing.
    void LoadFromFile(const QString& path);
    /// Replaces the file in one step, making its folder when needed.
    bool SaveToFile(const QString& path) const;

    bool KeyExists(const QString& key) const;
    void CreateKey(const QString& key);
    /// The direct subkeys, sorted without regard to letter case.
    QStringList GetKeyNames(const QString& key) const;
    /// The values, in stored order.
    QStringList GetValueNames(const QString& key) const;

    /// Nothing when the value is absent or of another type.
    std::optional<int32_t> ReadInteger(const QString& key, const QString& name) const;
    std::optional<QString> ReadString(const QString& key, const QString& name) const;

    void WriteInteger(const QString& key, const QString& name, int32_t value);
    void WriteString(const QString& key, const QString& name, const QString& value);

private:
    struct TValue {
        QString Name;
        QString Data; ///< As it stands behind the "=", so that types we do not read survive a rewrite.
    };
    struct TKey {
        QStringList Path;
        std::vector<TValue> Values;
    };

    const TKey* FindKey(const QString& key) const;
    TKey& OpenKey(const QString& key);
    QString ReadData(const QString& key, const QString& name) const;
    void WriteData(const QString& key, const QString& name, const QString& data);
    /// Sets the value of that name, in any letter case, or adds it.
    static void SetValue(std::vector<TValue>& values, const QString& name, const QString& data);

    QString RootName;
    std::vector<TKey> Keys;
};
