#include "common/core/recording_port.h"

namespace ft {

MsgAnswer RecordingPort::message(const MessageRequest& r) {
    messages.push_back(r);
    if (!answers.empty()) {
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (r.buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::OKCancel: return r.defaultButton == 2 ? MsgAnswer::Cancel : MsgAnswer::OK;
    case MsgButtons::YesNo: return r.defaultButton == 2 ? MsgAnswer::No : MsgAnswer::Yes;
    case MsgButtons::YesNoCancel:
        return r.defaultButton == 3 ? MsgAnswer::Cancel : r.defaultButton == 2 ? MsgAnswer::No : MsgAnswer::Yes;
    }
    return MsgAnswer::OK;
}

std::string RecordingPort::caption(const std::string& c) const {
    auto it = captions.find(c);
    return it == captions.end() ? std::string() : it->second;
}

bool RecordingPort::isEnabled(const std::string& c) const {
    auto it = enabled.find(c);
    return it != enabled.end() && it->second;
}

}  // namespace ft
