#include "platform/ui/elided_label.h"

#include <QFontMetrics>

namespace ft {

namespace {

constexpr const char* kWholeText = "ftWholeText";

}  // namespace

void showElided(QLabel& label, const std::string& text) {
    label.setProperty(kWholeText, QString::fromStdString(text));
    const QString whole = label.text();
    const QString shown = QFontMetrics(label.font()).elidedText(whole, Qt::ElideRight, label.contentsRect().width());
    label.setText(shown);
    label.setToolTip(shown == whole ? QString() : whole);
}

std::string wholeText(const QLabel& label) {
    const QVariant whole = label.property(kWholeText);
    return whole.isValid() ? whole.toString().toStdString() : label.text().toStdString();
}

}  // namespace ft
