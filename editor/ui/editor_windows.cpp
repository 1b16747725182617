#include "editor/ui/editor_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/close_all.h"
#include "editor/core/crystal_selection.h"
#include "editor/core/editor_help.h"
#include "editor/ui/frm_data_in.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h) {
    auto* x = new QLabel(text, parent);
    x->setObjectName(name);
    x->setTextFormat(Qt::PlainText);
    x->setWordWrap(true);
    placeInTwips(x, l, t, w, h);
    return x;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int l, int t, int w, int h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    placeInTwips(b, l, t, w, h);
    return b;
}

void showWindow(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

// ---- frmDATA_HLP

FrmDataHlp::FrmDataHlp(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("frmDATA_HLP");
    setWindowTitle("Explanation for the table");
    QFont courier("Courier New");
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9);
    lblWas_ = label(this, "lblWas", {}, 120, 120, 10200, 4500);
    lblWas_->setWordWrap(false);
    lblWas_->setFont(courier);
    lblWas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The longest line (67 characters) and eighteen lines in the font as it renders.
    const QFontMetrics m(courier);
    const int w = m.horizontalAdvance(QString(68, QLatin1Char('M')));
    lblWas_->resize(w, m.lineSpacing() * 19);
    auto* close = button(this, "cmdClose", "Close", 0, 0, 1200, 400);
    close->move(lblWas_->x() + lblWas_->width() - close->width(), lblWas_->y() + lblWas_->height() + 8);
    resize(lblWas_->x() * 2 + lblWas_->width(), close->y() + close->height() + 12);
    connect(close, &QPushButton::clicked, this, [this] { unloadWindow(ctx_, this); });
}

void FrmDataHlp::Form_Activate() {
    QString t = QString::fromStdString(editorHelpText());
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblWas_->setText(t);
}

void FrmDataHlp::showEvent(QShowEvent* event) {
    Form_Activate();
    QWidget::showEvent(event);
}

// ---- frmPaste

FrmPaste::FrmPaste(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("frmPaste");
    setWindowTitle("Form1");
    const char* lines[11] = {
        "Paste data from Clipboard",
        "Paste data only into empty data grid.",
        "(1) Order the data into three continuous columns by any spread sheet calculator.",
        "Do not use heading, first row already data.",
        "1st column:  Ns",
        "2nd column:  Ni",
        "3rd column:  Area (number of grid units)",
        "(2) Copy the selected columns to clipboard.",
        "(3) Paste from clipboard.",
        "(4) Set the area of a square of your microscopic grid (in square micron).",
        "(5) Fill in all yellow records - they are necesssary for the further computing.",
    };
    // Taller than wide: the long steps wrap, each label as high as its lines need.
    constexpr int kTextWidth = 4200;
    int top = 120;
    for (int i = 0; i < 11; ++i) {
        const std::string name = "lblRizsa(" + std::to_string(i) + ")";
        QLabel* l = label(this, name.c_str(), lines[i], 240, top, kTextWidth, 240);
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() + 1);
            l->setFont(f);
        }
        const int h = l->heightForWidth(l->width());
        l->resize(l->width(), h);
        top += static_cast<int>(screenPixelsToTwips(h)) + (i == 0 || i == 3 || i == 6 ? 160 : 60);
    }
    auto* paste = button(this, "cmdPaste", "Paste from Clipboard", 240, top + 120, 2160, 420);
    auto* cancel = button(this, "cmdClose", "Cancel", 2640, top + 120, 1800, 420);
    resizeInTwips(this, kTextWidth + 480, top + 720);
    connect(paste, &QPushButton::clicked, this, &FrmPaste::cmdPaste_Click);
    connect(cancel, &QPushButton::clicked, this, &FrmPaste::cmdClose_Click);
}

void FrmPaste::cmdPaste_Click() {
    auto& editor = ctx_.windows.get<FrmDataIn>("frmDATA_IN");
    editor.clearGridTexts();
    ADATOK1::CloseAll(ctx_.state, ctx_.mainPort());
    editor.PasteFromClipboard();
    unloadWindow(ctx_, this);
}

void FrmPaste::cmdClose_Click() { unloadWindow(ctx_, this); }

// ---- frmReject

FrmReject::FrmReject(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("frmReject");
    setWindowTitle("Crystal Selection");
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    QFont bold = font();
    bold.setBold(true);
    label(this, "lblRE(0)", "DESELECT A CRYSTAL", 240, 120, 2760, 270)->setFont(bold);
    label(this, "lblRE(1)", "type crystal number and ENTER", 240, 400, 2760, 270);
    txtREre_ = new QLineEdit(this);
    txtREre_->setObjectName("txtREre");
    placeInTwips(txtREre_, 240, 720, 1200, 330);
    auto* rejectAll = button(this, "cmdRejectAll", "Deselect All", 240, 1200, 1800, 420);
    label(this, "lblRE(2)", "SELECT A  CRYSTAL", 3240, 120, 2760, 270)->setFont(bold);
    label(this, "lblRE(3)", "type crystal number and ENTER", 3240, 400, 2760, 270);
    txtREre_re_ = new QLineEdit(this);
    txtREre_re_->setObjectName("txtREre_re");
    placeInTwips(txtREre_re_, 3240, 720, 1200, 330);
    auto* restore = button(this, "cmdRestore", "Select All", 3240, 1200, 1800, 420);
    label(this, "lblRE(4)",
          "This windows allows a fast deselection according to the number of the crystals. The selected state and "
          "the properties of the crystals can be checked on the Edit Data window.",
          240, 1800, 5760, 960);
    auto* ok = button(this, "cmdOK", "Press at the End", 2040, 2880, 2160, 480);
    resizeInTwips(this, 6240, 3600);
    txtREre_->installEventFilter(this);
    txtREre_re_->installEventFilter(this);
    connect(rejectAll, &QPushButton::clicked, this, &FrmReject::cmdRejectAll_Click);
    connect(restore, &QPushButton::clicked, this, &FrmReject::cmdRestore_Click);
    connect(ok, &QPushButton::clicked, this, &FrmReject::cmdOK_Click);
}

bool FrmReject::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != txtREre_ && watched != txtREre_re_))
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* box = static_cast<QLineEdit*>(watched);
    if (auto refusal = markCrystalByNumber(ctx_.state, box->text().toStdString(), box == txtREre_))
        ctx_.services.messages.show(exclamation(*refusal, std::string()));
    box->clear();
    return true;
}

void FrmReject::cmdRejectAll_Click() { markAllCrystals(ctx_.state, false); }

void FrmReject::cmdRestore_Click() { markAllCrystals(ctx_.state, true); }

bool FrmReject::cmdOK_Click() {
    MainWindowPort& port = ctx_.mainPort();
    if (!finishCrystalSelection(ctx_.state, port)) return false;
    showWindow(ctx_.windows.window("frmMain"));
    finishing_ = true;
    unloadWindow(ctx_, this);
    return true;
}

// The close box works as OK: below two selected crystals the window stays.
void FrmReject::closeEvent(QCloseEvent* event) {
    if (finishing_ || cmdOK_Click()) event->accept();
    else event->ignore();
}

}  // namespace ft
