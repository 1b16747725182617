#include "platform/ui/code_page_guard.h"

#include <QApplication>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>

#include "platform/core/message.h"
#include "platform/core/windows1252.h"

namespace ft {

namespace {

constexpr const char* kGuarded = "ftCodePageGuarded";
constexpr const char* kAccepted = "ftCodePageAccepted";  // the last text the files can hold

}  // namespace

CodePageGuard::CodePageGuard(QWidget& window, MessageBoxService& messages)
    : QObject(&window), window_(&window), messages_(messages) {
    qApp->installEventFilter(this);
}

bool CodePageGuard::eventFilter(QObject* watched, QEvent* /*event*/) {
    // A box is guarded on the first event it gets, which comes before any user edit.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && window_ && !box->property(kGuarded).toBool() && window_->isAncestorOf(box)) guard(*box);
    return false;
}

void CodePageGuard::guard(QLineEdit& box) {
    box.setProperty(kGuarded, true);
    box.setProperty(kAccepted, box.text());
    QObject::connect(&box, &QLineEdit::textChanged, &box, [b = &box](const QString& text) {
        if (fitsWindows1252(text.toStdString())) b->setProperty(kAccepted, text);
    });
    // textEdited comes after textChanged, for the user's edits only.
    QObject::connect(&box, &QLineEdit::textEdited, this, [this, b = &box](const QString& text) {
        const auto refused = firstCharacterOutsideWindows1252(text.toStdString());
        if (!refused) return;
        const int cursor = b->cursorPosition();
        const QString kept = b->property(kAccepted).toString();
        b->setText(kept);
        const int added = static_cast<int>(text.size() - kept.size());
        b->setCursorPosition(std::clamp(cursor - added, 0, static_cast<int>(kept.size())));
        messages_.show(exclamation(unstorableCharacterMessage(*refused)));
    });
}

}  // namespace ft
