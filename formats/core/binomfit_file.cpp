/*
 * Parses a BINOMFIT grain file into BinomfitFileContent and reports a fault with the field and
 * grain where it arose. The title is either cut by hand or taken as the reader's first line.
 * Comment lines, six calibration items and grain rows up to the end are then read through
 * TypedItemReader; its ReadError or the local TooManyRows ends the read. A fully read file is then
 * checked for negative values and for having no grains, and out is filled even when those checks
 * fail.
 */
#include "formats/core/binomfit_file.h"

#include <cmath>

#include "formats/core/negative_values.h"
#include "formats/core/typed_item_reader.h"
#include "platform/core/units.h"

namespace ft {

namespace {


// Thrown when a grain row would pass maxGrains.
struct TooManyRows {};

std::string cutTitle(const std::string& content, std::size_t& rest) {
    const std::size_t lf = content.find('\n');
    // A line feed at position 0 is refused. lf - 1 drops the character before the line feed too,
    // so "Title\r\n" with lf at 6 gives substr(0, 5) = "Title".
    if (lf == std::string::npos || lf < 1) throw TypedItemReader::ReadError{};
    rest = lf + 1;
    return content.substr(0, lf - 1);
}

ParseStatus firstNegative(const BinomfitFileContent& f) {
    NegativeFinder n;
    n.check("glassU", f.glassU).check("Zeta", f.Zeta).check("Zeta_Err", f.Zeta_Err).check("Grid_Area", f.Grid_Area);
    return n.checkGrains(f.grains).status();
}

}  // namespace

ParseStatus parseBinomfitFile(std::string content, BinomfitFileContent& out, int maxGrains, BinomfitTitle title) {
    BinomfitFileContent c;
    // at names the field and grain being read, so a ReadError returns the exact place the read
    // stopped.
    ParseStatus at;
    try {
        at.field = "title";
        std::size_t rest = 0;
        if (title == BinomfitTitle::UpToLineFeedLessTwo) c.title = cutTitle(content, rest);
        // rest stays 0 for BinomfitTitle::Line, so the whole content is moved instead of taking a
        // substring.
        TypedItemReader items(rest == 0 ? std::move(content) : content.substr(rest));
        if (title == BinomfitTitle::Line) {
            const auto line = items.line();
            if (!line) throw TypedItemReader::ReadError{};
            c.title = *line;
        }
        // Comment lines; the first other character already belongs to the RhoD item.
        at.field = "comment";
        while (items.peek() == ';') c.comment = items.line()->substr(1);
        at.field = "Rho_D";
        // The sign is dropped before scaling, so -1.2e6 and 1.2e6 both give 12.
        c.Rho_D = std::fabs(items.number()) / kRhoDUnit;
        at.field = "Rho_D_Rel_Err";
        c.Rho_D_Rel_Err = items.number();
        // The negated test rejects 0, negatives and NaN.
        if (!(c.Rho_D_Rel_Err > 0)) throw TypedItemReader::ReadError{};
        at.field = "glassU";
        c.glassU = items.number();
        at.field = "Zeta";
        c.Zeta = items.number();
        at.field = "Zeta_Err";
        c.Zeta_Err = items.single();
        at.field = "Grid_Area";
        c.Grid_Area = items.number() * kSquareCmToUm2;
        // A zero error becomes kMissingZetaErr and is flagged, so callers can tell it from a value
        // read from the file.
        if (c.Zeta_Err == 0) {
            c.Zeta_Err = kMissingZetaErr;
            c.zetaErrMissing = true;
        }
        while (!items.atEnd()) {
            // Checked before each row, so exactly maxGrains rows pass and one more throws.
            if (c.grains.size() >= static_cast<std::size_t>(maxGrains)) throw TooManyRows{};
            ++at.grain;
            CountedGrain g;
            at.field = "Ns";
            g.Ns = items.number();
            at.field = "Ni";
            g.Ni = items.number();
            at.field = "Area";
            g.Area = items.single();
            c.grains.push_back(g);
        }
        // The grain number is reset, so the checks below report a calibration field and not the
        // last grain.
        at.grain = 0;
        at.field = "Grid_Area";
        // A large grid value times 1e8 can leave the finite range; this and RhoD are checked only
        // after all rows are read.
        if (!std::isfinite(c.Grid_Area)) throw TypedItemReader::ReadError{};
        at.field = "Rho_D";
        if (!std::isfinite(c.Rho_D)) throw TypedItemReader::ReadError{};
    } catch (const TypedItemReader::ReadError&) {
        at.fault = ParseFault::Unreadable;
        return at;
    } catch (const TooManyRows&) {
        return {ParseFault::TooManyGrains, "grain rows", 0};
    }
    // Negative values are checked only on a fully read file, and NoGrain replaces the status only
    // when nothing negative was found.
    ParseStatus status = firstNegative(c);
    if (status.ok() && c.grains.empty()) status = {ParseFault::NoGrain, "grain rows", 0};
    // out is filled on NegativeValue and NoGrain too.
    out = std::move(c);
    return status;
}

}  // namespace ft
