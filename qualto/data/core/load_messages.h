#pragma once
// The messages with which Qualto's readers refuse a file. Every refused file leaves
// the program-wide state as it was.
#include <string>

#include "formats/core/parse_status.h"
#include "platform/core/message.h"

namespace ft::qto {

// The title of the readers' messages.
inline constexpr const char* kLoadMessageTitle = "SARVEL";

// A file that cannot be opened or read to its end.
std::string loadErrorText(const std::string& path);
// A file whose grain count, or number of data lines, is above 300.
std::string tooManyGrainsText(const std::string& path);
// A file without a single grain.
std::string noGrainText(const std::string& path);
// A data line of a comma-separated file without a comma between value and error
// (line counted from 1, the title line being line 1).
std::string csvLineWithoutCommaText(const std::string& path, int line);
// A data line whose value or error is too large to be used.
std::string csvNumberTooLargeText(const std::string& path, int line);

// How a reader ended when it read the whole file.
enum class ReadStatus { Ok, Unreadable, TooManyGrains, NoGrain };
// A shared parser's status as this program's: a negative count, area or calibration
// value is refused with the load message, as an unreadable file is.
ReadStatus readStatusOf(const ParseStatus& status);
// The message of a refused file (Unreadable, TooManyGrains, NoGrain).
std::string refusalText(ReadStatus status, const std::string& path);

// The exclamation box of a refused file, with the readers' title.
MessageRequest loadMessage(std::string text);

}  // namespace ft::qto
