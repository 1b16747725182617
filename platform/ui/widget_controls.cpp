#include "platform/ui/widget_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <cmath>
#include <stdexcept>

#include "platform/core/element_name.h"
#include "platform/ui/message_box_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_registry.h"

namespace ft {

namespace {

// The caption as given, beside the text shown (CRs as line breaks), so that it reads
// back unchanged: printing and the procedures read captions back.
constexpr const char* kCaptionProperty = "ftCaption";
// A menu item's own Enabled: Qt disables a hidden item.
constexpr const char* kEnabledProperty = "ftEnabled";

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string keptCaption(const QObject& o, const QString& shown) {
    const QVariant kept = o.property(kCaptionProperty);
    if (kept.isValid() && messageDisplayText(kept.toString().toStdString()) == shown)
        return kept.toString().toStdString();
    return shown.toStdString();
}

// A label placed by its size fits its caption, as an auto-sized label does.
void fitToCaption(QWidget& w) {
    auto* l = qobject_cast<QLabel*>(&w);
    if (!l || l->wordWrap()) return;
    l->resize(l->sizeHint().width(), l->height());
}

[[noreturn]] void unknown(const QWidget& window, const std::string& name) {
    throw std::out_of_range(window.objectName().toStdString() + " has no control named '" + name + "'");
}

}  // namespace

void setControlCaption(QObject& o, const std::string& text) {
    const QString t = q(text);
    if (auto* w = qobject_cast<QWidget*>(&o); w && w->isWindow()) {
        w->setWindowTitle(t);
    } else if (auto* l = qobject_cast<QLabel*>(&o)) {
        l->setProperty(kCaptionProperty, t);
        l->setText(messageDisplayText(text));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(&o)) {
        p->setProperty(kCaptionProperty, t);
        p->setPlainText(messageDisplayText(text));
    } else if (auto* g = qobject_cast<QGroupBox*>(&o)) {
        g->setTitle(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(&o)) {
        e->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(&o)) {
        b->setText(t);
    } else if (auto* c = qobject_cast<QComboBox*>(&o)) {
        if (c->isEditable()) c->setEditText(t);
        else c->setCurrentText(t);
    } else if (auto* a = qobject_cast<QAction*>(&o)) {
        a->setText(t);
    }
}

std::string controlCaption(const QObject& o) {
    if (auto* w = qobject_cast<const QWidget*>(&o); w && w->isWindow()) return w->windowTitle().toStdString();
    if (auto* l = qobject_cast<const QLabel*>(&o)) return keptCaption(o, l->text());
    if (auto* p = qobject_cast<const QPlainTextEdit*>(&o)) return keptCaption(o, p->toPlainText());
    if (auto* g = qobject_cast<const QGroupBox*>(&o)) return g->title().toStdString();
    if (auto* e = qobject_cast<const QLineEdit*>(&o)) return e->text().toStdString();
    if (auto* b = qobject_cast<const QAbstractButton*>(&o)) return b->text().toStdString();
    if (auto* c = qobject_cast<const QComboBox*>(&o)) return c->currentText().toStdString();
    if (auto* a = qobject_cast<const QAction*>(&o)) return a->text().toStdString();
    return {};
}

void setControlEnabled(QObject& o, bool enabled) {
    if (auto* a = qobject_cast<QAction*>(&o)) {
        a->setEnabled(enabled);
        a->setProperty(kEnabledProperty, enabled);
    } else if (auto* w = qobject_cast<QWidget*>(&o)) {
        w->setEnabled(enabled);
    }
}

bool controlEnabled(const QObject& o) {
    if (auto* a = qobject_cast<const QAction*>(&o)) {
        if (a->isVisible()) return a->isEnabled();
        const QVariant own = a->property(kEnabledProperty);
        return !own.isValid() || own.toBool();
    }
    // A control's own Enabled, whatever its container's.
    if (auto* w = qobject_cast<const QWidget*>(&o)) return !w->testAttribute(Qt::WA_ForceDisabled);
    return true;
}

void setControlVisible(QObject& o, bool visible) {
    if (auto* a = qobject_cast<QAction*>(&o)) {
        a->setVisible(visible);
    } else if (auto* w = qobject_cast<QWidget*>(&o)) {
        w->setVisible(visible);
        if (visible && w->isWindow()) {
            w->raise();
            w->activateWindow();
        }
    }
}

bool controlVisible(const QObject& o) {
    if (auto* a = qobject_cast<const QAction*>(&o)) return a->isVisible();
    // The control's own Visible, whatever its container's.
    if (auto* w = qobject_cast<const QWidget*>(&o)) return !w->isHidden();
    return false;
}

BoxExtent labelExtentInBox(const QLabel& label, const PictureBox& box) {
    const QSize px = box.drawingSize();
    if (px.width() <= 0 || px.height() <= 0) return {};
    const ScaleRect s = box.scale();
    const QSize text = label.sizeHint();
    return {text.width() * std::fabs(s.width) / px.width(), text.height() * std::fabs(s.height) / px.height()};
}

// ---- Lookup -------------------------------------------------------------------------

WidgetControls::WidgetControls(QWidget& window, WindowRegistry* windows) : window_(window), windows_(windows) {}

void WidgetControls::adopt(const std::map<std::string, QWidget*>& designed) {
    for (const auto& [name, w] : designed) {
        designed_[name] = w;
        const ElementName e = splitElementName(name);
        if (auto* l = qobject_cast<QLabel*>(w); l && e.index >= 0) labelArray(e.array).adopt(e.index, l);
    }
}

QObject* WidgetControls::find(const std::string& name) const {
    if (const auto it = designed_.find(name); it != designed_.end() && it->second) return it->second;
    // A menu by its name is its entry in the menu bar or in its parent menu.
    if (QAction* a = action(name)) return a;
    // Elements made at run time (grain numbers of the radial plot, ...).
    if (auto* w = window_.findChild<QWidget*>(q(name))) return w;
    if (windows_ && windows_->isRegistered(name)) return &windows_->window(name);
    return nullptr;
}

QObject* WidgetControls::known(const std::string& name) const {
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        const std::string window = name.substr(0, dot);
        const std::string child = name.substr(dot + 1);
        if (window == window_.objectName().toStdString()) return known(child);
        if (!windows_ || !windows_->isRegistered(window)) unknown(window_, name);
        // Referring to a control of a window that is not open loads that window hidden.
        QWidget& other = windows_->window(window);
        if (QObject* o = other.findChild<QObject*>(q(child))) return o;
        unknown(other, child);
    }
    if (name == window_.objectName().toStdString()) return &window_;
    if (QObject* o = find(name)) return o;
    unknown(window_, name);
}

QWidget* WidgetControls::widget(const std::string& name) const {
    const auto it = designed_.find(name);
    if (it != designed_.end() && it->second) return it->second;
    return window_.findChild<QWidget*>(q(name));
}

QAction* WidgetControls::action(const std::string& name) const {
    const QObject* menus = &window_;
    if (auto* main = qobject_cast<const QMainWindow*>(&window_); main && main->menuWidget()) menus = main->menuWidget();
    return menus->findChild<QAction*>(q(name));
}

PictureBox* WidgetControls::pictureBox(const std::string& name) const { return qobject_cast<PictureBox*>(widget(name)); }

QLabel* WidgetControls::label(const std::string& name) const { return qobject_cast<QLabel*>(widget(name)); }

ControlArray<QLabel>& WidgetControls::labelArray(const std::string& array) {
    return labelArrays_.try_emplace(array, array).first->second;
}

// ---- Captions, states, fonts --------------------------------------------------------

void WidgetControls::setCaption(const std::string& name, const std::string& text) { setControlCaption(*known(name), text); }

std::string WidgetControls::caption(const std::string& name) const { return controlCaption(*known(name)); }

void WidgetControls::setEnabled(const std::string& name, bool enabled) { setControlEnabled(*known(name), enabled); }

bool WidgetControls::isEnabled(const std::string& name) const { return controlEnabled(*known(name)); }

void WidgetControls::setVisible(const std::string& name, bool visible) { setControlVisible(*known(name), visible); }

bool WidgetControls::isVisible(const std::string& name) const { return controlVisible(*known(name)); }

void WidgetControls::setFontStyle(const std::string& name, bool bold, bool underline) {
    QObject* o = known(name);
    if (auto* w = qobject_cast<QWidget*>(o)) {
        QFont f = w->font();
        f.setBold(bold);
        f.setUnderline(underline);
        w->setFont(f);
    }
}

void WidgetControls::setFontSize(const std::string& name, double points) {
    QObject* o = known(name);
    if (auto* w = qobject_cast<QWidget*>(o)) {
        QFont f = w->font();
        f.setPointSizeF(points);
        w->setFont(f);
    }
}

void WidgetControls::setFocus(const std::string& name) {
    QObject* o = known(name);
    if (auto* w = qobject_cast<QWidget*>(o)) w->setFocus();
}

// ---- Places -------------------------------------------------------------------------

void WidgetControls::setHeight(const std::string& name, int twips) {
    QObject* o = known(name);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return;
    if (w->isWindow()) {
        resizeInTwips(w, screenPixelsToTwips(w->width()), twips);
        return;
    }
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, r.left, r.top, r.width, twips);
}

void WidgetControls::setBounds(const std::string& name, int left, int top, int width, int height) {
    QObject* o = known(name);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return;
    if (w->isWindow()) {
        w->move(twipsToScreenPixels(left), twipsToScreenPixels(top));
        resizeInTwips(w, width, height);
        return;
    }
    placeInTwips(w, left, top, width, height);
}

ControlBounds WidgetControls::controlBounds(const std::string& name) const {
    QObject* o = known(name);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return {};
    fitToCaption(*w);
    const TwipsRect r = twipsRectOf(w);
    return {r.left, r.top, r.width, r.height};
}

void WidgetControls::setLeft(const std::string& name, double twips) {
    auto* w = qobject_cast<QWidget*>(known(name));
    if (!w) return;
    fitToCaption(*w);
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, twips, r.top, r.width, r.height);
}

void WidgetControls::setTop(const std::string& name, double twips) {
    auto* w = qobject_cast<QWidget*>(known(name));
    if (!w) return;
    fitToCaption(*w);
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, r.left, twips, r.width, r.height);
}

// ---- Picture boxes ------------------------------------------------------------------

void WidgetControls::cls(const std::string& box) {
    QObject* o = known(box);
    if (auto* b = qobject_cast<PictureBox*>(o)) b->cls();
}

void WidgetControls::setUserScale(const std::string& box, double left, double top, double width, double height) {
    QObject* o = known(box);
    if (auto* b = qobject_cast<PictureBox*>(o)) b->setScale({left, top, width, height});
}

Surface* WidgetControls::surface(const std::string& box) {
    QObject* o = known(box);
    return qobject_cast<PictureBox*>(o);
}

void WidgetControls::placeInBox(const std::string& labelName, const std::string& box, double left, double top,
                                double width, double height) {
    auto* l = qobject_cast<QWidget*>(known(labelName));
    auto* b = qobject_cast<PictureBox*>(known(box));
    if (!l || !b) return;
    b->placeLabel(l, left, top, width, height);
    // A caption of several lines is never cut: the label grows downwards to hold them
    // all, as a label sized by its caption does.
    if (auto* label = qobject_cast<QLabel*>(l); label && label->text().contains(QLatin1Char('\n'))) {
        const int needed = label->sizeHint().height();
        if (label->height() < needed) label->resize(label->width(), needed);
    }
}

BoxExtent WidgetControls::labelSizeInBox(const std::string& labelName, const std::string& box) const {
    const auto* l = qobject_cast<const QLabel*>(known(labelName));
    const auto* b = qobject_cast<const PictureBox*>(known(box));
    return l && b ? labelExtentInBox(*l, *b) : BoxExtent{};
}

// ---- Label arrays -------------------------------------------------------------------

void WidgetControls::loadControl(const std::string& element) {
    const ElementName e = splitElementName(element);
    if (e.index < 0) return;
    ControlArray<QLabel>& array = labelArray(e.array);
    if (array.get(e.index)) return;
    const auto indexes = array.indexes();
    if (indexes.empty()) unknown(window_, element);
    const QLabel& first = array[indexes.front()];
    auto* l = new QLabel(first.parentWidget());
    l->setTextFormat(first.textFormat());
    l->setFont(first.font());
    l->setPalette(first.palette());
    l->setAutoFillBackground(first.autoFillBackground());
    l->setAlignment(first.alignment());
    l->setFrameStyle(first.frameStyle());
    l->setCursor(first.cursor());
    l->hide();
    array.adopt(e.index, l);
}

void WidgetControls::unloadControl(const std::string& element) {
    const ElementName e = splitElementName(element);
    // Only elements made at run time; the designed ones stay.
    if (e.index < 0 || designed_.count(element)) return;
    ControlArray<QLabel>& array = labelArray(e.array);
    // The label is deleted later; a new element of the same name may come first.
    if (QLabel* l = array.get(e.index)) l->setObjectName(QString());
    array.remove(e.index);
}

}  // namespace ft
