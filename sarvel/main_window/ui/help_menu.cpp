/*
 * Arranges the single help window for each Help menu index. Each call first hides every optional
 * control and applies the common frame and default label places; the chosen page then resizes the
 * window, places and shows its controls in twips, and sets the title and captions. The FAQ and
 * References pages refill the text box through the window's port, and the Equations page loads its
 * pictures from the program folder. Indexes without a page, such as 6, leave the window showing
 * only what the reset leaves visible.
 */
#include "sarvel/main_window/ui/help_menu.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "sarvel/sample/core/startup.h"
#include "sarvel/main_window/core/help_pages.h"
#include "sarvel/main_window/core/help_texts.h"
#include "sarvel/main_window/ui/frm_help1.h"
#include "sarvel/main_window/ui/svg_picture.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// Keeps top, width and height as read back in twips and changes only the left edge.
void setLeftTwips(QWidget* w, double left) {
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, left, r.top, r.width, r.height);
}

void setWidthTwips(QWidget* w, double width) {
    const TwipsRect r = twipsRectOf(w);
    placeInTwips(w, r.left, r.top, width, r.height);
}

// Placement comes before show so the control appears at its new place.
void showAt(QWidget* w, double left, double top, double width, double height) {
    placeInTwips(w, left, top, width, height);
    w->show();
}

void setTitle(FrmHelp1& h, const std::string& text) {
    FrmHelp1::setCaption(h.Label3, text);
    h.Label3->show();
}

// The Close button's left edge follows each page's frame so it stays inside the resized window.
void arrangeWindow(FrmHelp1& h, const help::PageFrame& frame) {
    resizeInTwips(&h, frame.width, frame.height);
    setLeftTwips(h.cmdClose, frame.closeLeft);
}

// The text box page of FAQ and References: the loader fills "frmHelp1.txtREF" through
// the help window's own controls; a file it cannot read leaves the page empty.
void textPage(SarvelContext& ctx, FrmHelp1& h, bool faq) {
    // Cleared first so the text of the previous FAQ or References visit is gone before the loader
    // runs.
    h.txtREF->clear();
    if (faq)
        ADATOK1::LoadFAQHelp(ctx.state, h.port());
    else
        ADATOK1::LoadRefHelp(ctx.state, h.port());
}

// The four equation pictures in order; the first that cannot be loaded ends the
// command, the ones before it stay.
void loadEquationPictures(SarvelContext& ctx, FrmHelp1& h) {
    // File names are joined to App_Path; a failed load shows an exclamation message once and
    // stops.
    SvgPicture* pictures[] = {h.pictAge1, h.pictAge2, h.pictAge3, h.pictAge4};
    const QDir folder(QString::fromStdString(ctx.state.files.App_Path));
    for (std::size_t i = 0; i < 4; ++i) {
        if (!pictures[i]->loadFile(folder.filePath(QString::fromUtf8(help::kEquationPictures[i])))) {
            ctx.services.messages.show(exclamation(help::equationPictureMessage()));
            return;
        }
    }
}

}  // namespace

FrmHelp1& helpWindow(SarvelContext& ctx) {
    // A second registration keeps the first, so every call returns the same window.
    registerHelpWindow(ctx);
    return ctx.windows.get<FrmHelp1>("frmHelp1");
}

void mnuHelpItem_Click(SarvelContext& ctx, int Index) {
    FrmHelp1& h = helpWindow(ctx);
    h.show();
    h.raise();
    h.activateWindow();

    // Reset for every page; pictFilesWMF is not in this list and is hidden only by the File
    // Formats page.
    for (QWidget* w : std::initializer_list<QWidget*>{h.cmdThanks, h.cmdBugs, h.cmdConnect, h.Label1, h.Label2,
                                                     h.Label3, h.Label4, h.Label5, h.SSTab1, h.txtREF, h.pictSV,
                                                     h.pictFiles})
        w->hide();
    // Defaults for every page; each case below then applies its own frame and may widen or narrow
    // Label3.
    arrangeWindow(h, help::kCommonFrame);
    placeInTwips(h.Label1, 480, 2880, 5532, 2292);
    setWidthTwips(h.Label3, 7332);

    switch (Index) {
    case 0:  // Main Points
        arrangeWindow(h, help::pageFrame(Index));
        showAt(h.Label2, 240, 840, 8652, 5500);
        FrmHelp1::setCaption(h.Label2, help::mainPointsText());
        setTitle(h, help::kTitleMainPoints);
        h.pictSV->show();
        break;
    case 1:  // FAQ
        arrangeWindow(h, help::pageFrame(Index));
        showAt(h.txtREF, 120, 720, 6252, 4575);
        setWidthTwips(h.Label3, 4932);
        setTitle(h, help::kTitleFaq);
        // The FAQ page and the References page show Label2 with an empty caption.
        FrmHelp1::setCaption(h.Label2, "");
        h.Label2->show();
        h.pictSV->show();
        textPage(ctx, h, true);
        break;
    case 2:  // File Formats
        arrangeWindow(h, help::pageFrame(Index));
        showAt(h.pictFiles, 120, 840, 9132, 4692);
        h.pictFilesWMF->hide();
        setTitle(h, help::kTitleFileFormats);
        h.pictSV->show();
        break;
    case 3:  // Equations
        arrangeWindow(h, help::pageFrame(Index));
        showAt(h.SSTab1, 120, 840, 9132, 4692);
        setTitle(h, help::kTitleEquations);
        h.pictSV->show();
        // Pictures load after the tab is shown, on every visit to this page.
        loadEquationPictures(ctx, h);
        break;
    case 4:  // References
        arrangeWindow(h, help::pageFrame(Index));
        showAt(h.txtREF, 250, 720, 7350, 4575);
        setWidthTwips(h.Label3, 5432);
        setTitle(h, help::kTitleReferences);
        FrmHelp1::setCaption(h.Label2, "");
        h.Label2->show();
        h.pictSV->show();
        textPage(ctx, h, false);
        break;
    case 5:  // Online Help
        arrangeWindow(h, help::pageFrame(Index));
        h.cmdConnect->show();
        showAt(h.Label1, 1200, 1600, 6200, 1000);
        FrmHelp1::setCaption(h.Label1, help::onlineHelpText());
        setTitle(h, help::programTitle(false));
        h.pictSV->show();
        break;
    case 7:  // Description and Citation
        arrangeWindow(h, help::pageFrame(Index));
        showAt(h.Label5, 120, 840, 8652, 4212);
        FrmHelp1::setCaption(h.Label5, help::citationText());
        setWidthTwips(h.Label3, 4452);
        setTitle(h, help::programTitle(true));
        h.pictSV->show();
        break;
    case 8:  // About
        arrangeWindow(h, help::pageFrame(Index));
        h.cmdThanks->show();
        h.cmdBugs->show();
        showAt(h.Label5, 120, 840, 8652, 4212);
        FrmHelp1::setCaption(h.Label5, help::historyText());
        showAt(h.Label1, 130, 3380, 6200, 3000);
        FrmHelp1::setCaption(h.Label1, help::contactText());
        setWidthTwips(h.Label3, 4452);
        setTitle(h, help::programTitle(false));
        h.pictSV->show();
        break;
    // Index 6 and any other index keep the common frame with every optional control hidden.
    default:
        break;
    }
}

}  // namespace ft
