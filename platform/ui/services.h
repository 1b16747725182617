#pragma once
// The platform services a window needs, in one bundle passed by reference from main()
// (QtServices) or from a test (TestServices of the test support, all scripted doubles).
#include <QString>

#include "platform/ui/desktop_services.h"
#include "platform/ui/file_dialog_service.h"
#include "platform/ui/message_box_service.h"
#include "platform/ui/print_setup_service.h"

class QWidget;

namespace ft {

struct Services {
    MessageBoxService& messages;
    FileDialogService& fileDialog;
    ClipboardService& clipboard;
    PrintSetupService& printSetup;
    WaitCursorService& waitCursor;
    WebService& web;
};

class QtServices {
public:
    // programName: the title of message boxes without their own title.
    explicit QtServices(QString programName = {});
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;
    // The window the dialogs and message boxes are centred on (the main window).
    void setDialogParent(QWidget* parent);

    QtMessageBoxService messageBox;
    QtFileDialogService fileDialog;
    QtClipboardService clipboard;
    QtPrintSetupService printSetup;
    QtWaitCursorService waitCursor;
    QtWebService web;
    Services services{messageBox, fileDialog, clipboard, printSetup, waitCursor, web};
};

}  // namespace ft
