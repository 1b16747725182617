#include "qualto/data/core/calc_differences.h"

#include "qualto/data/core/number_boxes.h"
#include "qualto/data/core/objective.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

double valueOf(const ControlPort& port, const char* control) { return textToNumber(port.caption(control)); }

const char* criterionLabel(short fitMethod) {
    switch (fitMethod) {
    case kFitW1: return "lblqtoW1";
    case kFitW2: return "lblqtoW2";
    case kFitKs: return "lblK_S";
    default: return "lblRMS";
    }
}

constexpr const char* kPattern = "###.###";

std::string misfitText(double v) { return boxedPattern(v, kPattern, kMisfitDigits); }

}  // namespace

Pu_Values readUserParameters(const ControlPort& port) {
    return {valueOf(port, "txtMean1"), valueOf(port, "txtSD1"),   valueOf(port, "txtPercent"),
            valueOf(port, "txtMean2"), valueOf(port, "txtSD2"),   valueOf(port, "txtPercent2"),
            valueOf(port, "txtMean3"), valueOf(port, "txtSD3"),   valueOf(port, "txtPercent3")};
}

Pu_Values readFittedParameters(const ControlPort& port) {
    return {valueOf(port, "lblSIMP1m"), valueOf(port, "lblSIMP1sd"), valueOf(port, "lblSIMPperc"),
            valueOf(port, "lblSIMP2m"), valueOf(port, "lblSIMP2sd"), valueOf(port, "lblSIMP2perc"),
            valueOf(port, "lblSIMP3m"), valueOf(port, "lblSIMP3sd"), valueOf(port, "lblSIMP3perc")};
}

std::string lowCountWarning(double percent1, int nCrystals) {
    std::string text;
    if (percent1 * nCrystals / 100 < 3) text = "Percentage of Component I corresponds to less than 3 crystals!";
    if ((100 - percent1) / 100 * nCrystals < 3) text = "Percentage of Component II corresponds to less than 3 crystals!";
    return text;
}

void frmQTO::Calc_Differences(QtoData& d, QtoWindowPort& port) {
    for (const char* arrow : {"imaDWN", "imaUP", "imaDWN_KS", "imaUP_KS", "lblLOWnumber"}) port.setVisible(arrow, false);

    const Pu_Values pu = readUserParameters(port);
    evaluateUserModel(d, pu);

    const short method = d.fit.Fit_Method;
    Fit_Statistics& s = d.stats;
    s.Prev_Stat = port.caption(criterionLabel(method));
    s.Fit_Objective = criterionStatistic(s, method);

    port.setCaption("lblRMS", misfitText(s.Stat_RMS));
    port.setCaption("lblgSupr", misfitText(s.Stat_KS_D));
    port.setCaption("lblK_S", misfitText(s.Stat_KS_P));
    port.setCaption("lblqtoW1", misfitText(s.Stat_W1));
    port.setCaption("lblqtoW2", misfitText(s.Stat_W2));

    // Equal counts as not smaller: the first evaluation, against an empty label, and
    // two equal ones in a row show the up arrow.
    const bool smaller = s.Fit_Objective < textToNumber(s.Prev_Stat);
    if (method == kFitKs)
        port.setVisible(smaller ? "imaDWN_KS" : "imaUP_KS", true);
    else
        port.setVisible(smaller ? "imaDWN" : "imaUP", true);

    const std::string warning = lowCountWarning(pu.Percent, d.ages.N_Crystals);
    if (!warning.empty()) {
        port.setCaption("lblLOWnumber", warning);
        port.setVisible("lblLOWnumber", true);
    }
}

}  // namespace ft::qto
