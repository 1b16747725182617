#pragma once
// Builds a statistics window from its design table: controls by name, placed in twips,
// on a white client area.
#include <QWidget>
#include <map>
#include <string>

#include "statistics/core/statistics_designs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ft {

class PictureBox;

class StatControls {
public:
    // Sets the window's title, client size and white background, then makes each control.
    void build(QWidget* window, const StatWindowDesign& design);

    QWidget* control(const std::string& name) const;
    QLabel* label(const std::string& name) const;
    QLineEdit* textBox(const std::string& name) const;
    QPushButton* button(const std::string& name) const;
    PictureBox* picture(const std::string& name) const;

private:
    std::map<std::string, QWidget*> controls_;
};

}  // namespace ft
