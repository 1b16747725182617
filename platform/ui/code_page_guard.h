#pragma once
// The files hold only the characters of their single-byte code page, so every text box
// of a window refuses a typed, pasted or dropped character outside it, with a message,
// and keeps the text it had: a save then never changes what the user sees.
#include <QObject>
#include <QPointer>

#include "platform/ui/message_box_service.h"

class QLineEdit;
class QWidget;

namespace ft {

class CodePageGuard : public QObject {
public:
    // Guards every line edit of the window (editable combo boxes included), also those
    // made later; lives as long as the window.
    CodePageGuard(QWidget& window, MessageBoxService& messages);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guard(QLineEdit& box);
    QPointer<QWidget> window_;
    MessageBoxService& messages_;
};

}  // namespace ft
