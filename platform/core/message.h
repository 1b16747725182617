#pragma once
// A message box as core code asks for it; the windows show it, tests record it.
#include <optional>
#include <string>

namespace ft {

enum class MsgIcon { None, Exclamation, Question, Information, Critical };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Cancel, Yes, No };

struct MessageRequest {
    std::string text;
    // nullopt: the box shows the program's name; "" shows no title text.
    std::optional<std::string> title;
    MsgIcon icon = MsgIcon::Exclamation;
    MsgButtons buttons = MsgButtons::OK;
    int defaultButton = 1;  // counted from 1 in the order of the buttons
    bool operator==(const MessageRequest&) const = default;
};

// The common forms.
inline MessageRequest exclamation(std::string text, std::optional<std::string> title = std::nullopt) {
    return {std::move(text), std::move(title), MsgIcon::Exclamation, MsgButtons::OK, 1};
}
// "Overwrite existing file?": Yes and No, question icon, No preselected.
inline MessageRequest overwriteQuestion() {
    return {"Overwrite existing file?", std::nullopt, MsgIcon::Question, MsgButtons::YesNo, 2};
}

}  // namespace ft
