/*
 * Builds the texts with which the readers refuse a file, turns a shared parser's fault into this
 * program's ReadStatus, and wraps a text into the readers' exclamation box. readStatusOf and
 * refusalText together decide which of the specific texts a refusal gets, with the generic load
 * error as the fallback for every other case.
 */
#include "qualto/data/core/load_messages.h"

namespace ft::qto {

std::string loadErrorText(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

std::string tooManyGrainsText(const std::string& path) {
    return "The file " + path + " holds more than 300 crystals. At most 300 crystals can be loaded; " +
           "nothing was loaded.";
}

std::string noGrainText(const std::string& path) {
    return "The file " + path + " holds no crystal. Nothing was loaded.";
}

std::string csvLineWithoutCommaText(const std::string& path, int line) {
    return "Line " + std::to_string(line) + " of the file " + path +
           " has no comma. Every data line must hold a value, a comma and its error; nothing was loaded.";
}

std::string csvNumberTooLargeText(const std::string& path, int line) {
    return "Line " + std::to_string(line) + " of the file " + path +
           " holds a number too large to be used; nothing was loaded.";
}

// Unreadable and NegativeValue both break out of the switch, so a negative value is refused like
// an unreadable file. The return after the switch also catches any fault value outside the listed
// enumerators.
ReadStatus readStatusOf(const ParseStatus& status) {
    switch (status.fault) {
    case ParseFault::None: return ReadStatus::Ok;
    case ParseFault::TooManyGrains: return ReadStatus::TooManyGrains;
    case ParseFault::NoGrain: return ReadStatus::NoGrain;
    case ParseFault::Unreadable:
    case ParseFault::NegativeValue: break;
    }
    return ReadStatus::Unreadable;
}

// Ok has no text of its own: like Unreadable, it breaks out of the switch and yields the generic
// load-error text.
std::string refusalText(ReadStatus status, const std::string& path) {
    switch (status) {
    case ReadStatus::TooManyGrains: return tooManyGrainsText(path);
    case ReadStatus::NoGrain: return noGrainText(path);
    case ReadStatus::Ok:
    case ReadStatus::Unreadable: break;
    }
    return loadErrorText(path);
}

MessageRequest loadMessage(std::string text) { return exclamation(std::move(text), std::string(kLoadMessageTitle)); }

}  // namespace ft::qto
