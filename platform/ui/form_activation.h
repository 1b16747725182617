#pragma once
// When a window's activation step runs: each time the user comes back to it from
// another window of the program. Coming back from a message box or a file dialog that
// the window itself opened, from a report window of its own, or from another program,
// is no such return: what the user typed stays in the boxes.
#include <QString>
#include <QStringList>

class QWidget;

namespace ft {

class FormActivation {
public:
    // ownWindows: object names of the windows this one opens for itself (a report).
    explicit FormActivation(QStringList ownWindows = {}) : ownWindows_(std::move(ownWindows)) {}

    // From the window's changeEvent on an activation change: whether the activation
    // step is to run now.
    bool activationChanged(const QWidget& window);

private:
    QStringList ownWindows_;
    bool leftForOwnWindow_ = false;
};

}  // namespace ft
