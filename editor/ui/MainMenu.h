#pragma once

#include <QMenuBar>

#include <functional>

class TOpenCard;
class TPlayback;

/// The main window's menu bar.
class TMainMenu final : public QMenuBar {
public:
    TMainMenu(TOpenCard& card, TPlayback& playback, QWidget* parent);

    /// Enables what can be done now.
    void Refresh();

    /// File/Import Media, which the magazines' window runs.
    std::function<void()> ImportMedia;

private:
    using TCommand = std::function<void()>;
    using TCondition = std::function<bool()>;

    static QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption);
    QAction* AddEntry(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                      TCommand command, TCondition enabled = {});
    void BuildEditMenu();
    void BuildControlsMenu();
    void BuildItemMenu();
    void FillGotoScene(QMenu* menu);
    void NewScene(bool duplicate);

    TOpenCard& Card;
    TPlayback& Playback;
    std::vector<std::pair<QAction*, TCondition>> Conditions;
};
