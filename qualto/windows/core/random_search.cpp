/*
 * Runs a random search for a single normal component. Each trial draws a mean up to the axis
 * maximum and a spread, then scores them by the summed squared gap between the empirical step i/n
 * and the model CDF at each sorted age. A three-deep record is kept only in the window's labels,
 * which serve as both display and state. Each comparison therefore reads back the shown, rounded
 * misfit of record 0.
 */
#include "qualto/windows/core/random_search.h"

#include "qualto/model/core/component_cdf.h"
#include "qualto/data/core/number_boxes.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

// Index k of these three lists together forms record k: misfit, mean and spread.
const char* const kLists[] = {"lblRNDsq", "lblRNDm", "lblRNDsd"};

std::string element(const char* list, int i) { return std::string(list) + "(" + std::to_string(i) + ")"; }

}  // namespace

void X__Random(const Grain_Age_Set& ages, QtoWindowPort& port, Rnd& rnd) {
    port.setCaption("lblRNDsq(0)", "100");  // the starting record, beaten by any sensible model
    port.setCaption("lblnRND", "n=" + std::to_string(kRandomTrials));
    const int n = ages.N_Crystals;
    for (int trial = 0; trial < kRandomTrials; ++trial) {
        const double mean = rnd.next() * textToNumber(port.caption("lblMax"));
        const float spread = static_cast<float>(rnd.next() * kRandomMaxSpread);
        double rms = 0;
        for (int i = 1; i <= n; ++i) {
            const double d = static_cast<double>(i) / n - componentCdf(ages.Age_Sorted[i], mean, spread, kNormal);
            rms += d * d;
        }
        // Written as a negated less-than, so a NaN misfit never enters the records.
        if (!(rms < textToNumber(port.caption("lblRNDsq(0)")))) continue;
        // Each list shifts 1 to 2 before 0 to 1, so record 1 is copied away before it is
        // overwritten.
        for (const char* list : kLists) {
            port.setCaption(element(list, 2), port.caption(element(list, 1)));
            port.setCaption(element(list, 1), port.caption(element(list, 0)));
        }
        port.setCaption("lblRNDsq(0)", boxedPattern(rms, "#.###", kMisfitDigits));
        port.setCaption("lblRNDm(0)", boxedPattern(mean, "#.#", kParameterDigits));
        port.setCaption("lblRNDsd(0)", boxedPattern(spread, "#.#", kParameterDigits));
    }
}

}  // namespace ft::qto
