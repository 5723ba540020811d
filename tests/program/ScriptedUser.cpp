/*
 * Stands in for a user inside the running program. Qt loads the plugin, whose object filters the
 * events of the whole application and hands each top-level window that is shown to Meet. Meet
 * writes to standard output what the tests read there.
 */
#include <QApplication>
#include <QDialog>
#include <QGenericPlugin>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

/// Prints a line for each window that appears, accepts every message, and closes the main window when the
/// standard input ends. The splash, which takes no input, it leaves alone.
class TScriptedUser final : public QObject {
public:
    TScriptedUser() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        // Meet is queued, not called, so that the window has finished handling its show event; a
        // window destroyed before then cancels the call.
        if (event->type() == QEvent::Show && window && window->isWindow() &&
            !window->testAttribute(Qt::WA_DontShowOnScreen) && window->windowType() != Qt::SplashScreen)
            QTimer::singleShot(0, window, [window] { Meet(window); });
        return false;
    }

private:
    static void Meet(QWidget* window)
    {
        QString line = window->windowTitle();
        if (auto* message = qobject_cast<QDialog*>(window)) {
            line += ": ";
            // The reader takes one line for each window, so line breaks within a label must go.
            for (const QLabel* label : message->findChildren<QLabel*>())
                line += label->text().remove('\n');
            message->accept();
        } else {
            // Nothing is written to the input, so it becomes readable only at its end.
            auto* input = new QSocketNotifier(fileno(stdin), QSocketNotifier::Read, window);
            connect(input, &QSocketNotifier::activated, window, &QWidget::close);
        }
        std::puts(qUtf8Printable(line));
        // Output to a pipe is buffered, and without the flush the waiting test would not see the
        // line.
        std::fflush(stdout);
    }
};

class TScriptedUserPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ScriptedUser.json")

public:
    QObject* create(const QString&, const QString&) override { return new TScriptedUser; }
};

#include "ScriptedUser.moc"
