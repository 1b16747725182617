#include "main_window/ui/frm_xy_check.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/twips.h"

namespace ft {

namespace {

// The caption labels in their order, and for each value label (index = lblXYcheck
// index) the caption label above it.
constexpr std::array<const char*, 15> kCaptions{"Id. no.", "Ns",       "Ni",      "Area",   "Uranium",
                                                "Age:",    "Shape",    "Lenght",  "Dpar",   "Fluorine",
                                                "Chlorine", "Goodness", "Comment", "Colour", "Zoning"};
constexpr std::array<int, 15> kCaptionOfValue{0, 1, 2, 3, 4, 5, 10, 9, 8, 7, 6, 11, 12, 14, 13};

// Value labels by rows of four pairs (caption, value); the age row comes last, so that
// the short window of a lab without age results leaves it out.
constexpr std::array<std::array<int, 4>, 4> kRows{{{0, 1, 2, 3}, {4, 10, 9, 8}, {7, 6, 11, 12}, {14, 13, -1, -1}}};
constexpr int kAgeValue = 5;

constexpr int kLeft = 120, kTop = 120, kRow = 300, kCaptionWidth = 1020, kValueWidth = 840, kColumn = 1920;
constexpr int kWidth = 4 * kColumn + 1200, kHeight = 1740;

}  // namespace

FrmXYCheck::FrmXYCheck(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName("frmXYCheck");
    setWindowTitle("XY point check");
    for (int i = 0; i < 15; ++i) {
        auto* caption = lblXYpoint_.adopt(i, new QLabel(kCaptions[static_cast<std::size_t>(i)], this));
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        caption->setStyleSheet("color: #0000c0");
        auto* value = lblXYcheck_.adopt(i, new QLabel(this));
        value->setTextFormat(Qt::PlainText);
    }
    const auto placePair = [this](int value, int left, int top, int valueWidth) {
        const int caption = kCaptionOfValue[static_cast<std::size_t>(value)];
        placeInTwips(&lblXYpoint_[caption], left, top, kCaptionWidth, 240);
        placeInTwips(&lblXYcheck_[value], left + kCaptionWidth, top, valueWidth, 240);
    };
    for (std::size_t r = 0; r < kRows.size(); ++r)
        for (std::size_t c = 0; c < 4; ++c)
            if (kRows[r][c] >= 0)
                placePair(kRows[r][c], kLeft + static_cast<int>(c) * kColumn, kTop + static_cast<int>(r) * kRow,
                          kValueWidth);
    placePair(kAgeValue, kLeft, kTop + static_cast<int>(kRows.size()) * kRow, 3 * kColumn);

    cmdClose_ = new QPushButton("&Close", this);
    cmdClose_->setObjectName("cmdClose");
    placeInTwips(cmdClose_, kWidth - 1080, kTop, 960, 360);
    connect(cmdClose_, &QPushButton::clicked, this, &FrmXYCheck::cmdClose_Click);
    resizeInTwips(this, kWidth, kHeight);
}

void FrmXYCheck::cmdClose_Click() { unloadWindow(ctx_, this); }

void registerXYCheckWindow(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmXYCheck", [&ctx] { return new FrmXYCheck(ctx); });
}

}  // namespace ft
