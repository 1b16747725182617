#include "platform/ui/control_events.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/picture_box.h"

namespace ft {

namespace {

// One event of one control to one handler; a child of the control, so it goes with it.
class EventAdapter : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;
    EventAdapter(QWidget* control, QEvent::Type type, Handler handler)
        : QObject(control), type_(type), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && handler_(event)) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    Handler handler_;
};

constexpr int kEscapeKey = 27;

void pressOnKey(QWidget& window, QAbstractButton* button, int key) {
    if (!button) return;
    new EventAdapter(&window, QEvent::KeyPress, [button, key](QEvent* e) {
        if (keyAsciiOf(*static_cast<QKeyEvent*>(e)) != key) return false;
        if (!button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    });
}

}  // namespace

int keyAsciiOf(const QKeyEvent& e) {
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
    if (e.key() == Qt::Key_Escape) return kEscapeKey;
    const QString t = e.text();
    if (t.isEmpty()) return 0;
    return t.at(0).unicode();
}

void onClick(QWidget* control, std::function<void()> handler) {
    if (!control) return;
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(b, &QAbstractButton::clicked, b, [h = std::move(handler)] { h(); });
        return;
    }
    new EventAdapter(control, QEvent::MouseButtonRelease, [h = std::move(handler)](QEvent* e) {
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
        h();
        return true;
    });
}

void onMouseDown(QWidget* control, std::function<void(int button, int shift)> handler) {
    if (!control) return;
    new EventAdapter(control, QEvent::MouseButtonPress, [h = std::move(handler)](QEvent* e) {
        const auto* m = static_cast<QMouseEvent*>(e);
        h(mouseButtonCode(m->button()), shiftCode(m->modifiers()));
        return true;
    });
}

void onKeyPress(QWidget* control, std::function<bool(int keyAscii)> handler) {
    if (!control) return;
    new EventAdapter(control, QEvent::KeyPress, [h = std::move(handler)](QEvent* e) {
        const int key = keyAsciiOf(*static_cast<QKeyEvent*>(e));
        return key != 0 && h(key);
    });
}

void onKeyDown(QWidget* control, std::function<void()> handler) {
    if (!control) return;
    new EventAdapter(control, QEvent::KeyPress, [h = std::move(handler)](QEvent* e) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            h();
            return true;
        }
    });
}

void onLostFocus(QWidget* control, std::function<void()> handler) {
    if (!control) return;
    new EventAdapter(control, QEvent::FocusOut, [h = std::move(handler)](QEvent*) {
        h();
        return false;
    });
}

void onLeave(QWidget* control, std::function<void()> handler) {
    if (!control) return;
    new EventAdapter(control, QEvent::FocusOut, [h = std::move(handler)](QEvent* e) {
        switch (static_cast<QFocusEvent*>(e)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason: h(); return false;
        default: return false;
        }
    });
}

void pressOnEnter(QWidget& window, QAbstractButton* button) { pressOnKey(window, button, 13); }

void pressOnEscape(QWidget& window, QAbstractButton* button) { pressOnKey(window, button, kEscapeKey); }

}  // namespace ft
