/*
 * Turns a DialogDesign into Qt widgets on a window and keeps them by name for the handlers. build
 * creates the rows in order, placing each in the window or in the frame named as its parent, so a
 * frame must come before its children. Option rows are gathered by the array part of their name
 * into one QButtonGroup each, with the element number as the button id. checkedIndex and
 * clearOptions work on those groups.
 */
#include "exchange/ui/dialog_builder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/twips.h"

namespace ft {

namespace {

// "optKinPar(1)" -> "optKinPar" and 1; a single control is its own array, element 0.
std::pair<std::string, int> arrayOf(const std::string& name) {
    const auto open = name.find('(');
    if (open == std::string::npos) return {name, 0};
    // std::stoi reads the digits after the parenthesis and stops at the closing one; with no
    // digits there it throws.
    return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

}  // namespace

void DialogControls::build(QWidget* window, const DialogDesign& design) {
    window->setObjectName(QString::fromStdString(design.name));
    window->setWindowTitle(QString::fromStdString(design.caption));
    for (const DialogControl& c : design.controls) {
        // at throws std::out_of_range when the parent frame has not been built yet.
        QWidget* parent = c.parent.empty() ? window : controls_.at(c.parent);
        const QString caption = QString::fromStdString(c.caption);
        QWidget* w = nullptr;
        switch (c.kind) {
            case DialogControlKind::Label: {
                auto* l = new QLabel(caption, parent);
                constexpr int kOneLine = 300;  // twips; a path on one line is not broken
                // A 240-twip label stays on one line, while a 600-twip label wraps.
                l->setWordWrap(c.height > kOneLine);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = l;
                break;
            }
            case DialogControlKind::Frame: w = new QGroupBox(caption, parent); break;
            case DialogControlKind::Option: {
                auto* o = new QRadioButton(caption, parent);
                const auto [array, index] = arrayOf(c.name);
                // The reference creates a null entry on an array's first option, and the line
                // below fills it.
                QButtonGroup*& g = groups_[array];
                // Options of one array exclude each other; those of two arrays do not.
                if (!g) g = new QButtonGroup(window);
                g->addButton(o, index);
                w = o;
                break;
            }
            case DialogControlKind::Button: w = new QPushButton(caption, parent); break;
        }
        // The name is both the Qt object name and the key in controls_; a repeated name replaces
        // the earlier map entry.
        w->setObjectName(QString::fromStdString(c.name));
        placeInTwips(w, c.left, c.top, c.width, c.height);
        w->setVisible(c.visible);
        controls_[c.name] = w;
    }
    // The window is sized only after all controls are placed.
    resizeInTwips(window, design.width, design.height);
}

QWidget* DialogControls::control(const std::string& name) const {
    const auto it = controls_.find(name);
    // Unknown names give nullptr instead of throwing, unlike the parent lookup in build.
    return it == controls_.end() ? nullptr : it->second;
}

QRadioButton* DialogControls::option(const std::string& name) const {
    // qobject_cast gives nullptr when the control is not a radio button.
    return qobject_cast<QRadioButton*>(control(name));
}

QAbstractButton* DialogControls::button(const std::string& name) const {
    return qobject_cast<QAbstractButton*>(control(name));
}

int DialogControls::checkedIndex(const std::string& array) const {
    const auto it = groups_.find(array);
    // checkedId is -1 when no button of the group is checked.
    return it == groups_.end() ? -1 : it->second->checkedId();
}

void DialogControls::clearOptions(const std::string& array) {
    const auto it = groups_.find(array);
    if (it == groups_.end()) return;
    // An exclusive group will not let its checked button be unchecked, so exclusivity is off
    // during the loop and restored after it.
    it->second->setExclusive(false);
    for (QAbstractButton* b : it->second->buttons()) b->setChecked(false);
    it->second->setExclusive(true);
}

}  // namespace ft
