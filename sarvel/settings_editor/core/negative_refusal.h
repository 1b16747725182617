#pragma once
// Save writes nothing the settings readers would refuse. Which values must not be
// negative is the readers' one rule (formats/core/negative_settings.h); here only
// where the window shows each of them and how Save's message names it.
#include <string>

#include "formats/core/negative_settings.h"

namespace ft::frmSettings {

struct NegativeRefusal {
    std::string text;    // the message
    std::string box;     // the control that gets the focus
    int listIndex = -1;  // an irradiation's Nd: its line in lstIrr
};

// The refusal of the value at in the settings Save would write; specialGlass is the
// name the special glass's rows show.
NegativeRefusal negativeRefusal(const SettingsValueAt& at, const SettingsFileContent& saved,
                                const std::string& specialGlass);

}  // namespace ft::frmSettings
