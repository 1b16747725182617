#include "platform/core/start_window_design.h"

#include "platform/core/program_version.h"

namespace ft::start_design {

design::Table startTable() { return design::Table(design::rowsIn(kWindowFont, VerticalAlign::Middle)); }

void addAboutBlock(design::Table& t, const std::string& name, const std::string& subject,
                   const std::array<std::string, 4>& lines) {
    t.picture("Picture1", "", 240, 240, 2280, 2280);
    t.label("Label1", "", 2760, 180, 5520, 560, name).font = kTitleFont;
    t.label("Label4", "", 2760, 760, 5640, 280, subject);
    t.label("Label5", "", 2760, 1040, 5520, 280, std::string("Version ") + kProgramVersion);
    for (int i = 0; i < 4; ++i)
        t.label("Label" + std::to_string(6 + i), "", 2760, 1455 + 240 * i, 5640, 240, lines[static_cast<std::size_t>(i)]);
}

}  // namespace ft::start_design
