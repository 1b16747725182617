#include "grain_tools/core/grain_table_paste.h"

#include <algorithm>

#include "grain_tools/core/clipboard_text.h"
#include "grain_tools/core/grid_editing.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// Whether a number stands at the start, after blanks, TABs and line ends.
bool beginsWithNumber(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    return digit(i) || (i < t.size() && t[i] == '.' && digit(i + 1));
}

}  // namespace

std::string wrongColumnsMessage(int columns) {
    return "You have copied " + std::to_string(columns) +
           " columns to the clipboard. This data structure is not proper, thus the data are not pasted in this "
           "program. Repeat the copy of your Ns, Ni and Area columns, please.";
}

PasteResult parseGrainTable(std::string_view text) {
    PasteResult r;
    if (text.empty() || !beginsWithNumber(text)) {
        r.status = PasteStatus::NoNumbers;
        r.message = kNoNumericDataMessage;
        return r;
    }
    const std::vector<std::string_view> lines = clipboardRows(text);
    const auto firstTabs = std::count(lines.front().begin(), lines.front().end(), '\t');
    if (firstTabs != 2) {
        r.status = PasteStatus::WrongColumns;
        r.message = wrongColumnsMessage(static_cast<int>(firstTabs) + 1);
        return r;
    }
    auto refuse = [&r](PasteStatus status, const char* message) {
        r.status = status;
        r.message = message;
        r.rows.clear();
        return r;
    };
    if (lines.size() > static_cast<std::size_t>(kGridRows))
        return refuse(PasteStatus::TooManyRows, kTooManyRowsMessage);
    for (std::string_view line : lines) {
        const std::vector<std::string_view> f = tabCells(line);
        if (f.size() != 3 || !isNumericText(f[1]) || !isNumericText(f[2]))
            return refuse(PasteStatus::BadRows, kBadRowsMessage);
        const PastedRow row{textToNumber(f[0]), textToNumber(f[1]), textToNumber(f[2])};
        // A zero would end the editor's count there and drop every grain below it.
        if (row.ni == 0 || row.area == 0) return refuse(PasteStatus::BadRows, kBadRowsMessage);
        r.rows.push_back(row);
    }
    r.status = PasteStatus::Pasted;
    return r;
}

void pasteRows(GridEditor& editor, const std::vector<PastedRow>& rows) {
    Editor_Grid_State& s = editor.store();
    int r = 0;
    for (const PastedRow& p : rows) {
        if (++r > kGridRows) break;
        const double v[3] = {p.ns, p.ni, p.area};
        for (int c = 0; c < 3; ++c) {
            s.Grid_Cells[c + 1][r] = v[c];
            editor.setText(c + 1, r, Value(v[c]).toText());
        }
    }
    recountRows(s);
}

}  // namespace ft
