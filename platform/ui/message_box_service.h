#pragma once
// Message boxes go through this service so that windows show them and tests record
// them. The request (text, title, icon, buttons, default button) is the core's
// MessageRequest: no title of its own shows the program's name, an empty title none.
#include <QString>
#include <vector>

#include "platform/core/message.h"

class QWidget;

namespace ft {

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgAnswer show(const MessageRequest& request) = 0;
    // The system's warning sound (the numeric-entry test beeps before its message).
    virtual void beep() = 0;
};

// The buttons of a box in their order; the default button counts from 1 in it.
std::vector<MsgAnswer> buttonsOf(MsgButtons buttons);
// The answer that pressing Enter gives: the default button, or the first one when the
// default is out of range.
MsgAnswer defaultAnswer(const MessageRequest& request);
// The title bar text: the own title, nothing, or the program's name.
QString messageTitle(const MessageRequest& request, const QString& programName);
// Message texts break lines with CR alone, CR LF or LF; the box shows each as a line break.
QString messageDisplayText(const std::string& text);

class QtMessageBoxService : public MessageBoxService {
public:
    // programName: shown as the title of boxes without their own title; empty takes
    // the application's name.
    explicit QtMessageBoxService(QWidget* parent = nullptr, QString programName = {});
    void setParent(QWidget* parent) { parent_ = parent; }
    MsgAnswer show(const MessageRequest& request) override;
    void beep() override;

private:
    QWidget* parent_;
    QString programName_;
};

}  // namespace ft
