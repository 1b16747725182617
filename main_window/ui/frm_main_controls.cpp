// The main window's controls, made from its design table.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "main_window/core/main_window_design.h"
#include "main_window/ui/frm_main.h"
#include "main_window/ui/legend_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

QColor qColor(Rgb c) { return QColor(c.red(), c.green(), c.blue()); }

QFont designFont(const FontDesign& f) {
    QFont font("Arial");
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

Qt::CursorShape cursorOf(MousePointer p) {
    switch (p) {
        case MousePointer::Cross: return Qt::CrossCursor;
        case MousePointer::IBeam: return Qt::IBeamCursor;
        case MousePointer::Default: break;
    }
    return Qt::ArrowCursor;
}

Qt::Alignment alignmentOf(TextAlign a) {
    switch (a) {
        case TextAlign::Right: return Qt::AlignRight | Qt::AlignTop;
        case TextAlign::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case TextAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void colour(QWidget* w, const ControlDesign& d, QPalette::ColorRole back, QPalette::ColorRole fore) {
    QPalette pal = w->palette();
    pal.setColor(back, qColor(d.backColor.value_or(Rgb::fromRgb(255, 255, 255))));
    if (d.foreColor) pal.setColor(fore, qColor(*d.foreColor));
    // A disabled control keeps its colours; only its answer to the mouse stops.
    pal.setColor(QPalette::Disabled, fore, pal.color(QPalette::Active, fore));
    w->setPalette(pal);
}

// "lblData(3)" -> "lblData", 3; a plain name gives -1.
std::pair<std::string, int> splitIndexed(const std::string& name) {
    const auto open = name.find('(');
    if (open == std::string::npos || name.back() != ')') return {name, -1};
    return {name.substr(0, open), std::stoi(name.substr(open + 1, name.size() - open - 2))};
}

}  // namespace

QWidget* FrmMainWindow::makeControl(const ControlDesign& d, QWidget* parent) {
    switch (d.kind) {
        case ControlKind::Picture: {
            auto* box = new PictureBox(parent);
            box->setBorder(d.border);
            box->setBackColor(d.backColor.value_or(Rgb::fromRgb(255, 255, 255)));
            placeInTwips(box, d.left, d.top, d.width, d.height);
            return box;
        }
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(QString::fromStdString(d.caption), parent);
            frame->setFont(designFont(d.font));
            frame->setAutoFillBackground(true);
            colour(frame, d, QPalette::Window, QPalette::WindowText);
            placeInTwips(frame, d.left, d.top, d.width, d.height);
            return frame;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(parent);
            box->setFont(designFont(d.font));
            colour(box, d, QPalette::Base, QPalette::Text);
            placeInTwips(box, d.left, d.top, d.width, d.height);
            return box;
        }
        case ControlKind::Line: {
            const QLineF line(twipsToScreenPixels(d.left), twipsToScreenPixels(d.top), twipsToScreenPixels(d.width),
                              twipsToScreenPixels(d.height));
            return new LineControl(parent, line, qColor(d.foreColor.value_or(Rgb{})), d.lineWidth);
        }
        case ControlKind::Shape: {
            auto* shape = new ShapeControl(parent, qColor(d.backColor.value_or(Rgb{})));
            placeInTwips(shape, d.left, d.top, d.width, d.height);
            return shape;
        }
        case ControlKind::Label: break;
    }
    auto* l = new QLabel(QString::fromStdString(d.caption), parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(designFont(d.font));
    // Labels cover the drawing of a picture box; on the white window and frames they
    // need no background of their own, so a neighbour's letters are never cut.
    const bool inPicture = parent && qobject_cast<PictureBox*>(parent);
    l->setAutoFillBackground(!d.transparent && (d.backColor || inPicture));
    colour(l, d, QPalette::Window, QPalette::WindowText);
    l->setAlignment(alignmentOf(d.align));
    l->setWordWrap(d.wordWrap);
    if (d.border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeInTwips(l, d.left, d.top, d.width, d.height);
    // A line of text a little higher than its label loses the blank above its letters
    // rather than the bottom of its descenders.
    if (!d.wordWrap && QFontMetrics(l->font()).height() > l->height())
        l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    return l;
}

void FrmMainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Qt::white);
    client->setPalette(pal);
    client->setFixedSize(twipsToScreenPixels(kMainClientWidth), twipsToScreenPixels(kMainClientHeight));
    setCentralWidget(client);

    for (const ControlDesign& d : mainWindowDesign()) {
        QWidget* parent = d.parent.empty() ? client : controls_.at(d.parent);
        QWidget* w = makeControl(d, parent);
        const auto [base, index] = splitIndexed(d.name);
        if (index >= 0 && d.kind == ControlKind::Label) {
            auto it = labelArrays_.try_emplace(base, base).first;
            it->second.adopt(index, static_cast<QLabel*>(w));
        } else {
            w->setObjectName(QString::fromStdString(d.name));
        }
        w->setCursor(cursorOf(d.pointer));
        if (!d.toolTip.empty()) w->setToolTip(QString::fromStdString(d.toolTip));
        w->setVisible(d.visible);
        controls_[d.name] = w;
    }

    // The right button on the result panel opens the editor; on the info panel it
    // describes the second file.
    for (const auto& [name, w] : controls_) {
        const std::string base = splitIndexed(name).first;
        if (name == "Frame1" || name == "Frame2" || base == "lblData" || base == "lblDataName" || base == "lblInfo")
            w->installEventFilter(this);
    }
}

ControlArray<QLabel>& FrmMainWindow::labelArray(const std::string& base) {
    return labelArrays_.try_emplace(base, base).first->second;
}

}  // namespace ft
