#pragma once
// The age spectrum's mouse and key handling on a main window: clicks on the spectrum
// (cursors, right button: options), on the histogram (right button: options), on the
// axis labels lblSpe3 and lblSpe1 (entry boxes) and the keys typed into the entry boxes
// txtSpeMaxInp and txtSpeMinInp. The work is done by the spectrum procedures; this only
// turns Qt events into their calls.
#include <QObject>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"

class QWidget;

namespace ft {

class SpectrumInteraction : public QObject {
    Q_OBJECT
public:
    // Finds the controls below window by their names; missing ones are left out. The
    // object is a child of window and lives as long as it.
    SpectrumInteraction(QWidget& window, Adatok1& state, MainWindowPort& port);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool labelClicked(QObject* watched);
    bool keyTyped(QObject* watched, QEvent* event);

    Adatok1& state_;
    MainWindowPort& port_;
    QObject* lblSpe1_ = nullptr;
    QObject* lblSpe3_ = nullptr;
    QObject* txtSpeMaxInp_ = nullptr;
    QObject* txtSpeMinInp_ = nullptr;
};

// Attaches the handling to a main window once.
void connectSpectrumInteraction(QWidget& window, Adatok1& state, MainWindowPort& port);

}  // namespace ft
