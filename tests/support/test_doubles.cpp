/*
 * Each scripted double records the request before looking at its script, then answers from the
 * front of its queue. With an empty queue, the message box falls back to defaultAnswer, while the
 * file dialog and print setup cancel. FakeClipboard can act as a clipboard manager that puts back
 * what a clear removed. CountingWaitCursor tracks how deeply begin and end calls nest.
 */
#include "tests/support/test_doubles.h"

#include <algorithm>
#include <utility>

namespace ft {

MsgAnswer ScriptedMessageBox::show(const MessageRequest& request) {
    shown.push_back(request);
    if (answers.empty()) return defaultAnswer(request);
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedFileDialog::open(const FileDialogRequest& request) {
    return next(FileDialogKind::Open, request);
}

std::optional<std::string> ScriptedFileDialog::saveAs(const FileDialogRequest& request) {
    return next(FileDialogKind::SaveAs, request);
}

std::optional<std::string> ScriptedFileDialog::next(FileDialogKind kind, const FileDialogRequest& request) {
    calls.push_back({kind, request});
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> a = answers.front();
    answers.pop_front();
    return a;
}

void FakeClipboard::clear() {
    if (managerRestoresAfterClear) restore_ = content;
    ++clears;
    content.clear();
}

void FakeClipboard::setText(const std::string& text) {
    setTexts.push_back(text);
    content = text;
    // Example: content "a", clear saves "a" and empties it; setText("b") records "b" but leaves
    // content "a", and the saved text is put back once only.
    if (restore_) content = *std::exchange(restore_, std::nullopt);
}

void CountingWaitCursor::begin() {
    ++begins;
    ++depth;
    // Two begins before an end give maxDepth 2.
    maxDepth = std::max(maxDepth, depth);
}

void CountingWaitCursor::end() {
    ++ends;
    --depth;
}

bool RecordingWeb::openUrl(const std::string& address) {
    opened.push_back(address);
    return true;
}

ScriptedPrintSetup::ScriptedPrintSetup() { printer_.setOutputFormat(QPrinter::PdfFormat); }

bool ScriptedPrintSetup::showSetup() {
    ++shown;
    // Orientation is recorded before the answer can change it, so each entry shows what the dialog
    // opened with.
    landscapeWhenShown.push_back(isLandscape(printer_));
    if (answers.empty()) return false;
    const PrintSetupAnswer a = answers.front();
    answers.pop_front();
    // A declined answer still uses up its script entry and leaves the printer unchanged.
    if (!a.accept) return false;
    printer_.setPageOrientation(a.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!a.pdfPath.empty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(a.pdfPath));
    }
    return true;
}

}  // namespace ft
