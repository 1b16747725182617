/*
 * Implements the recording test port's out-of-line members: scripted message answers, look-ups
 * that fall back to empty, false or zero, label sizes built from character counts, and bookkeeping
 * of run-time control elements. Each method reads or writes the public maps that tests seed and
 * inspect.
 */
#include "common/core/recording_port.h"

namespace ft {

MsgAnswer RecordingPort::message(const MessageRequest& r) {
    messages.push_back(r);
    // Scripted answers are consumed in order, one per message, and each message is recorded
    // whether or not an answer is scripted.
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
        // Once the script is empty, the default button answers. For YesNoCancel, defaultButton 3
        // gives Cancel, 2 gives No and any other value gives Yes.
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

BoxExtent RecordingPort::labelSizeInBox(const std::string& label, const std::string& box) const {
    // An explicit size wins. Otherwise the width is the caption's character count times the box's
    // width per character.
    if (auto it = labelSizes.find(label); it != labelSizes.end()) return it->second;
    auto m = labelMetrics.find(box);
    if (m == labelMetrics.end()) return {};
    // Characters, not bytes: "\xC2\xB5m" is two.
    double chars = 0;
    // Continuation bytes (10xxxxxx) are not counted. So "ab" with 100 per character is 200 wide.
    for (unsigned char c : caption(label))
        if ((c & 0xC0) != 0x80) chars += 1;
    return {chars * m->second.width, m->second.height};
}

void RecordingPort::loadControl(const std::string& element) {
    ++loads;
    loadedControls.insert(element);
    // A loaded element starts hidden, as the port contract says.
    visible[element] = false;
}

void RecordingPort::unloadControl(const std::string& element) {
    // Unloading an element that was never loaded changes no count and no map.
    if (loadedControls.erase(element) == 0) return;
    ++unloads;
    visible.erase(element);
    captions.erase(element);
    boxPlaces.erase(element);
    boxOfLabel.erase(element);
}

ControlBounds RecordingPort::controlBounds(const std::string& c) const {
    // rects wins, then a four-value setBounds entry. A bounds entry of any other length is
    // ignored, giving all 0.
    if (auto it = rects.find(c); it != rects.end()) return it->second;
    if (auto it = bounds.find(c); it != bounds.end() && it->second.size() == 4)
        return {double(it->second[0]), double(it->second[1]), double(it->second[2]), double(it->second[3])};
    return {};
}

bool RecordingPort::isVisible(const std::string& c) const {
    auto it = visible.find(c);
    return it != visible.end() && it->second;
}

}  // namespace ft
