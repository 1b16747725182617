/*
 * Builds the help window's texts and arranges the window for each Help menu item. Control names go
 * to the port qualified with the window prefix, while the host resizes the window and loads its
 * pictures. showHelpItem shows the window and hides every switchable part. It then resizes the
 * window, moves Close, and shows, places and fills the parts that the item needs. A picture that
 * fails to load is reported; in item 2 this ends the item early. loadHelpWindow runs once, at the
 * window's load, for the two-component picture.
 */
#include "qualto/windows/core/help_window.h"

#include "qualto/windows/core/help_texts.h"
#include "platform/core/message.h"

namespace ft::qto {

namespace {

// The trailing dot must stay: in("cmdClose") gives "frmHelp_QTO.cmdClose".
const std::string kWindow = "frmHelp_QTO.";
// The texts break lines with a lone carriage return, and two in a row leave a blank line.
constexpr char kCr = '\r';

std::string in(const std::string& control) { return kWindow + control; }

// Sets all four bounds in one call, unlike placeClose.
void place(QtoWindowPort& port, const std::string& control, int left, int top, int width, int height) {
    port.setBounds(in(control), left, top, width, height);
}

// Only the position changes, so Close keeps its designed size.
void placeClose(QtoWindowPort& port, int left, int top) {
    port.setLeft(in("cmdClose"), left);
    port.setTop(in("cmdClose"), top);
}

// Only ever turns a part on; showHelpItem hides the parts at its start.
void show(QtoWindowPort& port, const std::string& control) { port.setVisible(in(control), true); }

// The picture, or the message that stops the item.
bool picture(QtoWindowPort& port, HelpWindowHost& host, const std::string& control, const char* file) {
    // On failure the control keeps its old picture, and false lets the caller skip the rest of the
    // item.
    if (host.loadHelpPicture(in(control), file)) return true;
    port.message(exclamation(missingHelpPicturesText(), std::string(kHelpMessageTitle)));
    return false;
}

}  // namespace

// s1 and s2 form the first paragraph; a blank line separates each of the following paragraphs.
std::string scopeText() {
    const std::string s1 =
        "QUALTO is a Windows program for identification of components in a mixture of data. It uses the SIMPLEX "
        "method for the best-fit search. ";
    const std::string s2 = " The user can select both the distribution type of the components and also the fitting algorithm.";
    const std::string s3 =
        "QUALTO is developed basically for identification of age components in single crystal data measured by "
        "fission track geochronology on clastic sediments. However, a general application to treat any kind of data "
        "is also possible.";
    const std::string s4 =
        "The recent version is only for beta test. The authors will prepare a description and a more detailed help "
        "soon. A short guided tour can be found on the homepage.";
    const std::string s5 = "The recent version can handle files with 300 data.";
    return s1 + s2 + kCr + kCr + s3 + kCr + kCr + s4 + kCr + kCr + s5;
}

// Three numbered tips, each ending in a single break with no blank lines between them. The leading
// std::string makes each + a string concatenation.
std::string tipsText() {
    return std::string(
               "(1) Try to identify the break points of the cumulative diagram and use these values on the triangle "
               "plot to estimate the percentage of the components.") +
           kCr +
           "(2) Adjust the mean age and s.d. of the components by left and right mouse clicks on the yellow bars." +
           kCr + "(3) When the fit approximation 'looks good' run SIMPLEX procedure." + kCr;
}

// Goes to lblRizsa(19), above the file-format picture in item 5; it has no trailing break.
std::string fileFormatsUpperText() {
    return std::string("                   Qualto can open the following file types:") + kCr + kCr +
           "- If you have clicked on the Start window the 'General Application' button then no any preferences on "
           "geochronological usage will be considered. " +
           "In this case the file can contain any kind of data in the following format. You can prepare these ASCII "
           "files for example by Excel and save them as a three columns 'Comma Delimited Text' (.CSV). ";
}

// Goes to lblRizsa(20), below the file-format picture in item 5.
std::string fileFormatsLowerText() {
    return std::string("- By the 'default' and 'user defined' buttons at the start you can load the setting files "
                       "for the treatment of fission track data. ") +
           "These setting files contain the necessary personal values (zeta, magnification, etc.). They are created "
           "and modified with the SARVEL program, which evaluates the samples." +
           kCr + "For fission track purpose Qualto can open:" + kCr +
           "    - .APA, .ZIR and .AGE data files of the SARVEL system," + kCr +
           "    - .FTZ data files of Quillan's BINOMFIT program," + kCr +
           "    - .TXT-exported data files of Telmar's MacTrack program.";
}

// The two leading breaks push the text two lines down inside its label.
std::string aboutText() {
    return std::string(2, kCr) + "Qualto decomposes grain-age distributions into normal or Laplace components." +
           kCr + "It is written and maintained together with SARVEL, by the same developers." + kCr +
           "Questions, bug reports and wishes: please write to the developers," + kCr +
           "naming the version above and, where you can, attaching the data file.";
}

std::string missingHelpPicturesText() {
    return "One or more of the files: 'qto-hlp2.svg'.... 'qto-hlp5.svg' is not in the start directory of the "
           "porogram. The HELP can not be presented properly.";
}

std::string missingTwoComponentPictureText() {
    return "The file 'qto-hlp3.svg' is not in the start directory of the porogram. The HELP can not be presented "
           "properly.";
}

// Only the message is sent through port; a failure is reported and the load goes on.
void loadHelpWindow(ControlPort& port, HelpWindowHost& host) {
    if (!host.loadHelpPicture(in("pictAge2"), kTwoComponentPicture))
        port.message(exclamation(missingTwoComponentPictureText(), std::string(kHelpMessageTitle)));
}

// The window is made visible before anything is hidden or placed, so the parts change on a window
// that is already shown.
void showHelpItem(const QtoData& d, QtoWindowPort& port, HelpWindowHost& host, int index) {
    port.setVisible("frmHelp_QTO", true);
    // Every part that a case below shows is in this list, so each item starts from Close alone.
    for (const char* part : {"pictColors", "pictFilesWMF", "SSTab2", "lblRizsa(19)", "lblRizsa(20)", "txtREF", "lblHEAD"})
        port.setVisible(in(part), false);

    // Any other index, such as 4, falls to default. The window is shown empty but for Close, and
    // it keeps the size and Close position of the previous item.
    switch (index) {
    case 1:
        host.resizeHelpWindow(7596, 5500);
        placeClose(port, 3360, 4600);
        show(port, "lblRizsa(19)");
        place(port, "lblRizsa(19)", 360, 360, 6732, 4000);
        port.setCaption(in("lblRizsa(19)"), scopeText());
        break;
    // If pictMap fails, pictThree is not tried either.
    case 2:
        host.resizeHelpWindow(8256, 7740);
        placeClose(port, 3840, 6480);
        show(port, "SSTab2");
        port.setLeft(in("SSTab2"), 360);
        port.setTop(in("SSTab2"), 360);
        // A missing mapping text is said by its own message; the item goes on.
        Qto_DATA::LoadMapHelp(d, port);
        // Returning here leaves lblRizsa(23) without the tips, even though the window is already
        // sized and the tab shown.
        if (!picture(port, host, "pictMap", kMappingPicture)) return;
        if (!picture(port, host, "pictThree", kThreeComponentPicture)) return;
        port.setCaption(in("lblRizsa(23)"), tipsText());
        break;
    case 3:
        host.resizeHelpWindow(5988, 6228);
        placeClose(port, 2520, 5280);
        show(port, "pictColors");
        port.setLeft(in("pictColors"), 360);
        port.setTop(in("pictColors"), 360);
        break;
    // The picture sits between the two labels without overlap: the upper label ends at
    // 200+1812=2012, before 2100. The picture ends at 2100+2800=4900, before the lower label at
    // 5000.
    case 5:
        host.resizeHelpWindow(8596, 8200);
        placeClose(port, 3860, 7300);
        for (const char* part : {"lblRizsa(19)", "lblRizsa(20)", "pictFilesWMF"}) show(port, part);
        place(port, "lblRizsa(19)", 360, 200, 7732, 1812);
        place(port, "lblRizsa(20)", 360, 5000, 7732, 2172);
        port.setCaption(in("lblRizsa(19)"), fileFormatsUpperText());
        port.setCaption(in("lblRizsa(20)"), fileFormatsLowerText());
        place(port, "pictFilesWMF", 360, 2100, 7732, 2800);
        // This is the item's last step, so a failed picture skips nothing.
        picture(port, host, "pictFilesWMF", kFileFormatPicture);
        break;
    // txtREF runs from 720 to 720+5900=6620, above Close at 6960. If the file cannot be read,
    // txtREF keeps its earlier text.
    case 6:
        show(port, "lblHEAD");
        show(port, "txtREF");
        host.resizeHelpWindow(8000, 8000);
        placeClose(port, 3360, 6960);
        place(port, "txtREF", 120, 720, 7500, 5900);
        port.setCaption(in("lblHEAD"), "References:");
        Qto_DATA::LoadRefHelp(d, port);
        break;
    // The heading carries the version, and the about text starts at 1720, below it.
    case 10:
        host.resizeHelpWindow(8000, 8000);
        placeClose(port, 3360, 6960);
        show(port, "lblHEAD");
        port.setCaption(in("lblHEAD"), "Qualto,   version 1.0");
        show(port, "lblRizsa(19)");
        place(port, "lblRizsa(19)", 120, 1720, 7500, 3812);
        port.setCaption(in("lblRizsa(19)"), aboutText());
        break;
    default: break;
    }
}

}  // namespace ft::qto
