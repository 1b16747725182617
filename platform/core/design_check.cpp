/*
 * Checks a window's design table in three passes over its controls. The first pass checks names,
 * parents, pages, and that each box fits its container or one of the window's sizes. The second
 * checks that every name a row lists in mayOverlap exists. The third compares every pair of
 * visible controls that share a parent and a page. Each fault becomes a text prefixed with the
 * window's name, and checking goes on after a fault, so one table can yield many texts.
 */
#include "platform/core/design_check.h"

#include <algorithm>
#include <map>

namespace ft {

namespace {

struct Box {
    int left, top, right, bottom;
};

// A Line row keeps its end points in left, top, width and height (x1, y1, x2, y2), so its box runs
// from the smaller to the larger of each pair; a line from (100, 50) to (20, 80) gives left 20,
// top 50, right 100, bottom 80.
Box boxOf(const ControlDesign& d) {
    if (d.kind == ControlKind::Line)
        return {std::min(d.left, d.width), std::min(d.top, d.height), std::max(d.left, d.width),
                std::max(d.top, d.height)};
    return {d.left, d.top, d.left + d.width, d.top + d.height};
}

// The comparisons are strict, so two boxes that only share an edge, such as a right of 100 and a
// left of 100, do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool fits(const Box& b, int width, int height) {
    return b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height;
}

bool isContainer(ControlKind k) {
    return k == ControlKind::Frame || k == ControlKind::Picture || k == ControlKind::Tabs;
}

// A listing in either row is enough, so a pair needs to be declared only once.
bool allowed(const ControlDesign& a, const ControlDesign& b) {
    const auto lists = [](const ControlDesign& x, const std::string& name) {
        return std::find(x.mayOverlap.begin(), x.mayOverlap.end(), name) != x.mayOverlap.end();
    };
    return lists(a, b.name) || lists(b, a.name);
}

}  // namespace

std::vector<std::string> designFaults(const WindowDesign& w) {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& text) { faults.push_back(w.name + ": " + text); };
    if (w.sizes.empty()) fault("the window has no size");

    // Holds only the controls met so far, so a parent must come before its children; on a
    // duplicate name the first row stays in the map.
    std::map<std::string, const ControlDesign*> seen;
    for (const ControlDesign& d : w.controls) {
        if (d.name.empty()) fault("a control without a name");
        if (!seen.emplace(d.name, &d).second) fault(d.name + " is named twice");
        const Box box = boxOf(d);
        if (d.parent.empty()) {
            const bool inside = std::any_of(w.sizes.begin(), w.sizes.end(),
                                            [&](const TwipsSize& s) { return fits(box, s.width, s.height); });
            if (!inside && !w.sizes.empty()) fault(d.name + " lies outside the window");
            continue;
        }
        const auto parent = seen.find(d.parent);
        // A control that names itself as parent finds itself here, since it was added just above,
        // and is reported as coming after itself.
        if (parent == seen.end() || parent->second == &d) {
            fault(d.name + " lies in " + d.parent + (w.find(d.parent) ? ", which comes after it" : ", which does not exist"));
            continue;
        }
        const ControlDesign& p = *parent->second;
        if (!isContainer(p.kind)) fault(d.name + " lies in " + p.name + ", which holds no controls");
        // A Tabs container's pages are its items, so three captions allow pages 0 to 2; any other
        // container has only page 0.
        const bool pageExists = p.kind == ControlKind::Tabs ? d.page >= 0 && d.page < static_cast<int>(p.items.size())
                                                            : d.page == 0;
        if (!pageExists) fault(d.name + " lies on page " + std::to_string(d.page) + " of " + p.name + ", which has none");
        // The wider of the parent's width and loadWidth bounds the child's box.
        if (!fits(box, std::max(p.width, p.loadWidth), p.height)) fault(d.name + " lies outside " + p.name);
    }

    for (const ControlDesign& d : w.controls)
        for (const std::string& other : d.mayOverlap)
            if (!w.find(other)) fault(d.name + " may overlap " + other + ", which does not exist");

    std::vector<const ControlDesign*> shown;
    for (const ControlDesign& d : w.controls)
        if (d.visible) shown.push_back(&d);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ControlDesign& a = *shown[i];
            const ControlDesign& b = *shown[j];
            // Only controls of one container and one page compete for space; hidden controls were
            // left out when shown was filled.
            if (a.parent != b.parent || a.page != b.page || allowed(a, b)) continue;
            if (overlap(boxOf(a), boxOf(b))) fault(a.name + " and " + b.name + " overlap");
        }
    return faults;
}

}  // namespace ft
