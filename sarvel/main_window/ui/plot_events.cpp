/*
 * Wires the main window's X-Y, radial and length pictures, the axis labels and the two axis entry
 * boxes to their handlers, passing the window as its MainWindowPort. It also opens the second-file
 * window in comparison form for File > Combine Files. The mouse connections use the main window as
 * context, so Qt drops them when the window is destroyed. Every lambda holds ctx and the port by
 * reference, so both must live as long as the window can send events.
 */
#include "sarvel/main_window/ui/plot_events.h"

#include <QLineEdit>

#include "sarvel/sample/ui/frm_second.h"
#include "sarvel/main_window/core/combine_files_menu.h"
#include "sarvel/main_window/core/length_histogram.h"
#include "sarvel/main_window/core/radial_plot.h"
#include "sarvel/main_window/core/xy_pick.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "platform/ui/control_events.h"
#include "platform/ui/picture_box.h"

namespace ft {

void connectPlotEvents(FrmMainWindow& w, SarvelContext& ctx) {
    MainWindowPort& port = w;
    // A picture box that is not found is skipped, and the other connections are still made.
    if (PictureBox* xy = w.pictureBox("pictXY"))
        QObject::connect(xy, &PictureBox::mouseDown, &w, [&ctx, &port](int button, int, double x, double y) {
            pictXY_MouseDown(ctx.state, port, button, x, y);
        });
    if (PictureBox* rad = w.pictureBox("pictRAD"))
        QObject::connect(rad, &PictureBox::mouseDown, &w,
                         [&port](int button, int, double, double) { pictRAD_MouseDown(port, button); });
    if (PictureBox* len = w.pictureBox("pictLen"))
        QObject::connect(len, &PictureBox::mouseDown, &w, [&ctx, &port](int button, int, double, double) {
            pictLen_MouseDown(ctx.state, port, button);
        });
    onClick(w.control("lblX"), [&port] { startXYAxisEntry(port, XYAxis::Horizontal); });
    onClick(w.control("lblY"), [&port] { startXYAxisEntry(port, XYAxis::Vertical); });
    // Each entry box is paired with its axis; a box that is missing or is not a QLineEdit is
    // skipped.
    for (auto [name, axis] : {std::pair{"txtXMaxInp", XYAxis::Horizontal}, std::pair{"txtYMaxInp", XYAxis::Vertical}}) {
        auto* box = qobject_cast<QLineEdit*>(w.control(name));
        if (!box) continue;
        // The axis is copied into a plain local, which the lambda captures by value.
        const XYAxis a = axis;
        onKeyPress(box, [&port, box, a](int key) {
            // Key code 13 is Enter. Only Enter finishes the entry and returns true to consume the
            // key; every other key returns false.
            if (key != 13) return false;
            finishXYAxisEntry(port, a, box->text().toStdString());
            return true;
        });
    }
}

void compareItemClicked(SarvelContext& ctx, MenuContext& c, int index) {
    // The second-file window opens only if mnuCompareItem_Click calls this lambda.
    mnuCompareItem_Click(c, index, [&ctx] { ctx.windows.get<FrmSecond>("frmSecond").showForComparison(); });
}

}  // namespace ft
