/*
 * Fills the check window of the current mode for one grain. In the general mode it fills three
 * labels with the comment, value and error; otherwise it fills fifteen labels with texts built by
 * crystalCheckTexts.
 */
#include "qualto/data/core/crystal_check.h"

#include "grain_tools/core/grain_check.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"

namespace ft::qto {

void frmQTO::Show_Crystal_Check(const QtoData& d, QtoWindowPort& port, int k) {
    const auto i = static_cast<size_t>(k);
    // The general window shows Stat_Age and Stat_Age_Err, the values loaded in that mode, and none
    // of the count fields.
    if (d.flags.General_Mode) {
        const std::string w = "frmXYCheckGENERAL.";
        port.setCaption(w + elementName("lblXYcheck", 0), d.grains.Gr_Comment[i].toText());
        port.setCaption(w + elementName("lblXYcheck", 1), generalNumber(d.ages.Stat_Age[i]));
        port.setCaption(w + elementName("lblXYcheck", 2), generalNumber(d.ages.Stat_Age_Err[i]));
        port.setVisible("frmXYCheckGENERAL", true);
        return;
    }
    const Grain_Record& g = d.grains;
    const auto texts = crystalCheckTexts(GrainCheckValues{k, g.Gr_Ns[i], g.Gr_Ni[i], g.Gr_Area[i], g.Gr_U[i],
                                                          d.ages.Gr_Age[i], d.ages.Gr_Age_Err[i], g.Gr_Cl[i], g.Gr_F[i],
                                                          g.Gr_Dpar[i], g.Gr_Length[i], g.Gr_Shape[i], g.Gr_Goodness[i],
                                                          g.Gr_Comment[i], g.Gr_Zoning[i], g.Gr_Colour[i]});
    // crystalCheckTexts yields one text for each of the labels numbered 0 to 14, in that order.
    for (int n = 0; n < 15; ++n) port.setCaption("frmXYCheck." + elementName("lblXYcheck", n), texts[static_cast<size_t>(n)]);
    port.setVisible("frmXYCheck", true);
}

}  // namespace ft::qto
