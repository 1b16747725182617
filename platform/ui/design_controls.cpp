#include "platform/ui/design_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/ui/control_events.h"
#include "platform/ui/drawn_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_font.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

QColor qColor(Rgb c) { return QColor(c.red(), c.green(), c.blue()); }

QString q(const std::string& s) { return QString::fromStdString(s); }

Qt::CursorShape cursorOf(MousePointer p) {
    switch (p) {
        case MousePointer::Cross: return Qt::CrossCursor;
        case MousePointer::IBeam: return Qt::IBeamCursor;
        case MousePointer::Default: break;
    }
    return Qt::ArrowCursor;
}

Qt::Alignment alignmentOf(TextAlign a, VerticalAlign v) {
    const Qt::Alignment vertical = v == VerticalAlign::Middle ? Qt::AlignVCenter : Qt::AlignTop;
    switch (a) {
        case TextAlign::Right: return Qt::AlignRight | vertical;
        case TextAlign::Center: return Qt::AlignHCenter | vertical;
        case TextAlign::Left: break;
    }
    return Qt::AlignLeft | vertical;
}

// The row's colours, the window's where it names none. A disabled label, frame or text
// box keeps its colours; only its answer to the mouse stops.
void colour(QWidget* w, const ControlDesign& d, std::optional<Rgb> back, QPalette::ColorRole backRole,
            QPalette::ColorRole foreRole) {
    QPalette pal = w->palette();
    if (back) pal.setColor(backRole, qColor(*back));
    if (d.foreColor) pal.setColor(foreRole, qColor(*d.foreColor));
    pal.setColor(QPalette::Disabled, foreRole, pal.color(QPalette::Active, foreRole));
    w->setPalette(pal);
}

// Buttons, boxes and lists: the row's own colours only; disabled they grey as usual.
void ownColours(QWidget* w, const ControlDesign& d, QPalette::ColorRole backRole, QPalette::ColorRole foreRole) {
    if (!d.backColor && !d.foreColor) return;
    QPalette pal = w->palette();
    if (d.backColor) pal.setColor(QPalette::Active, backRole, qColor(*d.backColor));
    if (d.backColor) pal.setColor(QPalette::Inactive, backRole, qColor(*d.backColor));
    if (d.foreColor) pal.setColor(QPalette::Active, foreRole, qColor(*d.foreColor));
    if (d.foreColor) pal.setColor(QPalette::Inactive, foreRole, qColor(*d.foreColor));
    w->setPalette(pal);
}

QLabel* makeLabel(const ControlDesign& d, QWidget* parent, std::optional<Rgb> windowBack) {
    auto* l = new QLabel(q(d.caption), parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(designFont(d.font));
    // Labels cover the drawing of a picture box; on the window and frames they need no
    // background of their own, so a neighbour's letters are never cut.
    const bool inPicture = parent && qobject_cast<PictureBox*>(parent);
    l->setAutoFillBackground(!d.transparent && (d.backColor || inPicture));
    const std::optional<Rgb> back = d.backColor ? d.backColor : inPicture && !windowBack ? kDesignWhite : windowBack;
    colour(l, d, back, QPalette::Window, QPalette::WindowText);
    l->setAlignment(alignmentOf(d.align, d.verticalAlign));
    l->setWordWrap(d.wordWrap);
    if (d.border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeInTwips(l, d.left, d.top, d.width, d.height);
    // A line of text a little higher than its label loses the blank above its letters
    // rather than the bottom of its descenders.
    if (!d.wordWrap && QFontMetrics(l->font()).height() > l->height())
        l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    return l;
}

QWidget* makeButtonLike(const ControlDesign& d, QWidget* parent) {
    switch (d.kind) {
        case ControlKind::Button: {
            auto* b = new QPushButton(q(d.caption), parent);
            b->setDefault(d.isDefault);
            ownColours(b, d, QPalette::Button, QPalette::ButtonText);
            return b;
        }
        case ControlKind::CheckBox: {
            auto* c = new QCheckBox(q(d.caption), parent);
            c->setTristate(d.value == 2);
            c->setCheckState(d.value == 1 ? Qt::Checked : d.value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
            ownColours(c, d, QPalette::Window, QPalette::WindowText);
            return c;
        }
        case ControlKind::OptionButton: {
            // The option buttons of one container form one group.
            auto* o = new QRadioButton(q(d.caption), parent);
            o->setChecked(d.value == 1);
            ownColours(o, d, QPalette::Window, QPalette::WindowText);
            return o;
        }
        case ControlKind::ComboBox: {
            auto* c = new QComboBox(parent);
            for (const std::string& item : d.items) c->addItem(q(item));
            c->setCurrentIndex(d.listIndex);
            ownColours(c, d, QPalette::Base, QPalette::Text);
            return c;
        }
        case ControlKind::ListBox: {
            auto* l = new QListWidget(parent);
            for (const std::string& item : d.items) l->addItem(q(item));
            l->setCurrentRow(d.listIndex);
            ownColours(l, d, QPalette::Base, QPalette::Text);
            return l;
        }
        case ControlKind::Tabs: {
            auto* t = new QTabWidget(parent);
            for (const std::string& caption : d.items) t->addTab(new QWidget(t), q(caption));
            return t;
        }
        case ControlKind::Grid: {
            auto* g = new QTableWidget(d.rows, d.cols, parent);
            ownColours(g, d, QPalette::Base, QPalette::Text);
            return g;
        }
        default: break;
    }
    return nullptr;
}

}  // namespace

QFont designFont(const FontDesign& font) { return qFontOf(fontSpecOf(font)); }

QWidget* makeControl(const ControlDesign& d, QWidget* parent, std::optional<Rgb> windowBack) {
    const std::optional<Rgb> back = d.backColor ? d.backColor : windowBack;
    QWidget* w = nullptr;
    switch (d.kind) {
        case ControlKind::Picture: {
            auto* box = new PictureBox(parent);
            box->setBorder(d.border);
            box->setBackColor(back.value_or(kDesignWhite));
            w = box;
            break;
        }
        case ControlKind::Image: w = new QLabel(parent); break;
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(q(d.caption), parent);
            frame->setAutoFillBackground(back.has_value());
            colour(frame, d, back, QPalette::Window, QPalette::WindowText);
            w = frame;
            break;
        }
        case ControlKind::TextBox: {
            // A text box that wraps its text holds many lines.
            if (d.wordWrap) {
                auto* lines = new QPlainTextEdit(q(d.caption), parent);
                colour(lines, d, back, QPalette::Base, QPalette::Text);
                w = lines;
                break;
            }
            auto* box = new QLineEdit(q(d.caption), parent);
            colour(box, d, back, QPalette::Base, QPalette::Text);
            w = box;
            break;
        }
        case ControlKind::Line: {
            const QLineF line(twipsToScreenPixels(d.left), twipsToScreenPixels(d.top), twipsToScreenPixels(d.width),
                              twipsToScreenPixels(d.height));
            return new LineControl(parent, line, qColor(d.foreColor.value_or(Rgb{})), d.lineWidth);
        }
        case ControlKind::Shape: w = new ShapeControl(parent, qColor(d.backColor.value_or(Rgb{}))); break;
        case ControlKind::Label: return makeLabel(d, parent, windowBack);
        default: w = makeButtonLike(d, parent); break;
    }
    if (d.kind != ControlKind::Picture && d.kind != ControlKind::Image && d.kind != ControlKind::Shape)
        w->setFont(designFont(d.font));
    placeInTwips(w, d.left, d.top, d.width, d.height);
    return w;
}

std::map<std::string, QWidget*> makeControls(const WindowDesign& design, QWidget& client) {
    std::map<std::string, QWidget*> made;
    for (const ControlDesign& d : design.controls) {
        QWidget* parent = &client;
        if (!d.parent.empty()) {
            parent = made.at(d.parent);
            if (auto* tabs = qobject_cast<QTabWidget*>(parent)) parent = tabs->widget(d.page);
        }
        QWidget* w = makeControl(d, parent, design.backColor);
        w->setObjectName(q(d.name));
        w->setCursor(cursorOf(d.pointer));
        if (!d.toolTip.empty()) w->setToolTip(q(d.toolTip));
        if (!d.enabled) w->setEnabled(false);
        w->setVisible(d.visible);
        if (d.isDefault) pressOnEnter(client, qobject_cast<QAbstractButton*>(w));
        if (d.isCancel) pressOnEscape(client, qobject_cast<QAbstractButton*>(w));
        made[d.name] = w;
    }
    return made;
}

void applyWindowDesign(QWidget& window, QWidget& client, const WindowDesign& w) {
    window.setObjectName(q(w.name));
    window.setWindowTitle(q(w.caption));
    if (w.backColor) {
        client.setAutoFillBackground(true);
        QPalette pal = client.palette();
        pal.setColor(QPalette::Window, qColor(*w.backColor));
        client.setPalette(pal);
    }
    if (!w.sizes.empty()) resizeInTwips(&client, w.sizes.front().width, w.sizes.front().height);
}

}  // namespace ft
