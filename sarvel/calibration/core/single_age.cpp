#include "sarvel/calibration/core/single_age.h"

#include <cmath>

#include "grain_tools/core/grain_age_equation.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"
#include "platform/core/units.h"

namespace ft {

namespace {

constexpr std::string_view kPattern = "#.##";

// Formats a finite value into the label; false (label untouched) for a non-finite one.
bool show(double value, std::string& label) {
    if (!std::isfinite(value)) return false;
    label = formatPattern(value, kPattern);
    return true;
}

// Age label from t in years, then the errors from the age as shown: s1 = A * root,
// s2 = 2 * s1 as shown.
ResultTexts ageAndErrors(double years, double rootTerm) {
    ResultTexts out;
    if (!show(years / 1e6, out[0])) return out;
    double shownAge = 0;
    if (!readShownNumber(out[0], shownAge)) return out;
    if (!show(shownAge * std::sqrt(rootTerm), out[1])) return out;
    double shownErr = 0;
    if (!readShownNumber(out[1], shownErr)) return out;
    show(2 * shownErr, out[2]);
    return out;
}

}  // namespace

int firstNonPositive(const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!(textToNumber(fields[i]) > 0)) return static_cast<int>(i);
    return -1;
}

bool readShownNumber(std::string_view text, double& value) {
    if (!isNumericText(text)) return false;
    value = textToNumber(text);
    return std::isfinite(value);
}

ResultTexts zetaAgeTexts(const ZetaAgeInput& in) {
    // (F * R) * g: the calculator has always multiplied in this order, to the last bit of its labels.
    const double product = zetaAgeFactor(in.lambdaD, in.zeta, in.rhoD) * in.ratio * in.geomFactor;
    const double years = grainAgeYearsOfProduct(product, in.lambdaD);
    const double zetaRel = in.zetaErr / in.zeta;
    const double root = zetaRel * zetaRel + ((1 / in.ni + 1 / in.ns) + 1 / in.nd);
    return ageAndErrors(years, root);
}

ResultTexts activationAgeTexts(const ActivationAgeInput& in) {
    // Fluence in 10^15 n/cm2 and lambda F in 10^-17 /year: the factor's 1e16 over 1e-16 carries both.
    const double product =
        activationAgeFactor(in.lambdaD, in.uIsoRatio, in.u235Sigma, in.fluence, in.lambdaF) * in.ratio * in.geomFactor;
    const double years = grainAgeYearsOfProduct(product, in.lambdaD);
    const double fluenceRel = in.fluenceErr / in.fluence;
    const double root = fluenceRel * fluenceRel + (1 / in.ni + 1 / in.ns);
    return ageAndErrors(years, root);
}

ResultTexts zetaCalibrationTexts(const ZetaCalibrationInput& in) {
    ResultTexts out;
    const double zeta = (std::exp(in.standardAge * in.lambdaD * 1e6) - 1) /
                        (in.ratio * in.rhoD * kRhoDUnit * in.geomFactor) * (1 / in.lambdaD);
    if (!std::isfinite(zeta)) return out;
    // The errors use zeta as written in full (15 digits), the labels are rounded last.
    out[0] = generalNumber(zeta);
    const double shownZeta = textToNumber(out[0]);
    const double counts = (1 / in.ni + 1 / in.ns) + 1 / in.nd;
    const double stdRel = in.standardError / in.standardAge;
    const double s1 = shownZeta * std::sqrt(counts + stdRel * stdRel);
    if (!std::isfinite(s1)) return out;
    out[1] = generalNumber(s1);
    const double s2 = shownZeta * std::sqrt(counts);
    if (!std::isfinite(s2)) return out;
    out[2] = generalNumber(s2);
    for (auto& label : out) label = formatPattern(textToNumber(label), kPattern);
    return out;
}

}  // namespace ft
