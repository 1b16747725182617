/*
 * Builds the settings editor's design once, on the first call, into a static WindowDesign that
 * every later call returns. Each tab builder adds rows to one design::Table. A control lands on a
 * page of SSTab1 through onPage, or inside a frame when the frame's name is given as its parent.
 * The controls below the tab strip are added last with no parent. The tab builders share the font,
 * the row height and the small helpers that mark a row's page, yellow background or wrapping.
 */
#include "sarvel/settings_editor/core/frm_settings_design.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

// kListFont is monospaced, so the irradiation list's fixed-width lines (code left, Nd
// right-aligned in 18 characters) line up in columns.
constexpr FontDesign kFont{8.25, false, false, "Arial"};
constexpr FontDesign kListFont{9, false, false, "Courier New"};
constexpr const char* kTabs = "SSTab1";
// The common height of single-line labels and boxes.
constexpr int kRow = 315;

// These helpers return the same design so that they can be nested, as in wrapped(onPage(...)).
ControlDesign& onPage(ControlDesign& d, int page) {
    d.page = page;
    return d;
}

// Yellow marks the fields that must be filled, as Label2 says.
ControlDesign& yellow(ControlDesign& d) {
    d.backColor = kEntryYellow;
    return d;
}

ControlDesign& wrapped(ControlDesign& d) {
    d.wordWrap = true;
    d.verticalAlign = VerticalAlign::Top;
    return d;
}

void workingDirectoryTab(design::Table& t) {
    // Page 0 holds the working directory.
    wrapped(onPage(t.label("lblPath(0)", kTabs, 240, 240, 9400, 600,
                           "Specify the path to directory where you storage the fission track data files. In this "
                           "case the program will always open the files in your data directory."),
                   0));
    onPage(t.label("lblPath(1)", kTabs, 240, 1100, 9400, kRow,
                   "Location of working directory - use this format:  c:\\directory\\directory"),
           0);
    yellow(onPage(t.textBox("txtPath", kTabs, 240, 1500, 9400, kRow), 0));
    onPage(t.label("lblPath(2)", kTabs, 240, 1950, 9400, kRow,
                   "The working directory can be placed to any drive and in any directory."),
           0);
}

// Per mineral a frame of six glass rows with a zeta and an error box; box k is mineral
// k / 6 + 1 and glass k % 6 + 1. The special glass's row labels are lblRizsa(13),
// (21) and (29): wide enough for a name longer than the seven characters asked for.
void zetaTab(design::Table& t) {
    // The frames stand at left 120, 3750 and 7380: a width of 3510 plus a gap of 120 gives the
    // step of 3630.
    const char* minerals[3] = {"A P A T I T E ", "Z I R C O N", "S P H E N E"};
    for (int m = 0; m < 3; ++m) {
        const std::string frame = elementName("fraZeta", m);
        onPage(t.frame(frame, kTabs, 120 + m * 3630, 120, 3510, 3550, minerals[m]), 1);
        // Two heads per mineral: lblZetaHead(0) to (5).
        t.label(elementName("lblZetaHead", 2 * m), frame, 1480, 250, 900, 255, "zeta");
        t.label(elementName("lblZetaHead", 2 * m + 1), frame, 2440, 250, 950, 255, "\xC2\xB1  st. dev.");
        for (int g = 0; g < 6; ++g) {
            // Rows stand 480 apart. The sixth starts at 2960 and ends at 3275, inside the frame's
            // height of 3550.
            const int top = 560 + g * 480;
            const int k = m * 6 + g;
            // Label indices are 10 to 15, 18 to 23 and 26 to 31 per mineral. For example, m = 1
            // and g = 3 give lblRizsa(21) and ZetFields(9).
            t.label(elementName("lblRizsa", 10 + m * 8 + g), frame, 120, top, 1300, kRow,
                    kSettingsGlassRows[static_cast<std::size_t>(g)]);
            t.textBox(elementName("ZetFields", k), frame, 1480, top, 900, kRow);
            t.textBox(elementName("ZErrFields", k), frame, 2440, top, 950, kRow);
        }
    }
    // Placed at 3900, under the frames, which end at 3670.
    onPage(t.label("lblRizsa(0)", kTabs, 120, 3900, 3800, kRow, "Name of your special U-glass (7 characters) :"), 1);
    onPage(t.textBox("Text5", kTabs, 4000, 3900, 1500, kRow), 1);
}

// A frame of one constant per row with its Help button.
void constantFrame(design::Table& t, const std::string& frame, int left, const char* caption, const char* formula,
                   const char* box, const char* labelArray, const char* help) {
    // Every constant frame shares the top and height of frmU(0). Index 0 of the label array is the
    // formula, and 1 to 3 are the minerals at tops 1000, 1420 and 1840. The boxes are numbered 1
    // to 3.
    onPage(t.frame(frame, kTabs, left, 900, 3150, 3700, caption), 2);
    wrapped(t.label(elementName(labelArray, 0), frame, 150, 300, 2850, 600, formula));
    const char* minerals[3] = {"Apatite", "Zircon", "Sphene"};
    for (int i = 1; i <= 3; ++i) {
        const int top = 1000 + (i - 1) * 420;
        t.label(elementName(labelArray, i), frame, 150, top, 1300, kRow, minerals[i - 1]);
        t.textBox(elementName(box, i), frame, 1500, top, 1200, kRow);
    }
    t.button(help, frame, 150, 3000, 1000, 400, "Help");
}

void uraniumTab(design::Table& t) {
    // lblCIM is designed without caption text.
    wrapped(onPage(t.label("lblCIM", kTabs, 120, 120, 12000, 650), 2));
    onPage(t.frame("frmU(0)", kTabs, 120, 900, 3000, 3700, "U content - natural (ppm)"), 2);
    for (int g = 1; g <= 6; ++g) {
        const int top = 300 + (g - 1) * 420;
        // Labels lblRizsa(33) to (38) and boxes txtGlassU(1) to (6) are numbered from 1, unlike
        // ZetFields, which starts at 0.
        t.label(elementName("lblRizsa", 32 + g), "frmU(0)", 150, top, 1300, kRow,
                kSettingsGlassRows[static_cast<std::size_t>(g - 1)]);
        t.textBox(elementName("txtGlassU", g), "frmU(0)", 1500, top, 1200, kRow);
    }
    t.button("cmdHelpUran", "frmU(0)", 150, 3000, 1000, 400, "Help");
    // The three frames sit side by side: 120 + 3000 + 120 gives 3240, and 3240 + 3150 + 120 gives
    // 6510.
    constantFrame(t, "frmU(1)", 3240, "ZETA METHOD", "U(mineral)  =  K  x  U(glass)  x  (RhoI / RhoD)", "txtRangeR",
                  "lblZetaK", "cmdHelpZeta");
    constantFrame(t, "Frame6", 6510, "ACTIVATION METHOD",
                  "U(mineral)  =  K  x  10e10  x  (RhoI / thermal neutron fluence)", "txtConst", "lblActiK",
                  "cmdHelpActi");
}

void graphicalTab(design::Table& t) {
    onPage(t.label("lblGraph(0)", kTabs, 120, 120, 5000, kRow, "Specify the default graphics"), 3);
    onPage(t.frame("Frame1", kTabs, 120, 500, 5400, 4000, "Age Spectrum"), 3);
    // Each group of option buttons in a frame of its own.
    t.frame("Frame3", "Frame1", 120, 300, 3100, 1200);
    const char* modes[3] = {"Plot spectrum", "Plot cummulative", "Plot spectrum + cummulative"};
    // optSP(0) to (2) stand at tops 150, 480 and 810, inside Frame3's height of 1200.
    for (int i = 0; i < 3; ++i) t.option(elementName("optSP", i), "Frame3", 120, 150 + i * 330, 2860, 300, modes[i]);
    t.frame("Frame4", "Frame1", 3300, 300, 1950, 850);
    t.option("optSPlin(0)", "Frame4", 120, 150, 1700, 300, "Linear");
    t.option("optSPlin(1)", "Frame4", 120, 480, 1700, 300, "Logarithmic");
    t.frame("Frame5", "Frame1", 3300, 1250, 1950, 850);
    t.option("optSPold(0)", "Frame5", 120, 150, 1700, 300, "old ---> right");
    t.option("optSPold(1)", "Frame5", 120, 480, 1700, 300, "left <--- old");
    t.label("lblGraph(1)", "Frame1", 120, 2300, 2900, kRow, "Width of intervals on bar diagram");
    yellow(t.textBox("Text4", "Frame1", 3100, 2300, 900, kRow));
    t.label("lblGraph(2)", "Frame1", 4100, 2300, 500, kRow, "Ma");
    t.checkBox("Check2", "Frame1", 120, 2900, 5000, 300, "Age calculation prompt");
    t.checkBox("Check1", "Frame1", 120, 3300, 5000, 300, "Weighted ages and kurtosis+skewness prompt");

    // Left 5700 places the radial plot 180 to the right of Frame1, which ends at 5520.
    onPage(t.frame("Frame7", kTabs, 5700, 500, 4000, 2600, "Radial Plot"), 3);
    t.frame("Frame9", "Frame7", 120, 300, 3700, 1400, "Age lines");
    const char* lines[3] = {"None", "Dashed line", "Solid line"};
    for (int i = 0; i < 3; ++i) t.option(elementName("optRADage", i), "Frame9", 150, 300 + i * 330, 3300, 300, lines[i]);
    t.checkBox("Check3", "Frame7", 120, 1900, 3000, 300, "Show labels");
}

void lambdaTab(design::Table& t) {
    onPage(t.label("lblLambda(0)", kTabs, 120, 240, 9000, kRow,
                   "If you use the activation method specify the preferred lambda F value"),
           4);
    onPage(t.label("lblLambda(1)", kTabs, 120, 700, 4000, kRow, "Fission decay constant of U-238  (x 10^-17)"), 4);
    // Text2 holds the decay constant and Text3 its error.
    onPage(t.textBox("Text2", kTabs, 4200, 700, 1200, kRow), 4);
    onPage(t.label("lblLambda(2)", kTabs, 5500, 700, 250, kRow, "\xC2\xB1"), 4);
    onPage(t.textBox("Text3", kTabs, 5800, 700, 1200, kRow), 4);
    onPage(t.label("lblLambda(3)", kTabs, 120, 1500, 1800, kRow, "Geometry factor:"), 4);
    yellow(onPage(t.textBox("Text7", kTabs, 2000, 1500, 1000, kRow), 4));
    wrapped(onPage(t.label("lblLambda(4)", kTabs, 120, 2000, 9400, 700,
                           "If you use the external surface for counting the spontaneous tracks (ED2 method) set the "
                           "geometry factor to 1, otherwise use the 0.5 value for the usual 2Pi / 4Pi  counting "
                           "geometry."),
                   4));
}

void irradiationTab(design::Table& t) {
    wrapped(onPage(t.label("lblND(7)", kTabs, 120, 120, 9400, 500,
                           "The personal default file will storage the Nd values of the irradiations. Here you can "
                           "update the list."),
                   5));
    onPage(t.label("lblND(0)", kTabs, 120, 800, 3500, kRow, "N E W   I N P U T"), 5);
    onPage(t.label("lblND(1)", kTabs, 120, 1250, 1800, kRow, "Code of &Irradiation:"), 5);
    yellow(onPage(t.textBox("txtIrrad", kTabs, 2000, 1250, 1300, kRow), 5));
    onPage(t.label("lblND(3)", kTabs, 3400, 1250, 1900, kRow, "(8 char., no space)"), 5);
    onPage(t.label("lblND(2)", kTabs, 120, 1700, 1800, kRow, "&Nd:"), 5);
    yellow(onPage(t.textBox("txtND", kTabs, 2000, 1700, 1300, kRow), 5));
    onPage(t.label("lblND(4)", kTabs, 3400, 1700, 1900, kRow, "(5 char.)"), 5);
    // Accept is the default button, and both buttons start disabled. The irradiation handlers
    // enable Accept once a code is typed, and Modify once a line is chosen.
    ControlDesign& accept = onPage(t.button("cmdAccept", kTabs, 2000, 2250, 1300, 400, "&Accept"), 5);
    accept.isDefault = true;
    accept.enabled = false;
    onPage(t.button("cmdModify", kTabs, 2000, 2800, 1300, 400, "&Modify ND"), 5).enabled = false;
    onPage(t.label("lblND(5)", kTabs, 5600, 800, 1340, kRow, "Irradiation code"), 5);
    // Right-aligned over the right-aligned Nd column of the list lines.
    onPage(t.label("lblND(6)", kTabs, 6960, 800, 590, kRow, "Nd"), 5).align = TextAlign::Right;
    onPage(t.listBox("lstIrr", kTabs, 5600, 1150, 3800, 3500), 5).font = kListFont;
}

}  // namespace

const WindowDesign& frmSettingsDesign() {
    // A function-local static, so the lambda runs once; C++ guarantees its initialisation is
    // thread-safe.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kFont, VerticalAlign::Middle));
        // Six captions, in the page order 0 to 5 used by the builders and counted by
        // kSettingsTabs.
        t.tabs(kTabs, "", 120, 120, 12360, 5400,
               {"Working Directory", "Zeta", "Uranium calculation", "Graphical Settings",
                "Lambda F,    Geometry factor", "ND values of Irradiations"});
        workingDirectoryTab(t);
        zetaTab(t);
        uraniumTab(t);
        graphicalTab(t);
        lambdaTab(t);
        irradiationTab(t);

        // The tab strip ends at 5520, so the rows outside it begin at 5640.
        t.frame("Frame8", "", 120, 5640, 4200, 1000, "For the age calculation Zeta from ...");
        t.option("optZetaFrom(0)", "Frame8", 200, 300, 3800, 280, "... Data File");
        t.option("optZetaFrom(1)", "Frame8", 200, 620, 3800, 280, "... Setting File");
        t.label("Label3", "", 4500, 5700, 4200, kRow, "Area of microscope grid unit (square micrometer):");
        yellow(t.textBox("Text1", "", 8760, 5700, 1200, kRow));
        // The settings file may be a long path; the comment, a long sentence, has a row
        // of its own under them.
        t.label("Label5", "", 4500, 6120, 500, kRow, "File:");
        t.label("lblSetFileName", "", 5050, 6120, 7430, kRow);
        t.label("Label4", "", 120, 6780, 2400, kRow, "Comments for this settings:");
        t.textBox("Text6", "", 2560, 6780, 9920, kRow);
        t.label("Label2", "", 120, 7250, 3500, kRow, "(Yellow fields must be filled.)");
        t.button("cmdClose", "", 9200, 7200, 1500, 420, "Cancel");
        t.button("cmdSave", "", 10900, 7200, 1500, 420, "Save As");

        WindowDesign w;
        w.name = "frmSettings";
        w.caption = "Setting User's Preferences";
        // The bottom buttons end at 7620, inside the height of 7800.
        w.sizes = {{12600, 7800}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
