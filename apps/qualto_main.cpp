#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("QUALTO");
    QMainWindow window;
    window.setObjectName("frmQTO");
    window.setWindowTitle("QUALTO");
    window.resize(800, 600);
    window.show();
    // --quit-after-start lets the smoke test check a clean start and exit.
    if (app.arguments().contains("--quit-after-start")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
