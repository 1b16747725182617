#pragma once
// Scripted stand-ins for the platform services: each records exactly what it was
// asked and answers from its script, so window tests run without a dialog.
#include <QPrinter>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/desktop_services.h"
#include "platform/ui/file_dialog_service.h"
#include "platform/ui/message_box_service.h"
#include "platform/ui/print_setup_service.h"
#include "platform/ui/services.h"

namespace ft {

class ScriptedMessageBox : public MessageBoxService {
public:
    // Answers in order; an unscripted box answers with its default button.
    std::deque<MsgAnswer> answers;
    std::vector<MessageRequest> shown;
    int beeps = 0;

    void answer(MsgAnswer a) { answers.push_back(a); }
    MsgAnswer show(const MessageRequest& request) override;
    void beep() override { ++beeps; }
    // The text of the last box, or "" when none was shown.
    std::string lastText() const { return shown.empty() ? std::string() : shown.back().text; }
};

struct FileDialogCall {
    FileDialogKind kind;
    FileDialogRequest request;
    bool operator==(const FileDialogCall&) const = default;
};

class ScriptedFileDialog : public FileDialogService {
public:
    // Chosen paths in order; nullopt is a cancel, and so is an unscripted dialog.
    std::deque<std::optional<std::string>> answers;
    std::vector<FileDialogCall> calls;

    void choose(std::string path) { answers.emplace_back(std::move(path)); }
    void cancel() { answers.emplace_back(std::nullopt); }
    std::optional<std::string> open(const FileDialogRequest& request) override;
    std::optional<std::string> saveAs(const FileDialogRequest& request) override;

private:
    std::optional<std::string> next(FileDialogKind kind, const FileDialogRequest& request);
};

class FakeClipboard : public ClipboardService {
public:
    std::string content;
    std::vector<std::string> setTexts;  // every text put, in order
    int clears = 0;
    // Plays a clipboard manager on a loaded desktop: when the clipboard is emptied it
    // puts the text it held back, after the next text put.
    bool managerRestoresAfterClear = false;

    void clear() override;
    void setText(const std::string& text) override;
    std::string text() const override { return content; }

private:
    std::optional<std::string> restore_;
};

class CountingWaitCursor : public WaitCursorService {
public:
    int begins = 0, ends = 0, depth = 0, maxDepth = 0;
    void begin() override;
    void end() override;
};

class RecordingWeb : public WebService {
public:
    std::vector<std::string> opened;
    bool openUrl(const std::string& address) override;
};

struct PrintSetupAnswer {
    bool accept = true;
    bool landscape = false;
    std::string pdfPath;  // empty: the printer's output stays as it is
};

class ScriptedPrintSetup : public PrintSetupService {
public:
    // The printer writes PDF (to nowhere until a path is given). It stands for a system
    // printer unless systemPrinter is false.
    ScriptedPrintSetup();
    bool systemPrinter = true;
    // One answer per setup dialog; an unscripted dialog is cancelled.
    std::deque<PrintSetupAnswer> answers;
    int shown = 0;
    std::vector<bool> landscapeWhenShown;

    void answer(PrintSetupAnswer a) { answers.push_back(std::move(a)); }
    QPrinter& printer() override { return printer_; }
    bool showSetup() override;
    bool hasSystemPrinter() const override { return systemPrinter; }

private:
    QPrinter printer_;
};

// Every service as a scripted double, bundled as the windows take them.
class TestServices {
public:
    TestServices() = default;
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    ScriptedMessageBox messageBox;
    ScriptedFileDialog fileDialog;
    FakeClipboard clipboard;
    ScriptedPrintSetup printSetup;
    CountingWaitCursor waitCursor;
    RecordingWeb web;
    Services services{messageBox, fileDialog, clipboard, printSetup, waitCursor, web};
};

}  // namespace ft
