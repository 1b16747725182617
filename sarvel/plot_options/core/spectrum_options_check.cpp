/*
 * Validates the spectrum options' text entries before they are committed, and builds the warning
 * about grains beyond the age axis. checkOk reads all three texts as numbers before any check, so
 * numbers is filled even when a check refuses.
 */
#include "sarvel/plot_options/core/spectrum_options_check.h"

#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::frmSpectOptions {

namespace {

constexpr double kMaxBars = 250.0;
const std::string kCr2 = "\r\r";  // an empty line in the box

Refusal refuse(std::string text, const char* box) {
    return {MessageRequest{std::move(text), std::nullopt, MsgIcon::None, MsgButtons::OK, 1}, box};
}

}  // namespace

CheckOutcome checkOk(std::string_view stDevText, std::string_view widthText, std::string_view axisMaxCaption) {
    CheckOutcome out;
    const double s = textToNumber(stDevText);
    const double w = textToNumber(widthText);
    const double m = textToNumber(axisMaxCaption);
    out.numbers = {s, w};
    if (s < 0.4 || s > 2.5) {
        out.refusal = refuse("Standard deviation must be between 0.4 and 2.5", "txtSPOpt");
        return out;
    }
    // A width of 0 (or below) would give no end of bars.
    if (w <= 0.0 || m / w > kMaxBars) {
        out.refusal = refuse("Bins are too small." + kCr2 + "Sarvel draws maximum 250 bars on a diagram" + kCr2 +
                                 "Choose for the bar plot bin width equal or broader then " + generalNumber(m / kMaxBars),
                             "txtSPwidth");
        return out;
    }
    // This is reached only with a positive width. A width at or above the axis maximum, such as 10
    // on an axis of 10, is refused.
    if (m <= w) out.refusal = refuse("The width of bin is too wide. Choose a smaller value.", "txtSPwidth");
    return out;
}

MessageRequest outsideWarning(int count) {
    // Only the wording changes between one grain and several; count itself is not checked here.
    const std::string head = count == 1 ? "WARNING !  " + std::to_string(count) + " grain is outside the plot!"
                                        : "WARNING ! " + std::to_string(count) + " grains are outside the plot!";
    return exclamation(head + kCr2 + "The newly calculated plot will not contain the 'older' part of the age spectrum " +
                       "and the percentage values are not correct!" + kCr2 +
                       "Click the greater label on the horizontal axis of the plot " + "and set a higher value. " +
                       "If all grain will be in the plot area SARVEL will recalculate the curve automatically.");
}

}  // namespace ft::frmSpectOptions
