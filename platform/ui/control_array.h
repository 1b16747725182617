#pragma once
// Control arrays: related controls sharing one name and told apart by an index, e.g.
// lblData(3). Each element is a widget whose object name is "lblData(3)", so windows
// and tests find it by that name. Indexes may have gaps.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/element_name.h"


namespace ft {

// The element of a control array anywhere below root, or nullptr.
template <class W>
W* findControl(const QWidget* root, std::string_view base, int index) {
    if (!root) return nullptr;
    return root->findChild<W*>(QString::fromStdString(elementName(base, index)));
}

template <class W>
class ControlArray {
public:
    explicit ControlArray(std::string base) : base_(std::move(base)) {}

    const std::string& name() const { return base_; }

    // Creates element index as a child of parent; an existing element is returned as it is.
    W* create(int index, QWidget* parent) {
        if (W* existing = get(index)) return existing;
        return adopt(index, new W(parent));
    }
    // Makes an existing widget element index (it gets the element's name).
    W* adopt(int index, W* widget) {
        widget->setObjectName(QString::fromStdString(elementName(base_, index)));
        items_[index] = widget;
        return widget;
    }

    // nullptr when the element does not exist.
    W* get(int index) const {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }
    // Referring to an element that does not exist is an error.
    W& operator[](int index) const {
        W* w = get(index);
        if (!w) throw std::out_of_range("Control array element '" + elementName(base_, index) + "' doesn't exist");
        return *w;
    }
    bool contains(int index) const { return get(index) != nullptr; }

    // Existing indexes in ascending order; lbound and ubound are the first and last
    // (0 and -1 when the array is empty).
    std::vector<int> indexes() const {
        std::vector<int> result;
        for (const auto& [i, w] : items_)
            if (w) result.push_back(i);
        return result;
    }
    int count() const { return static_cast<int>(indexes().size()); }
    int lbound() const {
        const auto all = indexes();
        return all.empty() ? 0 : all.front();
    }
    int ubound() const {
        const auto all = indexes();
        return all.empty() ? -1 : all.back();
    }

    // Unloads an element: hidden now, deleted once control returns to the event loop
    // (it may be the sender of the running handler).
    void remove(int index) {
        const auto it = items_.find(index);
        if (it == items_.end()) return;
        if (W* w = it->second.data()) {
            w->hide();
            w->deleteLater();
        }
        items_.erase(it);
    }

private:
    std::string base_;
    std::map<int, QPointer<W>> items_;
};

}  // namespace ft
