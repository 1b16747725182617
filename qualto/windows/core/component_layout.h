#pragma once
// The main window laid out for one, two or three components: which parameter boxes,
// headings, diagrams and result labels show, and where they stand.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Component II alone; the boxes keep the places of the layout before.
void layOutOneComponent(QtoWindowPort& port);
// The rhomb, components I and II with "Comp. I [%]".
void layOutTwoComponents(QtoWindowPort& port);
// The triangle over the rhomb, three components with their percentages; empty
// component-III boxes get their start values from the age axis.
void layOutThreeComponents(const QtoData& d, QtoWindowPort& port);

// The start values of the three-component layout, as the boxes are to read after it
// (unchanged where a box already holds a value).
struct ComponentThreeStart {
    std::string mean3, sd3, percent2, percent3;
    bool operator==(const ComponentThreeStart&) const = default;
};
ComponentThreeStart componentThreeStart(double roundMax, const std::string& percent, const std::string& mean3,
                                        const std::string& sd3, const std::string& percent2,
                                        const std::string& percent3);

}  // namespace ft::qto
