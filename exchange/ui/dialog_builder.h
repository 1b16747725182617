#pragma once
// A window's controls made from its design rows: labels, frames, option buttons (one
// exclusive group per control array) and buttons, each named as in the design.
#include <QButtonGroup>
#include <QWidget>
#include <map>
#include <string>

#include "exchange/core/export_dialogs.h"

class QAbstractButton;
class QRadioButton;

namespace ft {

class DialogControls {
public:
    // Builds the rows into the window and sizes it.
    void build(QWidget* window, const DialogDesign& design);

    QWidget* control(const std::string& name) const;
    QRadioButton* option(const std::string& name) const;
    QAbstractButton* button(const std::string& name) const;
    // The element number of the checked option of an array ("optKinPar"), -1 for none.
    int checkedIndex(const std::string& array) const;
    // Clears every option of the array.
    void clearOptions(const std::string& array);

private:
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, QButtonGroup*> groups_;
};

}  // namespace ft
