#include "platform/ui/guarded_application.h"

#include <QMessageBox>
#include <QtGlobal>
#include <exception>

namespace ft {

std::string internalErrorText(const std::string& what) {
    return "An internal error occurred: " + what +
           ". The command was not completed; your data are kept. Please save your work.";
}

bool deliverGuarded(const std::function<bool()>& deliver, const ErrorReport& report) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
    return false;
}

namespace {

void showCritical(const std::string& what) {
    qCritical("%s", what.c_str());
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                          QString::fromStdString(internalErrorText(what)));
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv, ErrorReport report)
    : QApplication(argc, argv), report_(report ? std::move(report) : ErrorReport(showCritical)) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // A report that itself opens a message box runs events again: an error met while
    // one is being shown is only logged, so errors cannot pile up boxes.
    return deliverGuarded([&] { return QApplication::notify(receiver, event); },
                          [this](const std::string& what) {
                              if (reporting_) {
                                  qCritical("%s", what.c_str());
                                  return;
                              }
                              reporting_ = true;
                              report_(what);
                              reporting_ = false;
                          });
}

}  // namespace ft
