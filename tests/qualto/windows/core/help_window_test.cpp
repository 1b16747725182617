// Each Help item's arrangement of the help window, on a recording port with a host
// that records the window sizes and answers the picture loads as scripted; the texts
// against the help's own wording, the failure paths with their exact messages.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "qualto/windows/core/frm_help_qto_design.h"
#include "qualto/windows/core/help_window.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// Stands in for the window host. It records each resize as a width-height pair and each picture
// load as "control=file". It refuses any file listed in missing and records nothing for it.
struct FakeHost : HelpWindowHost {
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::string> loaded;  // control, file
    std::set<std::string> missing;    // files that cannot be loaded
    void resizeHelpWindow(int w, int h) override { sizes.emplace_back(w, h); }
    bool loadHelpPicture(const std::string& control, const std::string& file) override {
        if (missing.count(file)) return false;
        loaded.push_back(control + "=" + file);
        return true;
    }
};

// Accepts the window itself and any "frmHelp_QTO.<name>" whose name is in the help window's
// design. The shown and text helpers add that prefix.
struct HelpPort : RecordingQtoPort {
    HelpPort() {
        knownControls = [](const std::string& name) {
            const std::string prefix = "frmHelp_QTO.";
            if (name == "frmHelp_QTO") return true;
            return name.rfind(prefix, 0) == 0 && frmHelpQtoDesign().find(name.substr(prefix.size()));
        };
    }
    bool shown(const char* part) const { return isVisible(std::string("frmHelp_QTO.") + part); }
    std::string text(const char* part) const { return caption(std::string("frmHelp_QTO.") + part); }
};

// The help texts of the program folder of the tests: a folder with both files.
struct Help {
    TempDir dir;
    // The program is started on the temporary folder, so the help texts are read from there. dir
    // must stay declared before d, because members are initialised in declaration order.
    std::unique_ptr<QtoData> d = startedProgram(dir.path().string());
    HelpPort port;
    FakeHost host;
    // With withTexts false the folder stays empty, so both text loaders fail.
    Help(bool withTexts = true) {
        if (!withTexts) return;
        writeBytes((dir.path() / "qto-map.txt").string(), "mapping help\r\n");
        writeBytes((dir.path() / "qto-ref.txt").string(), "references\r\n");
    }
    void item(int index) { showHelpItem(*d, port, host, index); }
};

// These are all the parts any item can show. Every case checks each of them, so a part left
// visible by an earlier item makes the case fail.
const char* const kParts[] = {"pictColors", "pictFilesWMF", "SSTab2", "lblRizsa(19)", "lblRizsa(20)", "txtREF", "lblHEAD"};

// size is the one resize the host must see. Only the left and top of close are compared.
// shownParts lists which of kParts must end visible.
struct ItemCase {
    int index;
    std::pair<int, int> size;
    ControlBounds close;
    std::set<std::string> shownParts;
};

class HelpItems : public ::testing::TestWithParam<ItemCase> {};

// Each item shows the window at its size with its parts alone, Close at its place.
TEST_P(HelpItems, ShowOnlyTheirPartsAtTheirSize) {
    const ItemCase& c = GetParam();
    Help h;
    // Item 3 shows pictColors first, so the item under test must hide whatever it does not use
    // itself.
    h.item(3);  // something else shown before
    // The sizes are cleared so that only the checked item's single resize is compared.
    h.host.sizes.clear();
    h.item(c.index);
    EXPECT_TRUE(h.port.isVisible("frmHelp_QTO"));
    EXPECT_EQ(h.host.sizes, (std::vector<std::pair<int, int>>{c.size}));
    EXPECT_EQ(h.port.controlBounds("frmHelp_QTO.cmdClose").left, c.close.left);
    EXPECT_EQ(h.port.controlBounds("frmHelp_QTO.cmdClose").top, c.close.top);
    for (const char* part : kParts) EXPECT_EQ(h.port.shown(part), c.shownParts.count(part) == 1) << part;
    EXPECT_TRUE(h.port.messages.empty());
}

// Items 6 and 10 share a size and a Close place; they differ only in which part accompanies
// lblHEAD. Item 5 is the only one with three parts.
INSTANTIATE_TEST_SUITE_P(
    Items, HelpItems,
    ::testing::Values(ItemCase{1, {7596, 5500}, {3360, 4600, 0, 0}, {"lblRizsa(19)"}},
                      ItemCase{2, {8256, 7740}, {3840, 6480, 0, 0}, {"SSTab2"}},
                      ItemCase{3, {5988, 6228}, {2520, 5280, 0, 0}, {"pictColors"}},
                      ItemCase{5, {8596, 8200}, {3860, 7300, 0, 0}, {"lblRizsa(19)", "lblRizsa(20)", "pictFilesWMF"}},
                      ItemCase{6, {8000, 8000}, {3360, 6960, 0, 0}, {"lblHEAD", "txtREF"}},
                      ItemCase{10, {8000, 8000}, {3360, 6960, 0, 0}, {"lblHEAD", "lblRizsa(19)"}}));

// Item 1 joins the scope paragraphs with two carriage returns. The checks cover each seam between
// paragraphs, the final sentence, and where the label is placed.
TEST(HelpTexts, ScopeIsTheFiveParagraphsJoinedByTwoCRs) {
    Help h;
    h.item(1);
    const std::string text = h.port.text("lblRizsa(19)");
    EXPECT_NE(text.find("best-fit search.  The user can select"), std::string::npos) << "S1 ends and S2 begins with a blank";
    EXPECT_NE(text.find("fitting algorithm.\r\rQUALTO is developed"), std::string::npos);
    EXPECT_NE(text.find("also possible.\r\rThe recent version is only for beta test."), std::string::npos);
    EXPECT_TRUE(text.ends_with("homepage.\r\rThe recent version can handle files with 300 data."));
    EXPECT_EQ(h.port.bounds.at("frmHelp_QTO.lblRizsa(19)"), (std::vector<int>{360, 360, 6732, 4000}));
}

// Item 2 reads the mapping text from the folder, then loads the map picture before the
// three-component picture, then sets the tips. The tip steps are separated by single carriage
// returns.
TEST(HelpTexts, TipsLoadTheMappingTextAndBothPicturesThenTheTips) {
    Help h;
    h.item(2);
    EXPECT_EQ(h.port.text("txtMapping"), "mapping help\r\n");
    EXPECT_EQ(h.host.loaded, (std::vector<std::string>{"frmHelp_QTO.pictMap=qto-hlp4.svg",
                                                      "frmHelp_QTO.pictThree=qto-hlp5.svg"}));
    EXPECT_EQ(h.port.text("lblRizsa(23)"),
              "(1) Try to identify the break points of the cumulative diagram and use these values on the triangle "
              "plot to estimate the percentage of the components.\r(2) Adjust the mean age and s.d. of the "
              "components by left and right mouse clicks on the yellow bars.\r(3) When the fit approximation 'looks "
              "good' run SIMPLEX procedure.\r");
}

// One Help object runs items 5, 6 and 10 in turn. Each later item must therefore set its own
// captions over what the earlier one left.
TEST(HelpTexts, FileFormatsAndReferencesAndAbout) {
    Help h;
    h.item(5);
    // Item 5's upper caption starts with 19 blanks before its first sentence.
    EXPECT_TRUE(h.port.text("lblRizsa(19)").starts_with(std::string(19, ' ') +
                                                       "Qualto can open the following file types:\r\r- If you"));
    const std::string lower = h.port.text("lblRizsa(20)");
    EXPECT_TRUE(lower.ends_with("\r    - .TXT-exported data files of Telmar's MacTrack program."));
    EXPECT_NE(lower.find("(zeta, magnification, etc.). They are created"), std::string::npos);
    EXPECT_EQ(h.host.loaded.back(), "frmHelp_QTO.pictFilesWMF=file-format.svg");
    EXPECT_EQ(h.port.bounds.at("frmHelp_QTO.pictFilesWMF"), (std::vector<int>{360, 2100, 7732, 2800}));

    h.item(6);
    EXPECT_EQ(h.port.text("lblHEAD"), "References:");
    EXPECT_EQ(h.port.text("txtREF"), "references\r\n");
    EXPECT_EQ(h.port.bounds.at("frmHelp_QTO.txtREF"), (std::vector<int>{120, 720, 7500, 5900}));

    h.item(10);
    EXPECT_EQ(h.port.text("lblHEAD"), "Qualto,   version 1.0");
    // The about text begins with two carriage returns.
    EXPECT_EQ(h.port.text("lblRizsa(19)").substr(0, 2), "\r\r");
}

// A missing picture stops the item with the message; what was set before it stays.
TEST(HelpFailures, AMissingMappingPictureStopsTheTipsBeforeTheirText) {
    // The first picture fails. The mapping text is already set by then, the second picture is
    // never tried, the tips caption stays empty, and the tab remains shown.
    Help h;
    h.host.missing = {"qto-hlp4.svg"};
    h.item(2);
    EXPECT_EQ(h.port.text("txtMapping"), "mapping help\r\n");
    ASSERT_EQ(h.port.messages.size(), 1u);
    EXPECT_EQ(h.port.messages[0].text,
              "One or more of the files: 'qto-hlp2.svg'.... 'qto-hlp5.svg' is not in the start directory of the "
              "porogram. The HELP can not be presented properly.");
    // This title carries a trailing blank, unlike the text loader's title, so it is compared
    // exactly.
    EXPECT_EQ(h.port.messages[0].title, std::optional<std::string>("SARVEL "));
    EXPECT_EQ(h.port.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(h.host.loaded.empty()) << "pictThree keeps its picture";
    EXPECT_EQ(h.port.text("lblRizsa(23)"), "") << "the tips label keeps its caption";
    EXPECT_TRUE(h.port.shown("SSTab2"));
}

// Item 5 fails on its picture only after both label texts are set. It gives the same shared
// message that names the picture range.
TEST(HelpFailures, AMissingFileFormatPictureAfterBothTexts) {
    Help h;
    h.host.missing = {"file-format.svg"};
    h.item(5);
    EXPECT_FALSE(h.port.text("lblRizsa(20)").empty());
    ASSERT_EQ(h.port.messages.size(), 1u);
    EXPECT_NE(h.port.messages[0].text.find("'qto-hlp2.svg'.... 'qto-hlp5.svg'"), std::string::npos);
}

// Missing help texts are said by the text loader; the tips go on with their pictures.
TEST(HelpFailures, MissingTextFilesAreReportedAndTheItemGoesOn) {
    // With no texts, the loader reports the missing file and the item carries on: item 2 still
    // loads both pictures and sets the tips. Item 6 then adds a second message naming the
    // reference file.
    Help h(false);
    h.item(2);
    ASSERT_EQ(h.port.messages.size(), 1u);
    EXPECT_NE(h.port.messages[0].text.find("qto-map.txt"), std::string::npos);
    EXPECT_EQ(h.host.loaded.size(), 2u);
    EXPECT_FALSE(h.port.text("lblRizsa(23)").empty());
    h.item(6);
    ASSERT_EQ(h.port.messages.size(), 2u);
    EXPECT_NE(h.port.messages[1].text.find("qto-ref.txt"), std::string::npos);
}

// Index 4 has no arrangement: the host sees no resize and none of the parts is shown.
TEST(HelpFailures, AnUnknownIndexShowsTheWindowEmpty) {
    Help h;
    h.item(4);
    for (const char* part : kParts) EXPECT_FALSE(h.port.shown(part)) << part;
    EXPECT_TRUE(h.host.sizes.empty());
}

// loadHelpWindow loads only the two-component picture and has its own message naming just that
// file. The port is reused, so the single message comes from the second call alone.
TEST(HelpLoad, TheTwoComponentPictureOrItsOwnMessage) {
    FakeHost host;
    RecordingQtoPort port;
    loadHelpWindow(port, host);
    EXPECT_EQ(host.loaded, std::vector<std::string>{"frmHelp_QTO.pictAge2=qto-hlp3.svg"});
    host.missing = {"qto-hlp3.svg"};
    loadHelpWindow(port, host);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text,
              "The file 'qto-hlp3.svg' is not in the start directory of the porogram. The HELP can not be presented "
              "properly.");
}

}  // namespace
}  // namespace ft::qto
