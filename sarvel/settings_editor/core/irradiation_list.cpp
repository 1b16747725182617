/*
 * Handles the irradiation tab on the program-wide Settings_Record and the window's IrradiationTab.
 * Entries 0..Irr_Last of the record map line for line onto Irr_Lines, so list line i is entry i.
 * cmdModify_Click enters modify mode (Irr_Modify). cmdAccept_Click validates the input, changes or
 * appends an entry, returns to new input and returns a ListChange that tells the caller how to
 * update the list box.
 */
#include "sarvel/settings_editor/core/irradiation_list.h"

#include <algorithm>

#include "platform/core/message.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"
#include "sarvel/settings_editor/core/settings_texts.h"

namespace ft::frmSettings {

namespace {

// Messages of the list carry the program's name as title.
void refuse(ControlPort& port, const char* text, const char* box) {
    // Shows the message, then clears the offending box and puts the cursor back into it.
    port.message(exclamation(text));
    port.setCaption(box, "");
    port.setFocus(box);
}

// Re-enables the code box, which modify mode disables, and hides Accept until the next typing.
void backToNewInput(Settings_Record& s, ControlPort& port) {
    s.Irr_Modify = false;
    port.setCaption("lblND(0)", kNewInput);
    port.setEnabled("txtIrrad", true);
    port.setVisible("cmdAccept", false);
}

}  // namespace

// Example: "IRR1" and "1234" use 8, so 10 blanks make 18 characters. An 8-character code with a
// 12-character Nd uses 20, so it gets max(1, -2) = 1 blank, and the line grows to 21 characters.
std::string irradiationLine(const std::string& code, const std::string& ndText) {
    const auto used = static_cast<int>(code.size() + ndText.size());
    const int blanks = std::max(1, kIrrLineWidth - used);
    return code + std::string(static_cast<std::size_t>(blanks), ' ') + ndText;
}

void fillList(Settings_Record& s, IrradiationTab& tab) {
    s.Irr_Modify = false;
    tab.Irr_Lines.clear();
    // Also bounded by kMaxIrradiations, so an Irr_Last past the arrays' end cannot overrun them.
    for (int j = 0; j <= s.Irr_Last && j < kMaxIrradiations; ++j) {
        const auto i = static_cast<std::size_t>(j);
        tab.Irr_Lines.push_back(irradiationLine(s.Irr_Code[i], generalNumber(s.Irr_Nd[i])));
    }
}

void lstIrr_Click(ControlPort& port) { port.setEnabled("cmdModify", true); }

void txtIrrad_Change(ControlPort& port) {
    port.setVisible("cmdAccept", true);
    port.setEnabled("cmdAccept", !port.caption("txtIrrad").empty());
}

void txtIrrad_Click(ControlPort& port) {
    port.setEnabled("cmdModify", false);
    port.setCaption("lblND(0)", kNewInput);
}

void cmdModify_Click(Settings_Record& s, ControlPort& port, IrradiationTab& tab, int selected) {
    port.setEnabled("cmdModify", false);
    port.setVisible("cmdAccept", true);
    port.setEnabled("lstIrr", false);
    port.setCaption("lblND(0)", kModifyNd);
    // Set before the range check: with no line selected (-1) the window still enters modify mode,
    // and Accept then changes no entry.
    s.Irr_Modify = true;
    tab.Irr_Modify_Index = selected;
    if (selected < 0 || selected > s.Irr_Last) return;
    const auto i = static_cast<std::size_t>(selected);
    port.setEnabled("txtIrrad", false);
    port.setCaption("txtIrrad", s.Irr_Code[i]);
    port.setCaption("txtND", generalNumber(s.Irr_Nd[i]));
    port.setFocus("txtND");
}

ListChange cmdAccept_Click(Settings_Record& s, ControlPort& port, IrradiationTab& tab) {
    const std::string code = port.caption("txtIrrad");
    // Duplicate, quote and capacity checks apply only to new codes; a modified entry keeps its
    // stored code.
    if (!s.Irr_Modify) {
        for (int j = 0; j <= s.Irr_Last && j < kMaxIrradiations; ++j)
            if (s.Irr_Code[static_cast<std::size_t>(j)] == code) {
                refuse(port, kDuplicateCode, "txtIrrad");
                return {};
            }
        if (code.find('"') != std::string::npos) {
            refuse(port, kQuoteRefused, "txtIrrad");
            return {};
        }
        // Irr_Last counts from 0, so the list is full once it reaches kMaxIrradiations - 1.
        if (s.Irr_Last >= kMaxIrradiations - 1) {
            port.message(exclamation(kListFull));
            return {};
        }
    }
    const std::string ndText = port.caption("txtND");
    // The Nd is checked in both modes.
    if (!isNumericText(ndText)) {
        refuse(port, kNdNotNumeric, "txtND");
        return {};
    }
    // The list is re-enabled only after valid input, since modify mode disabled it.
    port.setEnabled("lstIrr", true);

    ListChange change;
    if (!s.Irr_Modify) {
        ++s.Irr_Last;
        const auto i = static_cast<std::size_t>(s.Irr_Last);
        s.Irr_Code[i] = code;
        s.Irr_Nd[i] = textToNumber(ndText);
        // New lines show the Nd text as typed, while fillList uses generalNumber of the stored
        // value.
        tab.Irr_Lines.push_back(irradiationLine(code, ndText));
        change = {ListChange::Kind::Append, s.Irr_Last, tab.Irr_Lines.back()};
        port.setCaption("txtIrrad", "");
        port.setCaption("txtND", "");
        port.setFocus("txtIrrad");
    } else {
        // The code of a modified entry stays as stored; only its Nd changes.
        const int index = tab.Irr_Modify_Index;
        // Guards the index against -1 and against a list shorter than the record; when it fails,
        // change stays None.
        if (index >= 0 && index <= s.Irr_Last && static_cast<std::size_t>(index) < tab.Irr_Lines.size()) {
            const auto i = static_cast<std::size_t>(index);
            s.Irr_Nd[i] = textToNumber(ndText);
            tab.Irr_Lines[i] = irradiationLine(s.Irr_Code[i], ndText);
            change = {ListChange::Kind::Replace, index, tab.Irr_Lines[i]};
        }
        port.setCaption("txtIrrad", "");
        port.setCaption("txtND", "");
    }
    backToNewInput(s, port);
    return change;
}

}  // namespace ft::frmSettings
