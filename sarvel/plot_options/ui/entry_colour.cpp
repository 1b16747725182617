#include "sarvel/plot_options/ui/entry_colour.h"

#include <QLineEdit>
#include <QPalette>

#include "platform/core/color.h"

namespace ft {

namespace {
QColor qColour(int paletteColour) {
    const Rgb c = QBColor(paletteColour);
    return QColor(c.red(), c.green(), c.blue());
}
}  // namespace

void setEntryColour(QLineEdit& box, int paletteColour) {
    QPalette p = box.palette();
    // A disabled box keeps the colour it is given, as an enabled one does.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, qColour(paletteColour));
    box.setPalette(p);
}

int entryColour(const QLineEdit& box) {
    const QColor shown = box.palette().color(QPalette::Active, QPalette::Base);
    for (int n = 0; n < 16; ++n)
        if (qColour(n) == shown) return n;
    return -1;
}

}  // namespace ft
