#include "platform/ui/file_dialog_service.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace ft {

namespace {

QString qtPatterns(const QString& patterns) {
    QStringList globs;
    for (QString glob : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        glob = glob.trimmed();
        if (glob.isEmpty()) continue;
        globs << (glob == QLatin1String("*.*") ? QStringLiteral("*") : glob);
    }
    if (globs.isEmpty()) globs << QStringLiteral("*");
    return globs.join(QLatin1Char(' '));
}

QString plainDescription(const QString& description) {
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*[*?][^()]*\\)\\s*$"));
    QString d = description;
    d.remove(trailingPatterns);
    d = d.trimmed();
    return d;
}

// Qt's own dialog reads a typed name in double quotes as a list of names, so
// 'double "q" name.ftz' would save a file named "q": such a name is refused where it
// is typed, and the dialog stays open.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptSave && typed && typed->text().contains(QLatin1Char('"'))) {
            QMessageBox::warning(this, QApplication::applicationDisplayName(), QString::fromUtf8(kQuoteInFileName));
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

QtFileFilters toQtFilters(const std::string& filter, int filterIndex) {
    QtFileFilters result;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = plainDescription(parts[i]);
        const QString patterns = qtPatterns(parts[i + 1]);
        result.filters << (description.isEmpty() ? patterns : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    if (result.filters.isEmpty()) result.filters << QStringLiteral("(*)");
    const int n = static_cast<int>(result.filters.size());
    result.selected = (filterIndex >= 1 && filterIndex <= n) ? filterIndex - 1 : 0;
    return result;
}

std::optional<std::string> QtFileDialogService::open(const FileDialogRequest& request) {
    return run(request, FileDialogKind::Open);
}

std::optional<std::string> QtFileDialogService::saveAs(const FileDialogRequest& request) {
    return run(request, FileDialogKind::SaveAs);
}

std::optional<std::string> QtFileDialogService::run(const FileDialogRequest& request, FileDialogKind kind) {
    const bool save = kind == FileDialogKind::SaveAs;
    QString title = QString::fromStdString(request.title);
    if (title.isEmpty()) title = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    FileDialog dialog(parent_, title, QString::fromStdString(request.initDir));
    // The writers ask their own overwrite question.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QtFileFilters filters = toQtFilters(request.filter, request.filterIndex);
    dialog.setNameFilters(filters.filters);
    dialog.selectNameFilter(filters.selectedFilter());
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.first().toStdString();
}

}  // namespace ft
