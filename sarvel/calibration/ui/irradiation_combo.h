#pragma once
// The irradiation-code box of the calculators: it takes typed codes as well as listed
// ones; the list is set at the window's first load only.
#include <QComboBox>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace ft {

inline void setUpIrradiationCombo(QComboBox* combo, const std::vector<std::string>& codes,
                                  std::function<void()> onPick) {
    combo->setEditable(true);
    for (const std::string& code : codes) combo->addItem(QString::fromStdString(code));
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    QObject::connect(combo, &QComboBox::activated, combo, [onPick = std::move(onPick)] { onPick(); });
}

}  // namespace ft
