// The peer of the start-up benchmark: a Qt program that shows one empty window, as the benchmark's plug-in sees it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
