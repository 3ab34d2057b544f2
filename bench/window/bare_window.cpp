// The floor for the start-up and memory figures of bench/compare_startup.sh:
// a Qt Widgets program that shows one fixed-size empty window and does
// nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    window.setFixedSize(640, 476);
    window.show();
    return app.exec();
}
