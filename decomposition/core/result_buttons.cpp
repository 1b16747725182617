#include "decomposition/core/result_buttons.h"

#include <utility>

#include "platform/core/text_to_number.h"

namespace ft::qto {

void Fix_Previous_Values(QtoData& d, QtoWindowPort& port) {
    Previous_Parameters& p = d.previous;
    p.Prev_Mean1 = textToNumber(port.caption("txtMean1"));
    p.Prev_SD1 = textToNumber(port.caption("txtSD1"));
    p.Prev_Mean2 = textToNumber(port.caption("txtMean2"));
    p.Prev_SD2 = textToNumber(port.caption("txtSD2"));
    p.Prev_Percent = textToNumber(port.caption("txtPercent"));
    port.setEnabled("cmdPrevi", true);
}

bool cmdPs_Pu_Click(QtoData& d, QtoWindowPort& port) {
    auto copy = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (auto [box, label] : pairs) port.setCaption(box, port.caption(label));
    };
    switch (d.mixture.Comp_Number) {
    case 3:
        copy({{"txtMean1", "lblSIMP1m"}, {"txtSD1", "lblSIMP1sd"}, {"txtMean2", "lblSIMP2m"}, {"txtSD2", "lblSIMP2sd"},
              {"txtMean3", "lblSIMP3m"}, {"txtSD3", "lblSIMP3sd"}, {"txtPercent", "lblSIMPperc"},
              {"txtPercent2", "lblSIMP2perc"}, {"txtPercent3", "lblSIMP3perc"}});
        d.mixture.Comp1_Redraw = d.mixture.Comp2_Redraw = d.mixture.Comp3_Redraw = true;
        port.Redraw_Tri();
        return true;
    case 2:
        // The rhomb places the means on axes of these maxima; without a scale there is
        // no place for them, and the user's parameters stay as they are.
        if (!(textToNumber(port.caption("lblCOM1mx")) > 0) || !(textToNumber(port.caption("lblCOM2mx")) > 0))
            return false;
        copy({{"txtMean1", "lblSIMP1m"}, {"txtSD1", "lblSIMP1sd"}, {"txtPercent", "lblSIMPperc"},
              {"txtMean2", "lblSIMP2m"}, {"txtSD2", "lblSIMP2sd"}});
        port.Redraw_Rhomb();
        return true;
    default: return false;
    }
}

}  // namespace ft::qto
