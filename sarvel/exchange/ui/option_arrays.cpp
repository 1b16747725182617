/*
 * Gathers radio buttons into one exclusive QButtonGroup per control array. Each button's element
 * number is its id, so checkedId and click handlers speak in element numbers.
 */
#include "sarvel/exchange/ui/option_arrays.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <stdexcept>

#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"

namespace ft {

OptionArrays::OptionArrays(const std::map<std::string, QWidget*>& made, QWidget& owner) {
    for (const auto& [name, widget] : made) {
        auto* option = qobject_cast<QRadioButton*>(widget);
        const ElementName element = splitElementName(name);
        // Non-radio widgets and names without an element number are skipped.
        if (!option || element.index < 0) continue;
        QButtonGroup*& g = groups_[element.array];
        // The group is parented to owner, so Qt deletes it along with the window.
        if (!g) g = new QButtonGroup(&owner);
        g->addButton(option, element.index);
    }
}

QButtonGroup* OptionArrays::group(const std::string& array) const {
    const auto it = groups_.find(array);
    // Asking for an array with no radio buttons throws instead of returning null.
    if (it == groups_.end()) throw std::out_of_range("no option array '" + array + "'");
    return it->second;
}

int OptionArrays::checkedIndex(const std::string& array) const { return group(array)->checkedId(); }

void OptionArrays::clear(const std::string& array) {
    QButtonGroup* g = group(array);
    // An exclusive group keeps one option chosen; let go of it for the moment.
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(false);
    g->setExclusive(true);
}

void OptionArrays::onClick(const std::string& array, std::function<void(int index)> handler) {
    for (QAbstractButton* b : group(array)->buttons())
        ft::onClick(b, [handler, index = group(array)->id(b)] { handler(index); });
}

}  // namespace ft
