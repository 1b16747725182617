#pragma once
// The programs' application object. An exception thrown by an event handler (a control
// name a procedure does not know, memory running out) would otherwise end the program
// with the user's unsaved sample; here it is reported and the event loop goes on.
// Tests let such exceptions through, so there they stay errors.
#include <QApplication>
#include <functional>
#include <string>

namespace ft {

using ErrorReport = std::function<void(const std::string& what)>;

// Delivers an event; an exception from it is handed to report and the event counts as
// not handled.
bool deliverGuarded(const std::function<bool()>& deliver, const ErrorReport& report);

// The text the user is shown for an exception's what().
std::string internalErrorText(const std::string& what);

class GuardedApplication : public QApplication {
public:
    // report: how the error is shown; by default a critical message box.
    GuardedApplication(int& argc, char** argv, ErrorReport report = {});

    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorReport report_;
    bool reporting_ = false;
};

}  // namespace ft
