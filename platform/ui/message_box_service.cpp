#include "platform/ui/message_box_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ft {

namespace {

QMessageBox::StandardButton standardButton(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::OK: return QMessageBox::Ok;
        case MsgAnswer::Cancel: return QMessageBox::Cancel;
        case MsgAnswer::Yes: return QMessageBox::Yes;
        case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None: return QMessageBox::NoIcon;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

std::vector<MsgAnswer> buttonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK: return {MsgAnswer::OK};
        case MsgButtons::OKCancel: return {MsgAnswer::OK, MsgAnswer::Cancel};
        case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
        case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    }
    return {MsgAnswer::OK};
}

MsgAnswer defaultAnswer(const MessageRequest& request) {
    const std::vector<MsgAnswer> all = buttonsOf(request.buttons);
    const int n = static_cast<int>(all.size());
    const int index = (request.defaultButton >= 1 && request.defaultButton <= n) ? request.defaultButton : 1;
    return all[static_cast<std::size_t>(index - 1)];
}

QString messageTitle(const MessageRequest& request, const QString& programName) {
    if (!request.title) return programName;
    return QString::fromStdString(*request.title);
}

QString messageDisplayText(const std::string& text) {
    QString q = QString::fromStdString(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

QtMessageBoxService::QtMessageBoxService(QWidget* parent, QString programName)
    : parent_(parent), programName_(std::move(programName)) {}

MsgAnswer QtMessageBoxService::show(const MessageRequest& request) {
    const QString program = programName_.isEmpty() ? QApplication::applicationName() : programName_;
    QMessageBox box(standardIcon(request.icon), messageTitle(request, program),
                    messageDisplayText(request.text), QMessageBox::NoButton, parent_);
    const std::vector<MsgAnswer> all = buttonsOf(request.buttons);
    for (MsgAnswer a : all) box.addButton(standardButton(a));
    box.setDefaultButton(standardButton(defaultAnswer(request)));
    box.exec();
    for (MsgAnswer a : all)
        if (box.clickedButton() == box.button(standardButton(a))) return a;
    // Closed without a button (Escape): Cancel where there is one, else the default.
    for (MsgAnswer a : all)
        if (a == MsgAnswer::Cancel) return a;
    return defaultAnswer(request);
}

void QtMessageBoxService::beep() { QApplication::beep(); }

}  // namespace ft
