#include <QApplication>
#include <QTimer>
#include <memory>

#include "qualto/windows/ui/qto_context.h"
#include "platform/ui/guarded_application.h"

int main(int argc, char* argv[]) {
    ft::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("QUALTO");

    // The program-wide state lives as long as the program; it is large, so not on the stack.
    auto state = std::make_unique<ft::qto::QtoData>();
    ft::QtServices qt("QUALTO");
    ft::WindowRegistry windows;
    ft::qto::QtoContext ctx{*state, qt.services, windows, [] { QCoreApplication::quit(); }};
    ft::qto::registerQualtoWindows(ctx);
    ft::qto::startQualto(ctx, QCoreApplication::applicationDirPath().toStdString());
    qt.setDialogParent(&windows.window("frmQTO"));

    // --quit-after-start lets the smoke test check a clean start and exit.
    if (app.arguments().contains("--quit-after-start")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
