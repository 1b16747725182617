/*
 * Implements CommandHost on the program's context. File dialogs go to the shared file-dialog
 * service, windows are found in the registry by name, and ending the program calls a callback that
 * setEndProgram can replace.
 */
#include "sarvel/main_window/ui/qt_command_host.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

namespace ft {

QtCommandHost::QtCommandHost(SarvelContext& ctx, std::function<void()> endProgram)
    : ctx_(ctx), end_(std::move(endProgram)) {}

std::optional<std::string> QtCommandHost::showFileDialog(const FileDialogRequest& request) {
    return ctx_.services.fileDialog.ask(request);
}

void QtCommandHost::showWindow(const std::string& name) {
    QWidget& w = ctx_.windows.window(name);
    // The window is shown, raised and activated, so a window that is already open comes to the
    // front.
    w.show();
    w.raise();
    w.activateWindow();
}

void QtCommandHost::unloadWindow(const std::string& name) {
    // The name is checked first, so an unregistered name throws out_of_range before unload is
    // reached.
    if (!ctx_.windows.isRegistered(name)) throw std::out_of_range("No window named '" + name + "' is registered");
    ctx_.windows.unload(name);
}

void QtCommandHost::endProgram() {
    // With no callback set, endProgram does nothing.
    if (end_) end_();
}

void quitProgram() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    QApplication::quit();
}

}  // namespace ft
