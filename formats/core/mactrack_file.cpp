/*
 * Reads a MacTrack grain table by position and by fixed character offsets. The title gives the
 * mineral, seven lines are skipped, and readGrains collects ten-item rows until one whose first
 * item is not above 0; that row's eighth item carries the grid text. Twelve more lines are then
 * skipped before the zeta and RhoD items, which are cut from fixed offsets. Everything is built in
 * a local content that is moved into out only when the read succeeded and the grid, zeta and RhoD
 * are finite.
 */
#include "formats/core/mactrack_file.h"

#include <cmath>

#include "formats/core/negative_values.h"
#include "formats/core/typed_item_reader.h"
#include "platform/core/text_to_number.h"
#include "platform/core/units.h"

namespace ft {

namespace {

constexpr int kRowItems = 10;
constexpr int kHeadLines = 7;                // after the title
constexpr int kTailLines = 12;               // between the table and the zeta item
constexpr std::size_t kGridUnitChars = 5;    // the unit behind the grid number
constexpr std::size_t kGridNumberAt = 20;    // the grid number stands from the 21st character
constexpr std::size_t kZetaTextAt = 31;      // the zeta text from the 32nd character
constexpr std::size_t kPlusMinusWithin = 12;
constexpr std::size_t kRhoDAt = 7;           // RhoD from the 8th character
constexpr char kPlusMinus = '\xB1';          // "±" as MacTrack writes it (byte 177)

// Thrown only to leave the row loop, so the limit is reported apart from unreadable input.
struct TooManyRows {};

// An offset past the end gives empty text instead of a substr exception.
std::string from(const std::string& s, std::size_t at) { return at < s.size() ? s.substr(at) : std::string(); }

double gridArea(const std::string& text) {
    if (text.size() < kGridUnitChars) throw TypedItemReader::ReadError{};
    // The last five characters are the unit and the number starts at offset 20; a 30-character
    // item therefore yields characters 20 to 24, converted to um2.
    return textToNumber(from(text.substr(0, text.size() - kGridUnitChars), kGridNumberAt)) * kSquareCmToUm2;
}

void readZeta(const std::string& item, MacTrackFileContent& out) {
    const std::string text = from(item, kZetaTextAt);
    out.Zeta = textToNumber(text);
    const std::size_t pm = text.find(kPlusMinus);
    // When no "±" is present, find returns npos, which is not below 12, so the error is 0; with
    // "±" at 6 the error is read from offset 7.
    out.Zeta_Err = checkedSingle(pm < kPlusMinusWithin ? textToNumber(text.substr(pm + 1)) : 0.0);
}

// The grain rows up to the row that ends them; returns that row's eighth item.
std::string readGrains(TypedItemReader& r, MacTrackFileContent& c, int maxGrains, ParseStatus& at) {
    for (;;) {
        const Item first = r.item();
        // Written as a negated "> 0", so any first item that fails the comparison, zero included,
        // ends the list.
        if (!(first.toNumber() > 0)) {
            at.grain = 0;
            at.field = "end row";
            std::string grid;
            // All nine remaining items of the end row are consumed, so the reader stands after it.
            for (int k = 2; k <= kRowItems; ++k) {
                const Item it = r.item();
                // The end row's fourth item must be empty or a number.
                if (k == 4 && !it.isEmptyValue() && !it.number()) throw TypedItemReader::ReadError{};
                if (k == 8) grid = it.toText();
            }
            return grid;
        }
        // Checked before adding, so exactly maxGrains rows pass and one more throws.
        if (c.grains.size() >= static_cast<std::size_t>(maxGrains)) throw TooManyRows{};
        ++at.grain;
        CountedGrain g;
        at.field = "Ns";
        g.Ns = r.number();
        at.field = "Ni";
        g.Ni = r.number();
        at.field = "Area";
        g.Area = r.single();
        // Past the first item, Ns, Ni and area, the other six items of the row are skipped.
        r.skip(kRowItems - 4);
        c.grains.push_back(g);
    }
}

ParseStatus firstNegative(const MacTrackFileContent& f) {
    NegativeFinder n;
    n.check("Grid_Area", f.Grid_Area).check("Zeta", f.Zeta).check("Zeta_Err", f.Zeta_Err).check("Rho_D", f.Rho_D);
    return n.checkGrains(f.grains).status();
}

}  // namespace

ParseStatus parseMacTrackFile(std::string content, MacTrackFileContent& out, int maxGrains) {
    MacTrackFileContent c;
    ParseStatus at;
    try {
        TypedItemReader r(std::move(content));
        at.field = "title";
        const std::string title = r.item().toText();
        if (title.find("Apati") != std::string::npos) c.mineralName = "Apatite";
        if (title.find("Zirc") != std::string::npos) c.mineralName = "Zircon";  // zircon wins
        r.skipLines(kHeadLines);
        const std::string gridText = readGrains(r, c, maxGrains, at);
        at.field = "Grid_Area";
        c.Grid_Area = gridArea(gridText);
        r.skip(1);
        r.skipLines(kTailLines);
        at.field = "Zeta";
        readZeta(r.item().toText(), c);
        at.field = "Rho_D";
        // The RhoD text starts at offset 7 and is divided by kRhoDUnit into 1e5 tracks/cm2.
        c.Rho_D = textToNumber(from(r.item().toText(), kRhoDAt)) / kRhoDUnit;
    } catch (const TypedItemReader::ReadError&) {
        at.fault = ParseFault::Unreadable;
        return at;
    } catch (const TooManyRows&) {
        return {ParseFault::TooManyGrains, "grain rows", 0};
    }
    // Finiteness is checked before signs, so a non-finite value is Unreadable, not NegativeValue.
    if (!std::isfinite(c.Grid_Area)) return {ParseFault::Unreadable, "Grid_Area", 0};
    if (!std::isfinite(c.Zeta)) return {ParseFault::Unreadable, "Zeta", 0};
    if (!std::isfinite(c.Rho_D)) return {ParseFault::Unreadable, "Rho_D", 0};
    ParseStatus status = firstNegative(c);
    // NoGrain is reported only when no negative value was found.
    if (status.ok() && c.grains.empty()) status = {ParseFault::NoGrain, "grain rows", 0};
    // Filled even when a negative value or no grain is reported.
    out = std::move(c);
    return status;
}

}  // namespace ft
