#pragma once
// The settings editor's fixed texts: messages, the uranium note and the help texts.
#include <string>

namespace ft::frmSettings {

inline constexpr const char* kGridAreaNotPositive = "Area of microscope grid must be a positive number!";
inline constexpr const char* kQuoteRefused =
    "A double quote (\") cannot be stored in the settings file. Please use another character.";
inline constexpr const char* kZetaSourceChanged =
    "If you change this option, you have to load again the active data file.\r\r"
    "If you (re)calculate the age with the zeta from the SETTING file the zeta will be "
    "bold, underlined in the main window.";

// The caption of lblCIM, its four parts appended without line breaks.
std::string uraniumNote();

// The three Help buttons' texts; lines end with a CR alone.
std::string helpUranium();
std::string helpZetaConstant();
std::string helpActivationConstant();

}  // namespace ft::frmSettings
