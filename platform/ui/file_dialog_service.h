#pragma once
// Open and Save As dialogs over a FileDialogRequest. The answer is the chosen full
// path, or nothing when the user cancelled.
#include <QStringList>
#include <optional>
#include <string>

#include "platform/core/file_dialog_request.h"

class QWidget;

namespace ft {

// Shown when a name typed into a save dialog holds a double quote.
inline constexpr const char* kQuoteInFileName =
    "A file name cannot hold a double quote (\"). Type another name, please.";

enum class FileDialogKind { Open, SaveAs };

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<std::string> open(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveAs(const FileDialogRequest& request) = 0;
    // Save As when the request saves, Open otherwise.
    std::optional<std::string> ask(const FileDialogRequest& request) {
        return request.save ? saveAs(request) : open(request);
    }
};

// The filter list in Qt's form, "Apatite (*.apa)" and "All files (*)": a trailing
// pattern list in parentheses (one with a wildcard) is taken off the description and
// the real patterns follow in parentheses, separated by blanks. "*.*" matches every
// name, as it does on the system the programs come from. selected: 0-based, the first
// filter when the preselected number is out of range.
struct QtFileFilters {
    QStringList filters;
    int selected = 0;
    QString selectedFilter() const { return filters.value(selected); }
};
QtFileFilters toQtFilters(const std::string& filter, int filterIndex);

class QtFileDialogService : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> open(const FileDialogRequest& request) override;
    std::optional<std::string> saveAs(const FileDialogRequest& request) override;

private:
    std::optional<std::string> run(const FileDialogRequest& request, FileDialogKind kind);
    QWidget* parent_;
};

}  // namespace ft
