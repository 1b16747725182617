#include "platform/ui/form_activation.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace ft {

bool FormActivation::activationChanged(const QWidget& window) {
    if (!window.isActiveWindow()) {
        // The window that takes over is already the active one here.
        const QWidget* now = QApplication::activeWindow();
        leftForOwnWindow_ = now && now != &window && !qobject_cast<const QDialog*>(now) &&
                            !ownWindows_.contains(now->objectName());
        return false;
    }
    const bool run = leftForOwnWindow_;
    leftForOwnWindow_ = false;
    return run;
}

}  // namespace ft
