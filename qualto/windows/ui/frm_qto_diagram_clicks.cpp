// The main window's handlers of the clicks into the diagrams: the rhomb and its
// percentage bar, the three bars and the triangle, the cumulative diagram and the
// spectrum; and the rhomb's "Previous Parameters" button.
#include <QAbstractButton>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/diagrams/core/diagram_clicks.h"
#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_qto_handlers.h"
#include "platform/ui/control_events.h"
#include "platform/ui/picture_box.h"

namespace ft::qto {

namespace {

template <class F>
void onBoxDown(FrmQto& window, const char* name, F handler) {
    PictureBox* box = window.pictureBox(name);
    if (!box) return;
    QObject::connect(box, &PictureBox::mouseDown, &window,
                     [handler](int button, int /*shift*/, double x, double y) { handler(button, x, y); });
}

}  // namespace

void connectDiagramClicks(FrmQto& window) {
    onBoxDown(window, "pictRhomb", [&window](int button, double x, double y) {
        frmQTO::pictRhomb_MouseDown(window.state(), window.diagrams(), window, button, x, y);
    });
    onBoxDown(window, "pictPerc", [&window](int button, double /*x*/, double y) {
        frmQTO::pictPerc_MouseDown(window.state(), window.diagrams(), window, button, y);
    });
    const char* const bars[] = {"pict1", "pict2", "pict3"};
    for (int k = 1; k <= 3; ++k)
        onBoxDown(window, bars[k - 1], [&window, k](int button, double x, double /*y*/) {
            frmQTO::pictBar_MouseDown(window.state(), window.diagrams(), window, k, button, x);
        });
    onBoxDown(window, "pictTRIO", [&window](int /*button*/, double x, double y) {
        frmQTO::pictTRIO_MouseDown(window.state(), window.diagrams(), window, x, y);
    });
    onBoxDown(window, "pictQto", [&window](int button, double x, double /*y*/) {
        frmQTO::pictQto_MouseDown(window.state(), window.diagrams(), window, button, x);
    });
    onBoxDown(window, "pictSPE", [&window](int button, double /*x*/, double /*y*/) {
        frmQTO::pictSPE_MouseDown(window.state(), window, button);
    });
    if (auto* previous = qobject_cast<QAbstractButton*>(window.control("cmdPrevi")))
        QObject::connect(previous, &QAbstractButton::clicked, &window, [&window] { window.Redraw_Rhomb_PREVIOUS(); });
}

}  // namespace ft::qto
