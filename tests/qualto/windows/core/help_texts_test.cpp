/*
 * Checks both help-text loaders against a fresh temporary program folder, on which the program is
 * started. A present file is copied whole into its box, with line ends and quotes intact, and no
 * message is given. A missing file gives exactly one exclamation message naming that file, the
 * call returns false, and the box keeps its earlier caption.
 */
#include "qualto/windows/core/help_texts.h"

#include <gtest/gtest.h>

#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// Pairs a help file name with the loader that reads it and the control whose caption receives the
// text.
struct HelpCase {
    const char* file;
    bool (*load)(const QtoData&, QtoWindowPort&);
    const char* box;
};

class QtoHelpText : public ::testing::TestWithParam<HelpCase> {};

TEST_P(QtoHelpText, WholeFileIntoItsBox) {
    TempDir dir;
    // CR LF pairs, an empty line and embedded quotes must pass through unchanged, since the
    // caption is compared byte for byte.
    const std::string text = "Line one\r\nLine two, with \"quotes\"\r\n\r\nend";
    writeBytes(dir.file(GetParam().file), text);
    auto d = startedProgram(dir.path().string());
    RecordingQtoPort port;
    EXPECT_TRUE(GetParam().load(*d, port));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.caption(GetParam().box), text);
}

TEST_P(QtoHelpText, MissingFileIsReportedAndTheBoxKeepsItsText) {
    TempDir dir;
    auto d = startedProgram(dir.path().string());
    RecordingQtoPort port;
    // Seeding a caption first is what shows that a failed load leaves the box untouched.
    port.captions[GetParam().box] = "before";
    EXPECT_FALSE(GetParam().load(*d, port));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0],
              exclamation(std::string("Error occurred while trying to load a help file. Maybe the start directory "
                                      "(where the SARVEL.EXE is) does not contain the following file: \r\r") +
                              GetParam().file + "\r\rThe program is able to run, just the Help will be incomplete.",
                          std::string("SARVEL")));
    EXPECT_EQ(port.caption(GetParam().box), "before");
}

INSTANTIATE_TEST_SUITE_P(Files, QtoHelpText,
                         ::testing::Values(HelpCase{"qto-map.txt", Qto_DATA::LoadMapHelp, "frmHelp_QTO.txtMapping"},
                                           HelpCase{"qto-ref.txt", Qto_DATA::LoadRefHelp, "frmHelp_QTO.txtREF"}),
                         [](const auto& c) { return std::string(c.index == 0 ? "Map" : "Ref"); });

}  // namespace
}  // namespace ft::qto
