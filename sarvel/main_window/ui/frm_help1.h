#pragma once
// The help window: title and text labels, the text box of the FAQ and references, the
// equation tabs, the file-format panel with its picture per file type, and the
// buttons for the web page, the acknowledgements, the known problems and closing.
// The Help menu arranges it page by page (help_menu.h); it is loaded once and only
// ever hidden. Its controls carry the names the Help menu uses ("Label3", "txtREF",
// "cmdFiles(2)").
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/control_array.h"
#include "platform/ui/widget_control_port.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ft {

class SvgPicture;

class FrmHelp1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmHelp1(SarvelContext& ctx, QWidget* parent = nullptr);

    // A label's caption as the programs hold it (lines separated by CR); shown with
    // line breaks.
    static void setCaption(QLabel* label, const std::string& text);
    static std::string caption(const QLabel* label);

    // The window's controls by name, for the procedures that fill them ("frmHelp1.txtREF").
    ControlPort& port() { return port_; }

    // Size and place of the file-format pictures, twips (width, height), for the
    // buttons 1 to 5.
    static constexpr int kFormatPictureSize[6][2] = {{0, 0},       {8800, 3300}, {8800, 2600},
                                                     {8412, 2292}, {8535, 3000}, {6735, 3975}};

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPlainTextEdit* txtREF;
    SvgPicture* pictSV;
    QTabWidget* SSTab1;
    SvgPicture* pictAge1;
    SvgPicture* pictAge2;
    SvgPicture* pictAge3;
    SvgPicture* pictAge4;
    QWidget* pictAge10;
    QWidget* pictAge5;
    QWidget* pictFiles;  // a frame
    ControlArray<QPushButton> cmdFiles{"cmdFiles"};
    SvgPicture* pictFilesWMF;
    QLabel* lblGeneral;
    ControlArray<QLabel> lblDataName{"lblDataName"};
    QPushButton* cmdConnect;
    QPushButton* cmdBugs;
    QPushButton* cmdThanks;
    QPushButton* cmdClose;

public slots:
    void cmdFiles_Click(int Index);
    void cmdBugs_Click();
    void cmdThanks_Click();
    void cmdConnect_Click();
    void cmdClose_Click();
    void pictAge1_Click();

private:
    void takeDesignedControls(const std::map<std::string, QWidget*>& made);
    void buildEquationTabs(const std::map<std::string, QWidget*>& made);
    void buildSpectrumTab(QWidget* page);
    void buildOthersTab(QWidget* page);
    void fitFileButtons();
    void connectButtons();

    SarvelContext& ctx_;
    WidgetControlPort<> port_;
};

// Registers frmHelp1 with the context's window registry (once is enough; a second
// call keeps the first registration).
void registerHelpWindow(SarvelContext& ctx);

// The address "Online Connection to Sarvel Homepage" opens: the program's web page, or
// while there is none the help page in the program folder, as a file URL.
std::string sarvelHomepageAddress(const std::string& appPath);

}  // namespace ft
