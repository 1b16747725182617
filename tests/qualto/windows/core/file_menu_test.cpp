// File > Open, Close and Import without widgets: the dialogs, the reader of each mode,
// cancelled dialogs, and a data set's life from load to close to the next load.
#include "qualto/windows/core/file_menu.h"

#include <gtest/gtest.h>

#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// The mineral filter lists all files first, then all mineral types together, then each type alone.
// The sample mode's open dialog preselects entry 2, so it opens on the combined mineral entry.
const char* const kMineralFilter =
    "All Files (*.*)|*.*|All Mineral Files (*.apa, *.zir, *.tit, *.min)|*.apa; *.zir; *.tit; *.min|"
    "Apatite Files (*.apa)|*.apa|Zircon Files (*.zir)|*.zir|Sphene Files (*.tit)|*.tit";

// Each mode builds its own open request. The sample mode uses the mineral filter and the folder
// from its settings. The general mode puts a comma-separated text filter first, preselects it as
// entry 1 and gives no starting folder.
TEST(QtoFileMenu, OpenDialogOfEachMode) {
    auto ft = startedWithSettings();
    EXPECT_EQ(openDialog(*ft), (FileDialogRequest{kMineralFilter, 2, "C:\\Data\\FT"}));
    auto general = startedInGeneralMode();
    EXPECT_EQ(openDialog(*general),
              (FileDialogRequest{"Text files /COMMA DELIMITED/ (*.csv)|*.csv|All Files (*.*)|*.*", 1, ""}));
}

// Each of the three import kinds lists "All Files" first and its own type second, and always
// preselects the second. Without settings the starting folder is empty.
TEST(QtoFileMenu, ImportDialogsPreselectTheirSecondFilter) {
    auto d = startedWithSettings();
    EXPECT_EQ(importDialog(*d, 1), (FileDialogRequest{"All Files (*.*)|*.*|Grain Age Files (*.age)|*.age", 2, "C:\\Data\\FT"}));
    EXPECT_EQ(importDialog(*d, 2), (FileDialogRequest{"All Files (*.*)|*.*|Yale Files (*.ftz)|*.ftz", 2, "C:\\Data\\FT"}));
    EXPECT_EQ(importDialog(*d, 3), (FileDialogRequest{"All Files (*.*)|*.*|Text Files (*.txt)|*.txt", 2, "C:\\Data\\FT"}));
    auto general = startedInGeneralMode();
    EXPECT_EQ(importDialog(*general, 1).initDir, "");  // no settings: the current folder
}

// The reader is chosen by the mode, not by the file's extension, as the third load below shows.
TEST(QtoFileMenu, OpenReadsWithTheReaderOfTheMode) {
    auto ft = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(openChosenFile(*ft, port, fixture("sample_older.apa")));
    EXPECT_EQ(ft->header.Locality, "Loc B");
    auto general = startedInGeneralMode();
    ASSERT_TRUE(openChosenFile(*general, port, fixture("csv_titles.csv")));
    EXPECT_EQ(general->header.Locality, "Lake shore");
    // A sample file opened in the general mode is read as comma-separated text.
    auto other = startedInGeneralMode();
    ASSERT_TRUE(openChosenFile(*other, port, fixture("sample_older.apa")));
    // Read as comma-separated text, the sample file's fields land in other places. The locality
    // becomes "4", a text entry in an age column reads as 0, and the glass index stays 0.
    EXPECT_EQ(other->header.Locality, "4");
    EXPECT_EQ(other->ages.N_Crystals, 7);
    EXPECT_EQ(other->ages.Gr_Age[1], 0);  // "Gneiss"
    EXPECT_EQ(other->ages.Gr_Age[2], 330);
    EXPECT_EQ(other->calibration.Glass_Index, 0);
}

// An empty path stands for a cancelled dialog. Each call returns false, sends nothing to the port
// and leaves the data equal to the copy taken before it.
TEST(QtoFileMenu, CancelledDialogsReadNothingSilently) {
    auto d = startedWithSettings();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(openChosenFile(*d, port, ""));
    EXPECT_FALSE(importChosenGrainAgeFile(*d, port, ""));
    auto general = startedInGeneralMode();
    const auto generalBefore = copyOf(*general);
    EXPECT_FALSE(openChosenFile(*general, port, ""));
    EXPECT_TRUE(port.calls.empty());
    EXPECT_EQ(*d, *before);
    EXPECT_EQ(*general, *generalBefore);
}

// Closing resets the file name to "Untitled" and the data state to 0, turning file item 1 on and
// item 2 off. The following import must then replace, not merge: the zero count, the first
// sample's grain comments and the glass index all come back empty.
TEST(QtoFileMenu, CloseThenTheNextLoadKeepsNothingOfTheFirst) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(openChosenFile(*d, port, fixture("sample_current.zir")));
    EXPECT_EQ(d->ages.N_Zero_Ns, 1);
    closeDataSet(*d, port);
    EXPECT_EQ(d->files.Dlg_File_Name, "Untitled");
    EXPECT_EQ(d->flags.Data_State, 0);
    EXPECT_TRUE(port.isEnabled("mnuFileItem(1)"));
    EXPECT_FALSE(port.isEnabled("mnuFileItem(2)"));

    ASSERT_TRUE(importChosenGrainAgeFile(*d, port, fixture("grain_age_older.gra")));
    EXPECT_EQ(d->ages.N_Zero_Ns, 0);
    EXPECT_FALSE(port.isVisible("lblZERO"));
    EXPECT_EQ(d->grains.Gr_Comment[3], Value());  // nothing left of the first sample's grains
    EXPECT_EQ(d->calibration.Glass_Index, 0);
    EXPECT_EQ(d->files.Data_File_Name, "grain_age_older.gra");
    // The caption pads the data file name with two blanks on each side.
    EXPECT_EQ(port.caption("lblWhat(0)"), "  grain_age_older.gra  ");
    EXPECT_FALSE(port.isEnabled("mnuFileItem(1)"));
    EXPECT_TRUE(port.isEnabled("mnuFileItem(2)"));
}

}  // namespace
}  // namespace ft::qto
