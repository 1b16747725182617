#pragma once
// Formulas of the single-age calculators (zeta method and activation method) and of
// the zeta calibration. Each result is shown with the pattern "#.##" and the errors are
// computed from the result as shown, so the functions return the label texts. Any
// run-time fault (a non-finite intermediate, a shown value that is not a number) ends
// the calculation silently: the texts written so far stay, the others are empty.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ft {

// The three result labels, in the order they are written.
using ResultTexts = std::array<std::string, 3>;

// A positive-number check over typed fields: the index of the first field whose
// leading number is not greater than 0, or -1 when all pass.
int firstNonPositive(const std::vector<std::string>& fields);

struct ZetaAgeInput {
    double zeta = 0, zetaErr = 0, nd = 0, ns = 0, ni = 0, ratio = 0, rhoD = 0;
    double geomFactor = 0, lambdaD = 0;
};
ResultTexts zetaAgeTexts(const ZetaAgeInput& in);

struct ActivationAgeInput {
    double lambdaF = 0, fluence = 0, fluenceErr = 0, ns = 0, ni = 0, ratio = 0;
    double geomFactor = 0, lambdaD = 0, uIsoRatio = 0, u235Sigma = 0;
};
ResultTexts activationAgeTexts(const ActivationAgeInput& in);

struct ZetaCalibrationInput {
    double standardAge = 0, standardError = 0;  // Ma
    double nd = 0, ns = 0, ni = 0, ratio = 0, rhoD = 0;
    double geomFactor = 0, lambdaD = 0;
};
// Zeta, its 1s error and its 1s error without the standard's age error.
ResultTexts zetaCalibrationTexts(const ZetaCalibrationInput& in);

// The shown text read back as a number the strict way: false for "." or "".
bool readShownNumber(std::string_view text, double& value);

}  // namespace ft
