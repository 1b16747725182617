// The main window as the port of the module procedures: its controls, its menu items
// and the controls of other windows, by name.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "main_window/ui/frm_main.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {
// Dynamic property on a label that holds its caption exactly as given, before line breaks are
// converted for display.
constexpr const char* kCaptionProperty = "ftCaption";
}  // namespace


namespace {

// Converts a std::string to a QString, reading the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Dynamic property recording the Enabled state last set on a menu action, read back when the
// action is hidden.
constexpr const char* kEnabledProperty = "ftEnabled";

}  // namespace

// Looks in the design-table map first, then searches all descendants by object name; returns null
// if neither finds the name.
QWidget* FrmMainWindow::control(const std::string& name) const {
    const auto it = controls_.find(name);
    if (it != controls_.end()) return it->second;
    // Elements made at run time (grain numbers of the radial plot, ...).
    return findChild<QWidget*>(q(name));
}

// qobject_cast yields null both for a missing name and for a control of another type.
PictureBox* FrmMainWindow::pictureBox(const std::string& name) const { return qobject_cast<PictureBox*>(control(name)); }

QLabel* FrmMainWindow::label(const std::string& name) const { return qobject_cast<QLabel*>(control(name)); }

// Resolves a name to an object. "frmMain.x" recurses on x. For another window, an unregistered
// name gives null; otherwise that window's descendants are searched. Plain names are tried in this
// order: the window itself, design controls, menu items, run-time children, then registered
// windows, so an earlier match hides a later one.
QObject* FrmMainWindow::object(const std::string& name) const {
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
        const std::string window = name.substr(0, dot);
        const std::string child = name.substr(dot + 1);
        if (window == "frmMain") return object(child);
        // Referring to a control of a window that is not open loads that window hidden.
        if (!ctx_.windows.isRegistered(window)) return nullptr;
        return ctx_.windows.window(window).findChild<QObject*>(q(child));
    }
    if (name == "frmMain") return const_cast<FrmMainWindow*>(this);
    if (const auto it = controls_.find(name); it != controls_.end()) return it->second;
    // A menu by its name is its entry in the menu bar or in its parent menu.
    if (QAction* a = menuItem(name)) return a;
    if (QWidget* w = control(name)) return w;
    if (ctx_.windows.isRegistered(name)) return &ctx_.windows.window(name);
    return nullptr;
}

MsgAnswer FrmMainWindow::message(const MessageRequest& request) { return ctx_.services.messages.show(request); }

void FrmMainWindow::beep() { ctx_.services.messages.beep(); }

// A top-level widget is tested first because it is also a QWidget, and gets its title set. A name
// that resolves to nothing has its caption stored in unbuilt_; an object of any other type is
// ignored.
void FrmMainWindow::setCaption(const std::string& name, const std::string& text) {
    QObject* o = object(name);
    const QString t = q(text);
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) w->setWindowTitle(t);
    else if (auto* l = qobject_cast<QLabel*>(o)) {
        // The caption is kept as given (printing reads it back); a CR shows as a line break.
        l->setProperty(kCaptionProperty, t);
        QString shown = t;
        // CRLF must become a line break before lone CRs are converted; otherwise each CRLF would
        // produce two breaks. For example, "a\r\nb\rc" shows as "a\nb\nc".
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        l->setText(shown);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(t);
    else if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(o)) p->setPlainText(t);
    else if (auto* a = qobject_cast<QAction*>(o)) a->setText(t);
    else if (!o) unbuilt_[name].caption = text;
}

// Mirrors setCaption's type order. A label without the stored property returns its displayed text;
// an unknown name returns its remembered caption or an empty string.
std::string FrmMainWindow::caption(const std::string& name) const {
    QObject* o = object(name);
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return w->windowTitle().toStdString();
    if (auto* l = qobject_cast<QLabel*>(o)) {
        const QVariant kept = l->property(kCaptionProperty);
        return (kept.isValid() ? kept.toString() : l->text()).toStdString();
    }
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text().toStdString();
    if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return p->toPlainText().toStdString();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text().toStdString();
    const auto it = unbuilt_.find(name);
    return it == unbuilt_.end() ? std::string() : it->second.caption;
}

// The action's own Enabled is stored as a property as well, because Qt's reported state changes
// while the action is hidden.
void FrmMainWindow::setEnabled(const std::string& name, bool enabled) {
    QObject* o = object(name);
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setEnabled(enabled);
        a->setProperty(kEnabledProperty, enabled);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        w->setEnabled(enabled);
    } else if (!o) {
        unbuilt_[name].enabled = enabled;
    }
}

// A hidden action reports its stored Enabled, or true if none was ever set. WA_ForceDisabled is
// set only by an explicit disable, so a widget inside a disabled container still reports its own
// state.
bool FrmMainWindow::isEnabled(const std::string& name) const {
    QObject* o = object(name);
    if (auto* a = qobject_cast<QAction*>(o)) {
        // Qt disables a hidden item; the item's own Enabled is kept beside it.
        if (a->isVisible()) return a->isEnabled();
        const QVariant own = a->property(kEnabledProperty);
        return !own.isValid() || own.toBool();
    }
    // A control's own Enabled, whatever its container's.
    if (auto* w = qobject_cast<QWidget*>(o)) return !w->testAttribute(Qt::WA_ForceDisabled);
    const auto it = unbuilt_.find(name);
    return it == unbuilt_.end() || it->second.enabled;
}

// A window made visible is also raised and activated, so it comes to the front.
void FrmMainWindow::setVisible(const std::string& name, bool visible) {
    QObject* o = object(name);
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setVisible(visible);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        w->setVisible(visible);
        if (visible && w->isWindow()) {
            w->raise();
            w->activateWindow();
        }
    } else if (!o) {
        unbuilt_[name].visible = visible;
    }
}

// A name that matches no widget is ignored and not remembered in unbuilt_, unlike captions and
// states.
void FrmMainWindow::setFontStyle(const std::string& name, bool bold, bool underline) {
    if (auto* w = qobject_cast<QWidget*>(object(name))) {
        QFont f = w->font();
        f.setBold(bold);
        f.setUnderline(underline);
        w->setFont(f);
    }
}

void FrmMainWindow::setFontSize(const std::string& name, double points) {
    if (auto* w = qobject_cast<QWidget*>(object(name))) {
        QFont f = w->font();
        f.setPointSizeF(points);
        w->setFont(f);
    }
}

void FrmMainWindow::repaint() { QMainWindow::repaint(); }

// Clears only picture boxes; any other name does nothing.
void FrmMainWindow::cls(const std::string& name) {
    if (PictureBox* box = pictureBox(name)) box->cls();
}

// A window keeps its current width, converted to twips; any other control keeps its left, top and
// width.
void FrmMainWindow::setHeight(const std::string& name, int twips) {
    auto* w = qobject_cast<QWidget*>(object(name));
    if (!w) return;
    if (w->isWindow()) {
        resizeInTwips(w, screenPixelsToTwips(w->width()), twips);
        return;
    }
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, r.left, r.top, r.width, twips);
}

// A window is moved in screen pixels converted from twips; any other control is placed within its
// parent.
void FrmMainWindow::setBounds(const std::string& name, int left, int top, int width, int height) {
    auto* w = qobject_cast<QWidget*>(object(name));
    if (!w) return;
    if (w->isWindow()) {
        w->move(twipsToScreenPixels(left), twipsToScreenPixels(top));
        resizeInTwips(w, width, height);
        return;
    }
    placeInTwips(w, left, top, width, height);
}

// Sets the user coordinate scale of a picture box; any other name does nothing.
void FrmMainWindow::setUserScale(const std::string& name, double left, double top, double width, double height) {
    if (PictureBox* box = pictureBox(name)) box->setScale({left, top, width, height});
}

Surface* FrmMainWindow::surface(const std::string& box) { return pictureBox(box); }

// Places a label inside a picture box by box coordinates; it does nothing if either the box or the
// label is missing.
void FrmMainWindow::placeInBox(const std::string& labelName, const std::string& box, double left, double top,
                               double width, double height) {
    PictureBox* b = pictureBox(box);
    QWidget* l = control(labelName);
    if (!b || !l) return;
    b->placeLabel(l, left, top, width, height);
    // A caption of several lines is never cut: the label grows downwards to hold them
    // all, as a label sized by its caption does.
    if (auto* label = qobject_cast<QLabel*>(l); label && label->text().contains(QLatin1Char('\n'))) {
        // The label only grows, never shrinks, and only when its displayed text contains a line
        // break.
        const int needed = label->sizeHint().height();
        if (label->height() < needed) label->resize(label->width(), needed);
    }
}

}  // namespace ft
