/*
 * Returns the locale's decimal point, or '.' when it is not one ASCII character.
 */
#include "sarvel/main_window/ui/locale_text.h"

#include <QLocale>

namespace ft {

char localeDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() > 0x7F) return '.';
    return point.at(0).toLatin1();
}

}  // namespace ft
