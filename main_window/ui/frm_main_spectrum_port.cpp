// The main window's port, for the procedures that place controls by their size and
// read back whether a control is shown: the spectrum axis labels, the entry boxes, the
// count label of the histogram and the chi-square legend.
#include <QAction>
#include <QLabel>

#include "main_window/ui/frm_main.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// A label placed by its size fits its caption, as an auto-sized label does.
void fitToCaption(QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->wordWrap()) return;
    const QSize hint = l->sizeHint();
    l->resize(hint.width(), l->height());
}

}  // namespace

ControlBounds FrmMainWindow::controlBounds(const std::string& name) const {
    auto* w = qobject_cast<QWidget*>(object(name));
    if (!w) return {};
    fitToCaption(w);
    const TwipsRect r = twipsRectOf(w);
    return {r.left, r.top, r.width, r.height};
}

void FrmMainWindow::setLeft(const std::string& name, double twips) {
    auto* w = qobject_cast<QWidget*>(object(name));
    if (!w) return;
    fitToCaption(w);
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, twips, r.top, r.width, r.height);
}

void FrmMainWindow::setTop(const std::string& name, double twips) {
    auto* w = qobject_cast<QWidget*>(object(name));
    if (!w) return;
    fitToCaption(w);
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, r.left, twips, r.width, r.height);
}

bool FrmMainWindow::isVisible(const std::string& name) const {
    QObject* o = object(name);
    if (auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
    // The control's own Visible, whatever its container's.
    if (auto* w = qobject_cast<QWidget*>(o)) return !w->isHidden();
    const auto it = unbuilt_.find(name);
    return it != unbuilt_.end() && it->second.visible;
}

}  // namespace ft
