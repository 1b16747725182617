#include "main_window/ui/spectrum_interaction.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "main_window/core/spectrum_axis_entry.h"
#include "main_window/core/spectrum_cursors.h"
#include "platform/ui/picture_box.h"

namespace ft {

namespace {

constexpr const char* kObjectName = "spectrumInteraction";

// The character a key press puts into a text box, as a key code (13 for Enter); 0 for
// keys that type nothing (arrows, shift).
int keyAscii(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return kEnterKey;
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    return t.at(0).unicode();
}

}  // namespace

SpectrumInteraction::SpectrumInteraction(QWidget& window, Adatok1& state, MainWindowPort& port)
    : QObject(&window), state_(state), port_(port) {
    setObjectName(kObjectName);
    if (auto* spe = window.findChild<PictureBox*>("pictSPE")) {
        connect(spe, &PictureBox::mouseDown, this, [this](int button, int shift, double x, double y) {
            frmMain::pictSPE_MouseDown(state_, port_, button, shift, x, y);
        });
    }
    if (auto* bar = window.findChild<PictureBox*>("pictBAR")) {
        connect(bar, &PictureBox::mouseDown, this, [this](int button, int shift, double x, double y) {
            frmMain::pictBAR_MouseDown(state_, port_, button, shift, x, y);
        });
    }
    lblSpe1_ = window.findChild<QWidget*>("lblSpe1");
    lblSpe3_ = window.findChild<QWidget*>("lblSpe3");
    txtSpeMaxInp_ = window.findChild<QWidget*>("txtSpeMaxInp");
    txtSpeMinInp_ = window.findChild<QWidget*>("txtSpeMinInp");
    for (QObject* o : {lblSpe1_, lblSpe3_, txtSpeMaxInp_, txtSpeMinInp_})
        if (o) o->installEventFilter(this);
}

bool SpectrumInteraction::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        return labelClicked(watched);
    if (event->type() == QEvent::KeyPress) return keyTyped(watched, event);
    return QObject::eventFilter(watched, event);
}

bool SpectrumInteraction::labelClicked(QObject* watched) {
    if (watched == lblSpe3_) {
        frmMain::lblSpe3_Click(state_, port_);
        return true;
    }
    if (watched == lblSpe1_) {
        frmMain::lblSpe1_Click(state_, port_);
        return true;
    }
    return false;
}

bool SpectrumInteraction::keyTyped(QObject* watched, QEvent* event) {
    if (watched != txtSpeMaxInp_ && watched != txtSpeMinInp_) return false;
    const int key = keyAscii(static_cast<QKeyEvent*>(event));
    if (key == 0) return false;
    if (watched == txtSpeMaxInp_)
        frmMain::txtSpeMaxInp_KeyPress(state_, port_, key);
    else
        frmMain::txtSpeMinInp_KeyPress(state_, port_, key);
    // Enter is handled here; every other key goes into the box unchanged.
    return key == kEnterKey;
}

void connectSpectrumInteraction(QWidget& window, Adatok1& state, MainWindowPort& port) {
    if (window.findChild<SpectrumInteraction*>(kObjectName, Qt::FindDirectChildrenOnly)) return;
    new SpectrumInteraction(window, state, port);
}

}  // namespace ft
