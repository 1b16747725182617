/*
 * Keeps the whole text of a header label in a Qt property while the label itself shows its current
 * text elided at the right edge. The tool tip carries the whole text only when shortening
 * happened. headerText reads the property back, or the shown text when none was stored.
 */
#include "qualto/windows/ui/header_line.h"

#include <QFontMetrics>

namespace ft::qto {

namespace {

constexpr const char* kWholeText = "ftHeaderText";

}  // namespace

bool isHeaderLabel(const std::string& name) {
    for (const char* n : {"lblWhat(0)", "lblWhat(1)", "lblWhat(2)", "lblWhat(3)", "lblWhat(4)"})
        if (name == n) return true;
    return false;
}

void fitHeaderText(QLabel& label, const std::string& text) {
    label.setProperty(kWholeText, QString::fromStdString(text));
    const QString whole = label.text();
    const QString shown = QFontMetrics(label.font()).elidedText(whole, Qt::ElideRight, label.contentsRect().width());
    label.setText(shown);
    label.setToolTip(shown == whole ? QString() : whole);
}

std::string headerText(const QLabel& label) {
    const QVariant whole = label.property(kWholeText);
    return whole.isValid() ? whole.toString().toStdString() : label.text().toStdString();
}

}  // namespace ft::qto
