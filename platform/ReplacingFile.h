#pragma once

#include <QIODevice>

/// A file that takes its target's place only once it is complete. It is written under a name of its own beside the
/// target, "<target's name>.saving-<six letters>", locked while it is written, and renamed over the target by Commit.
/// A kill at any moment leaves the old target or the new one, and at most a file of that name that nobody holds.
/// Writes go straight to the system, so that each failure keeps the system's reason.
class TReplacingFile final : public QIODevice {
public:
    explicit TReplacingFile(const QString& target);
    ~TReplacingFile() override;

    /// Removes what dead saves of the target left, then creates the file. False when it cannot be created.
    bool Open();
    /// Puts the complete file in the target's place. False, leaving the target as it was, when that fails.
    bool Commit();

    /// The system's error number of the step that failed; 0 when none did.
    int Error() const { return ErrorNumber; }
    /// Whether the step failed for want of room: a full disk, a used-up quota, a file larger than the system allows.
    bool IsOutOfRoom() const;
    /// "Cannot write <target>: <the system's reason>".
    QString FailureText() const;

    /// Whether the name is that of such a file for a target of that name.
    static bool IsTemporaryName(const QString& name, const QString& targetName);
    /// Removes the files that saves of the target left when they died; those of saves that go on stay.
    static void RemoveLeftovers(const QString& target);

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail();
    void Discard();

    QString Target;
    QString TemporaryPath;
    int Handle = -1;
    int ErrorNumber = 0;
};
