#pragma once
// Qt's own message boxes in a window test, the other services staying the scripted
// ones: a real box is a window of its own that takes the activation from the window
// that opened it and gives it back when it is closed, which the scripted box never does.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/message_box_service.h"
#include "platform/ui/services.h"
#include "tests/support/program_env.h"

namespace ft::testing_support {

// Answers the next modal window (a real message box or file dialog) once it is up:
// the code under test opens it with exec() after this call.
inline void whenModalIsUp(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Keeps the text of the next real message box in shown and answers it with OK (any
// other modal window is cancelled).
inline void okTheNextMessage(QString& shown) {
    whenModalIsUp([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return static_cast<void>(qobject_cast<QDialog*>(modal)->reject());
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// A program context over the environment's state and window registry whose message
// boxes are Qt's own; a test registers the windows it drives in ctx.
struct RealMessageBoxes {
    explicit RealMessageBoxes(ProgramEnv& env)
        : services{messages,
                   env.services.fileDialog,
                   env.services.clipboard,
                   env.services.printSetup,
                   env.services.waitCursor,
                   env.services.web},
          ctx{*env.state, services, env.windows} {}
    QtMessageBoxService messages{nullptr, "SARVEL"};
    Services services;
    SarvelContext ctx;
};

}  // namespace ft::testing_support
