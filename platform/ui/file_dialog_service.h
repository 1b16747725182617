#pragma once
// Open and Save As dialogs. A request carries what the programs set on their common
// file dialog: the filter "description|pattern|description|pattern...", the
// preselected filter counted from 1, the start folder and the preset file name. The
// answer is the chosen full path, or nothing when the user cancelled.
#include <QStringList>
#include <optional>
#include <string>

class QWidget;

namespace ft {

// Shown when a name typed into a save dialog holds a double quote.
inline constexpr const char* kQuoteInFileName =
    "A file name cannot hold a double quote (\"). Type another name, please.";

struct FileDialogRequest {
    std::string filter;
    int filterIndex = 1;
    std::string initDir;
    std::string fileName;
    std::string title;  // empty: the dialog's own Open or Save As title
    bool operator==(const FileDialogRequest&) const = default;
};

enum class FileDialogKind { Open, SaveAs };

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<std::string> open(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveAs(const FileDialogRequest& request) = 0;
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
