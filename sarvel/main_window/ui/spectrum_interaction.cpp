/*
 * Attaches the age-spectrum mouse and key handlers to a main window once, marking the window with
 * a named child QObject. The mouse connections use that marker as their context. Every handler
 * passes the shared state and port to the frmMain procedures. Both are captured by reference, so
 * they must live as long as the window can send events.
 */
#include "sarvel/main_window/ui/spectrum_interaction.h"

#include <QWidget>

#include "sarvel/main_window/core/spectrum_axis_entry.h"
#include "sarvel/main_window/core/spectrum_cursors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/picture_box.h"

namespace ft {

namespace {

// A child of the window that records that the handling is attached.
constexpr const char* kAttachedName = "spectrumInteraction";

}  // namespace

void connectSpectrumInteraction(QWidget& window, Adatok1& state, MainWindowPort& port) {
    // Only direct children are searched. A second call on the same window finds the marker and
    // returns here, so no connection is made twice.
    if (window.findChild<QObject*>(kAttachedName, Qt::FindDirectChildrenOnly)) return;
    // The window owns the marker, so it is deleted with the window, and the mouse connections that
    // use it as context go with it.
    auto* attached = new QObject(&window);
    attached->setObjectName(kAttachedName);

    if (auto* spe = window.findChild<PictureBox*>("pictSPE"))
        QObject::connect(spe, &PictureBox::mouseDown, attached,
                         [&state, &port](int button, int shift, double x, double y) {
                             frmMain::pictSPE_MouseDown(state, port, button, shift, x, y);
                         });
    if (auto* bar = window.findChild<PictureBox*>("pictBAR"))
        QObject::connect(bar, &PictureBox::mouseDown, attached,
                         [&state, &port](int button, int shift, double x, double y) {
                             frmMain::pictBAR_MouseDown(state, port, button, shift, x, y);
                         });
    onClick(window.findChild<QWidget*>("lblSpe3"), [&state, &port] { frmMain::lblSpe3_Click(state, port); });
    onClick(window.findChild<QWidget*>("lblSpe1"), [&state, &port] { frmMain::lblSpe1_Click(state, port); });
    // Enter is handled here; every other key goes into the box unchanged.
    onKeyPress(window.findChild<QWidget*>("txtSpeMaxInp"), [&state, &port](int key) {
        // The procedure sees every key, including those that then go on into the box.
        frmMain::txtSpeMaxInp_KeyPress(state, port, key);
        return key == kEnterKey;
    });
    onKeyPress(window.findChild<QWidget*>("txtSpeMinInp"), [&state, &port](int key) {
        frmMain::txtSpeMinInp_KeyPress(state, port, key);
        return key == kEnterKey;
    });
}

}  // namespace ft
