#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "platform/ui/guarded_application.h"

int main(int argc, char* argv[]) {
    ft::GuardedApplication app(argc, argv);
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
