/*
 * Carries out the statistics windows' events on the program state through a ControlPort that
 * reaches controls by name. A chi-square command outcome becomes a message and a reset box. The
 * accumulation plot is drawn and its labels placed, or its scale is switched. The Pearson window
 * draws the diagram and runs leave-out tests, while the caller keeps the counter.
 */
#include "sarvel/statistics/core/statistics_handlers.h"

#include "platform/core/message.h"
#include "sarvel/statistics/core/accumulation_geometry.h"
#include "sarvel/statistics/core/frm_accu_design.h"
#include "sarvel/statistics/core/pearson_diagram.h"
#include "sarvel/statistics/core/pearson_moments.h"

namespace ft {

bool finishChiCommand(const ChiCommandOutcome& out, ControlPort& window, const std::string& box) {
    if (out.refusal) window.message(*out.refusal);
    // A refusal both shows its message and clears the box. clearBox alone clears the box without a
    // message.
    if (out.refusal || out.clearBox) {
        window.setCaption(box, "");
        window.setFocus(box);
    }
    return out.unload;
}

namespace frmAccu {

namespace {

TextSize sizeOf(const ControlPort& window, const char* label) {
    // The sizes come from the live labels, so the placement works with the room each label
    // actually has.
    const ControlBounds b = window.controlBounds(label);
    return {b.width, b.height};
}

void place(ControlPort& window, const char* label, const AccuLabel& a) {
    window.setCaption(label, a.text);
    window.setLeft(label, a.left);
    window.setTop(label, a.top);
}

}  // namespace

void Form_Activate(Adatok1& d, ControlPort& window) {
    window.cls("pictAccu");
    const AccuSeries series = accumulationSeries(d, d.chi);
    const double scale = d.accu.Accu_Scale;
    // Without a surface nothing is drawn, but the labels are still captioned and placed.
    if (Surface* s = window.surface("pictAccu")) drawAccumulation(*s, accumulationPlot(series, scale));
    const ControlBounds& p = kAccuPicture;
    // The plot's bounds come from the design constant, the same one the picture box was laid out
    // with.
    const AccuLabels labels =
        accumulationLabels(series, scale, {p.left, p.top, p.width, p.height}, sizeOf(window, "lblAccu1"),
                           sizeOf(window, "lblAccu2"), sizeOf(window, "lblAccu3"));
    place(window, "lblAccu1", labels.lblAccu1);
    place(window, "lblAccu2", labels.lblAccu2);
    place(window, "lblAccu3", labels.lblAccu3);
}

bool pictAccu_MouseDown(Adatok1& d, ControlPort& window, int button) {
    constexpr int kRightButton = 2;
    if (button != kRightButton) return false;
    const MessageRequest ask{accuScaleQuestion(d.accu.Accu_Scale), std::string(kAccuScaleTitle), MsgIcon::None,
                             MsgButtons::YesNo, 1};
    if (window.message(ask) != MsgAnswer::Yes) return false;
    // Only the state changes here. Returning true leaves the caller to unload and show the window
    // again, which then draws with the new scale.
    d.accu.Accu_Scale = switchedAccuScale(d.accu.Accu_Scale);
    return true;
}

}  // namespace frmAccu

namespace frmPearson {

namespace {

void showButton(ControlPort& window, const TestButton& b) {
    window.setCaption("cmdTest", b.caption);
    window.setEnabled("cmdTest", b.enabled);
}

}  // namespace

void Form_Load(const Adatok1& d, ControlPort& window, const TextMetrics& metrics) {
    window.cls("pictRethati");
    Surface* s = window.surface("pictRethati");
    if (s) {
        pearson::drawDiagram(*s, metrics);
        // No mark is drawn while skewness or kurtosis are not finite numbers.
        if (const auto p = wholeSamplePoint(d.ages)) pearson::drawMark(*s, pearson::wholeSampleMark(*p));
    }
    showButton(window, testButtonOnLoad(d.grains));
}

void skew_kurt(const Adatok1& d, ControlPort& window, int& Leave_Out_N) {
    const int m = Leave_Out_N;
    const LeaveOutTest t = leaveOutTest(d, m);
    if (t.point)
        if (Surface* s = window.surface("pictRethati")) pearson::drawMark(*s, pearson::testMark(*t.point));
    showButton(window, testButtonAfter(d.grains, m, t));
    // Leave_Out_N advances even when the test gave no mark, so each press leaves out one more
    // grain.
    Leave_Out_N = m + 1;
}

}  // namespace frmPearson

}  // namespace ft
