// Value-error pairs pasted from a spreadsheet: the description row, any line end, the
// refusals with their messages, the window's count and OK, and the end of a load of
// the pasted values.
#include "qualto/data/core/value_error_paste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qualto/data/core/close_all.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;
using Pairs = std::vector<std::pair<double, double>>;

// The expected outcome comes with the two description fields taken from the first row and the
// pairs parsed after it.
struct PasteCase {
    const char* name;
    std::string text;
    PasteOutcome outcome;
    std::string locality, sampleCode;
    Pairs values;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class QtoValueErrorPaste : public ::testing::TestWithParam<PasteCase> {};

// Parsing works on text alone, with no program state or port.
TEST_P(QtoValueErrorPaste, ParsesAsASpreadsheetCopiesIt) {
    const PasteCase& c = GetParam();
    const ValueErrorPaste p = parseValueErrorPaste(c.text);
    EXPECT_EQ(p.outcome, c.outcome);
    EXPECT_EQ(p.Locality, c.locality);
    EXPECT_EQ(p.Sample_Code, c.sampleCode);
    EXPECT_EQ(p.values, c.values);
}

// The first row is always the description, even when it holds numbers: the text before its first
// tab becomes Locality and the rest, tabs included, becomes Sample_Code. Refusals hold no pairs,
// but TooFewRows keeps the two it read. A value may be 0, but an error of 0 is refused.
const Pairs kThree = {{12.5, 1.2}, {0, 0.5}, {30, 2}};

// Row k holds value k with error 1, so rowsOf(300) ends in the pair {300, 1}.
std::string rowsOf(int n) {
    std::string s = "Site\tNote\r\n";
    for (int k = 1; k <= n; ++k) s += std::to_string(k) + "\t1\r\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QtoValueErrorPaste,
    ::testing::Values(
        PasteCase{"CrLf", "Site\tNote\r\n12.5\t1.2\r\n0\t0.5\r\n30\t2\r\n", PasteOutcome::Pasted, "Site", "Note", kThree},
        PasteCase{"Lf", "Site\tNote\n12.5\t1.2\n0\t0.5\n30\t2\n", PasteOutcome::Pasted, "Site", "Note", kThree},
        PasteCase{"Cr", "Site\tNote\r12.5\t1.2\r0\t0.5\r30\t2\r", PasteOutcome::Pasted, "Site", "Note", kThree},
        PasteCase{"LastRowWithoutLineEnd", "Site\tNote\r\n12.5\t1.2\r\n0\t0.5\r\n30\t2", PasteOutcome::Pasted, "Site",
                  "Note", kThree},
        PasteCase{"BlankRowsBehindTheBlock", "Site\tNote\r\n12.5\t1.2\r\n0\t0.5\r\n30\t2\r\n\r\n\r\n",
                  PasteOutcome::Pasted, "Site", "Note", kThree},
        PasteCase{"EmptyDescription", "\t\r\n12.5\t1.2\r\n0\t0.5\r\n30\t2\r\n", PasteOutcome::Pasted, "", "", kThree},
        PasteCase{"DescriptionStartingWithATab", "\tNote\r\n12.5\t1.2\r\n0\t0.5\r\n30\t2\r\n", PasteOutcome::Pasted,
                  "", "Note", kThree},
        PasteCase{"ThreeColumnsKeepTheThirdInTheSampleCode", "Site\tNote\tMore\r\n12.5\t1.2\t7\r\n0\t0.5\t7\r\n30\t2\t7\r\n",
                  PasteOutcome::Pasted, "Site", "Note\tMore", kThree},
        PasteCase{"BlanksAroundNumbers", "Site\tNote\r\n 12.5 \t 1.2 \r\n0\t.5\r\n30\t2 Ma\r\n", PasteOutcome::Pasted,
                  "Site", "Note", kThree},
        PasteCase{"DataRowTakenAsDescription", "12.5\t1.2\r\n0\t0.5\r\n30\t2\r\n7\t1\r\n", PasteOutcome::Pasted, "12.5",
                  "1.2", (Pairs{{0, 0.5}, {30, 2}, {7, 1}})},
        PasteCase{"TwoValues", "Site\tNote\r\n12.5\t1.2\r\n0\t0.5\r\n", PasteOutcome::TooFewRows, "Site", "Note",
                  (Pairs{{12.5, 1.2}, {0, 0.5}})},
        PasteCase{"Nothing", "", PasteOutcome::Empty, "", "", {}},
        PasteCase{"OneCharacter", "x", PasteOutcome::OneColumn, "", "", {}},
        PasteCase{"OneColumn", "Site\r\n12.5\r\n0\r\n30\r\n", PasteOutcome::OneColumn, "", "", {}},
        PasteCase{"TheLastCharacterDoesNotCount", "a\tb\r\n1\t2\t", PasteOutcome::OneColumn, "", "", {}},
        PasteCase{"NoLineEndAtAll", "a\tb\tc\td", PasteOutcome::TooFewData, "a", "b\tc\td", {}},
        PasteCase{"TooFewCharactersAfterTheDescription", "a\t\t\tb\r\n1\t2\r", PasteOutcome::TooFewData, "a",
                  "\t\tb", {}},
        PasteCase{"NegativeValue", "Site\tNote\r\n12.5\t1.2\r\n-1\t0.5\r\n30\t2\r\n", PasteOutcome::BadValue, "Site",
                  "Note", {}},
        PasteCase{"ZeroError", "Site\tNote\r\n12.5\t1.2\r\n1\t0\r\n30\t2\r\n", PasteOutcome::BadValue, "Site", "Note",
                  {}},
        PasteCase{"EmptyValue", "Site\tNote\r\n12.5\t1.2\r\n\t0.5\r\n30\t2\r\n", PasteOutcome::BadValue, "Site", "Note",
                  {}},
        PasteCase{"EmptyRowInside", "Site\tNote\r\n12.5\t1.2\r\n\r\n30\t2\r\n0\t1\r\n", PasteOutcome::BadValue, "Site",
                  "Note", {}},
        PasteCase{"TextValue", "Site\tNote\r\n12.5\t1.2\r\nabc\t0.5\r\n30\t2\r\n", PasteOutcome::BadValue, "Site",
                  "Note", {}},
        PasteCase{"DecimalComma", "Site\tNote\r\n12,5\t1.2\r\n0\t0.5\r\n30\t2\r\n", PasteOutcome::BadValue, "Site",
                  "Note", {}},
        PasteCase{"ValueBeyondADouble", "Site\tNote\r\n1E999\t1.2\r\n0\t0.5\r\n30\t2\r\n", PasteOutcome::BadValue,
                  "Site", "Note", {}},
        PasteCase{"OnlyEmptyRowsBehindTheDescription", "Site\tNote\t\t5\r\r\r\r\r\r\n", PasteOutcome::BadValue,
                  "Site", "Note\t\t5", {}},
        PasteCase{"ThreeHundredOneRows", rowsOf(301), PasteOutcome::TooMany, "Site", "Note", {}}),
    [](const auto& c) { return std::string(c.param.name); });

// 300 rows is the largest block pasted; rowsOf(301) gives TooMany.
TEST(QtoValueErrorPaste, ThreeHundredRowsArePasted) {
    const ValueErrorPaste p = parseValueErrorPaste(rowsOf(300));
    EXPECT_EQ(p.outcome, PasteOutcome::Pasted);
    ASSERT_EQ(p.values.size(), 300U);
    EXPECT_EQ(p.values.back(), (std::pair<double, double>{300, 1}));
}

// The message for BadValue is checked in ARefusalHoldsNothing.
TEST(QtoValueErrorPaste, EveryRefusalHasItsMessage) {
    EXPECT_EQ(pasteMessage(PasteOutcome::Empty), "There are no numbers on the clipboard.");
    EXPECT_EQ(pasteMessage(PasteOutcome::TooFewData), "Too few data copied. Check the selection, please.");
    EXPECT_EQ(pasteMessage(PasteOutcome::TooFewRows), "What can I test with one or two data?");
}

// Each paste clears earlier messages and runs CloseAll before PasteFromClipboard. It keeps the
// rows returned for the window as text pairs.
struct Pasting {
    std::unique_ptr<QtoData> d = startedInGeneralMode();
    RecordingQtoPort port;
    std::vector<std::pair<std::string, std::string>> shown;
    void paste(const std::string& text) {
        port.messages.clear();
        Qto_DATA::CloseAll(*d, port);
        shown = Qto_DATA::PasteFromClipboard(*d, port, text);
    }
};

// Row k holds value 10k+0.5 with error k, so grain 3 is 30.5 with error 3. Before OK the values
// sit only in the Gr_ arrays, under the name "From Clipboard".
TEST(QtoPasteFromClipboard, TenPairsAreHeldShownAndTakenByOk) {
    Pasting p;
    std::string text = "Lake\tS-1\r\n";
    for (int k = 1; k <= 10; ++k) text += std::to_string(10 * k) + ".5\t" + std::to_string(k) + "\r\n";
    p.paste(text);
    EXPECT_TRUE(p.port.messages.empty());
    EXPECT_EQ(p.port.caption("frmPaste.lblN"), "N = 10");
    EXPECT_TRUE(p.port.isEnabled("frmPaste.cmdOK"));
    ASSERT_EQ(p.shown.size(), 10U);
    EXPECT_EQ(p.shown[0], (std::pair<std::string, std::string>{"10.5", "1"}));
    EXPECT_EQ(p.shown[9], (std::pair<std::string, std::string>{"100.5", "10"}));
    const QtoData& d = *p.d;
    EXPECT_EQ(d.ages.N_Crystals, 10);
    EXPECT_EQ(d.ages.Gr_Age[3], 30.5);
    EXPECT_EQ(d.ages.Gr_Age_Err[3], 3);
    EXPECT_EQ(d.files.Dlg_File_Name, "From Clipboard");
    EXPECT_EQ(d.header.Locality, "Lake");

    // OK finishes the load: Data_State 2, Pasted_Flag cleared, the name reset to Untitled.dat, all
    // ten accepted, Stat_Age filled and sorted, the title caption padded with two spaces, the
    // cumulative plot drawn and cmdSimplex enabled.
    ASSERT_TRUE(Qto_DATA::takePastedValues(*p.d, p.port));
    EXPECT_EQ(d.flags.Data_State, 2);
    EXPECT_FALSE(d.flags.Pasted_Flag);
    EXPECT_EQ(d.files.Data_File_Name, "Untitled.dat");
    EXPECT_EQ(d.ages.N_Accepted, 10);
    EXPECT_EQ(d.ages.Stat_Age[3], 30.5);
    EXPECT_EQ(d.ages.Age_Sorted[10], 100.5);
    EXPECT_EQ(p.port.caption("lblWhat(0)"), "  Untitled.dat  ");
    EXPECT_FALSE(p.port.callsStartingWith("Plot_Cumm").empty());
    EXPECT_TRUE(p.port.isEnabled("cmdSimplex"));
}

// Two values show the TooFewRows message but still set the count and enable OK; no rows are shown.
// OK then returns false and leaves the state equal to the snapshot.
TEST(QtoPasteFromClipboard, OneOrTwoValuesEnableOkWithoutEffect) {
    Pasting p;
    p.paste("Site\tNote\r\n12.5\t1.2\r\n0\t0.5\r\n");
    ASSERT_EQ(p.port.messages.size(), 1U);
    EXPECT_EQ(p.port.messages[0].text, "What can I test with one or two data?");
    EXPECT_EQ(p.port.caption("frmPaste.lblN"), "N = 2");
    EXPECT_TRUE(p.port.isEnabled("frmPaste.cmdOK"));
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(p.d->ages.N_Crystals, 2);
    const auto before = copyOf(*p.d);
    EXPECT_FALSE(Qto_DATA::takePastedValues(*p.d, p.port));
    EXPECT_TRUE(*p.d == *before);
}

// A good paste followed by a refused one: only the refusal's message remains, it has no title, the
// count reads N = 0 with OK disabled, and nothing from the first paste is still held.
TEST(QtoPasteFromClipboard, ARefusalHoldsNothing) {
    Pasting p;
    p.paste("Site\tNote\r\n12.5\t1.2\r\n0\t0.5\r\n30\t2\r\n");
    p.paste("Site\tNote\r\n12.5\t1.2\r\n-1\t0.5\r\n30\t2\r\n");
    ASSERT_EQ(p.port.messages.size(), 1U);
    EXPECT_EQ(p.port.messages[0].text,
              "One or more of the values are not numeric or negative! The copied data are not pasted in this program. "
              "Check the selection, please.");
    EXPECT_FALSE(p.port.messages[0].title.has_value());
    EXPECT_EQ(p.port.caption("frmPaste.lblN"), "N = 0");
    EXPECT_FALSE(p.port.isEnabled("frmPaste.cmdOK"));
    EXPECT_EQ(p.d->ages.N_Crystals, 0);
    EXPECT_EQ(p.d->ages.Gr_Age[1], 0);
    EXPECT_TRUE(p.shown.empty());
}

// An empty clipboard leaves the count caption as set, keeps OK disabled, and still names the data
// "From Clipboard".
TEST(QtoPasteFromClipboard, AnEmptyClipboardKeepsTheCount) {
    Pasting p;
    p.port.setCaption("frmPaste.lblN", "N");
    p.paste("");
    ASSERT_EQ(p.port.messages.size(), 1U);
    EXPECT_EQ(p.port.messages[0].text, "There are no numbers on the clipboard.");
    EXPECT_EQ(p.port.caption("frmPaste.lblN"), "N");
    EXPECT_FALSE(p.port.isEnabled("frmPaste.cmdOK"));
    EXPECT_EQ(p.d->files.Dlg_File_Name, "From Clipboard");
}

}  // namespace
}  // namespace ft::qto
