#pragma once
// The checks of the spectrum options' OK, in their order, and the warning about grains
// beyond the age axis. The first failed check refuses OK: its message (no icon, the
// program's name as title) and the box that gets the focus; nothing is committed.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/message.h"

namespace ft::frmSpectOptions {

struct Refusal {
    MessageRequest message;
    std::string focus;  // the text box whose text stays and gets the focus
    bool operator==(const Refusal&) const = default;
};

struct CheckedNumbers {
    double stDev = 0.0;
    double barWidth = 0.0;
};

struct CheckOutcome {
    std::optional<Refusal> refusal;
    CheckedNumbers numbers;  // the read values, to commit when there is no refusal
};

// stDevText: txtSPOpt; widthText: txtSPwidth; axisMaxCaption: the main window's lblSpe3.
CheckOutcome checkOk(std::string_view stDevText, std::string_view widthText, std::string_view axisMaxCaption);

// The warning shown after the commit when grains lay outside the axis (count > 0).
MessageRequest outsideWarning(int count);

}  // namespace ft::frmSpectOptions
