#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("SARVEL");
    QMainWindow window;
    window.setObjectName("frmMain");
    window.setWindowTitle("SARVEL");
    window.resize(800, 600);
    window.show();
    // --quit-after-start lets the smoke test check a clean start and exit.
    if (app.arguments().contains("--quit-after-start")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
