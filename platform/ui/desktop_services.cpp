#include "platform/ui/desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>

namespace ft {

void QtClipboardService::clear() { QApplication::clipboard()->clear(); }

void QtClipboardService::setText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtClipboardService::text() const { return QApplication::clipboard()->text().toStdString(); }

void QtWaitCursorService::begin() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtWaitCursorService::end() { QApplication::restoreOverrideCursor(); }

bool QtWebService::openUrl(const std::string& address) {
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

}  // namespace ft
