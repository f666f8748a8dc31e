// The yardstick of startup_timing: the least a Qt Widgets program with a
// main window, a menu bar and a table pays until its window is on screen.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
    window.setCentralWidget(new QTableWidget(20, 2));
    window.show();
    return QApplication::exec();
}
