/*
 * Builds the distinction lists of the X-Y options dialog and applies the chosen rest mode to a
 * grain record. Per-grain values are held in vectors indexed 1..N_Crystals, with entry 0 unused.
 * propertyValues fills them, and valueCount, distinctValues and applyRestMode read them. Each list
 * item carries its value and count alongside the text made by distinctItem.
 */
#include "sarvel/plot_options/core/distinction.h"

#include <algorithm>

#include "sarvel/sample/core/sample_statistics.h"
#include "sarvel/main_window/core/xy_plot_model.h"

namespace ft {

namespace {
constexpr const char* kItemGap = "    ";
}  // namespace

DistinctItem distinctItem(const std::string& value, int count) {
    // Example: value "Round" with count 3 gives the text "Round    3".
    return {value + kItemGap + std::to_string(count), value, count};
}

std::vector<std::string> valueListNames(const bool (&optionalEnabled)[4]) {
    std::vector<std::string> names;
    for (int code = 0; code < kXYParamCount; ++code) {
        // Codes 5 to 8 map to optionalEnabled[0..3]; for example, code 7 reads optionalEnabled[2].
        const bool greyed = code >= 5 && code <= 8 && !optionalEnabled[code - 5];
        names.emplace_back(greyed ? kNoSuchValue : xyParam(code)->distinctName);
    }
    return names;
}

const std::vector<std::string>& propertyNames() {
    static const std::vector<std::string> names = {"Shape", "Colour", "Zoning", "Goodness", "Comment"};
    return names;
}

std::optional<std::string> propertyByPrefix(const std::string& text) {
    // The comparison is case-sensitive, and a text shorter than five letters is used whole. "Col"
    // therefore matches no name, and an empty text matches none.
    const std::string prefix = text.substr(0, 5);
    for (const std::string& name : propertyNames())
        if (name.substr(0, 5) == prefix) return name;
    return std::nullopt;
}

std::vector<std::string> propertyValues(const Grain_Record& g, const std::string& property) {
    // The extra entry lets index i address grain i. A negative N_Crystals still gives a single,
    // unused entry.
    std::vector<std::string> values(static_cast<std::size_t>(std::max(g.N_Crystals, 0)) + 1);
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i)
        values[static_cast<std::size_t>(i)] = grainProperty(g, property, i).value_or(Value{}).toText();
    return values;
}

std::vector<DistinctItem> propertyItems(const Grain_Record& g) {
    std::vector<DistinctItem> items;
    for (const std::string& name : propertyNames()) {
        const std::vector<std::string> values = propertyValues(g, name);
        const auto held = std::count_if(values.begin() + 1, values.end(), [](const std::string& v) { return !v.empty(); });
        items.push_back(distinctItem(name, static_cast<int>(held)));
    }
    return items;
}

int valueCount(const std::vector<std::string>& values, const std::string& value) {
    // This guards begin() + 1 on an empty vector; a vector of size 1 holds no grains either.
    if (values.size() < 2) return 0;
    return static_cast<int>(std::count(values.begin() + 1, values.end(), value));
}

std::vector<DistinctItem> distinctValues(const std::vector<std::string>& values) {
    std::vector<std::string> seen;
    // First-occurrence order is kept with a linear search. Each value is then counted in another
    // pass over all grains.
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!values[i].empty() && std::find(seen.begin(), seen.end(), values[i]) == seen.end())
            seen.push_back(values[i]);
    std::vector<DistinctItem> items;
    for (const std::string& v : seen) items.push_back(distinctItem(v, valueCount(values, v)));
    return items;
}

void showRejectionLegend(const Grain_Record& g, MainWindowPort& main) {
    const std::string note = rejectionNote(g);
    main.setVisible("Line3", !note.empty());
    main.setVisible("Line4", !note.empty());
    main.setCaption("lblXYwarn3", note);
}

void applyRestMode(Grain_Record& g, MainWindowPort& main, int restMode, const std::vector<std::string>& values,
                   const std::string& chosen) {
    int rejected = 0;
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Grains beyond the end of values count as not holding the chosen value.
        const bool holds = k < values.size() && values[k] == chosen;
        bool reject = false;
        // kRestPlotOther, or any unknown mode, leaves reject false and so clears every earlier
        // rejection. Example: with 5 grains, 2 of them holding the chosen value, "Deselect the
        // rest" rejects 3 and N_Accepted becomes 2.
        if (restMode == kRestDeselectRest) reject = !holds;
        else if (restMode == kRestDeselectPopulation) reject = holds;
        g.Reject_Flag[k] = reject ? 1.0f : 0.0f;
        if (reject) ++rejected;
    }
    // Grains past kMaxGrains are never counted as rejected, so they stay in N_Accepted.
    g.N_Accepted = g.N_Crystals - rejected;
    showRejectionLegend(g, main);
}

}  // namespace ft
