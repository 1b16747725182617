#pragma once
// Every text a user reads in a window, drawn whole: for each shown label, check box,
// option button, push button, frame title and text box, where its letters stand on the
// screen, and the faults a user would see there. Header-only for the Qt tests.
//
//  - "name cut (text past its box)": the letters run past the widget or one of its
//    containers, which cuts them off;
//  - "a / b": the letters of two texts overlap;
//  - "a under b": a box, button, list, picture or filled label stacked above the text
//    covers some of its letters.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/readable_widgets.h"

namespace ft::test {

namespace text_faults_detail {

inline QRect inRoot(const QWidget& root, const QWidget* w, const QRect& r) {
    return r.translated(w->mapTo(&root, QPoint(0, 0)));
}

// The letters of a line of text set in rect by flags, one rectangle for each run of
// letters between blanks (a caption may hold blanks where a button stands over it):
// as wide as the run advances and as high as its letters reach above and below the
// baseline. A text with line breaks is set line under line, as Qt draws it; measured
// as one line, its lines would seem to run far past the box.
inline std::vector<QRect> letters(const QFontMetrics& fm, const QRect& rect, int flags, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& l : lines) widest = std::max(widest, fm.horizontalAdvance(l));
    const QRect block = QStyle::alignedRect(
        Qt::LeftToRight, Qt::Alignment(flags),
        QSize(widest, fm.height() + static_cast<int>(lines.size() - 1) * fm.lineSpacing()), rect);
    std::vector<QRect> runs;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& lineText = lines[n];
        const QRect lineRoom(block.left(), block.top() + static_cast<int>(n) * fm.lineSpacing(), block.width(),
                             fm.height());
        const QRect line = QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(flags) & Qt::AlignHorizontal_Mask,
                                               QSize(fm.horizontalAdvance(lineText), fm.height()), lineRoom);
        const int baseline = line.top() + fm.ascent();
        for (qsizetype start = 0; start < lineText.size();) {
            if (lineText[start].isSpace()) {
                ++start;
                continue;
            }
            qsizetype end = start;
            while (end < lineText.size() && !lineText[end].isSpace()) ++end;
            const QString run = lineText.mid(start, end - start);
            const QRect ink = fm.tightBoundingRect(run);
            const int left = line.left() + fm.horizontalAdvance(lineText.left(start));
            runs.emplace_back(left, baseline + ink.top(), fm.horizontalAdvance(run), ink.height());
            start = end;
        }
    }
    return runs;
}

// Where the widget's letters stand, in its own coordinates; none when it shows no text.
inline std::vector<QRect> textRects(QWidget* w) {
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return {};
        QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int flags = static_cast<int>(QStyle::visualAlignment(l->layoutDirection(), l->alignment()));
        if (l->wordWrap()) {
            // A text that ends in line breaks lays out empty lines under its last one:
            // they hold no letters, so they are not counted.
            const QRect block = fm.boundingRect(cr, flags | Qt::TextWordWrap, l->text());
            QString lines = l->text();
            while (lines.endsWith('\n')) lines.chop(1);
            QRect ink = fm.boundingRect(cr, flags | Qt::TextWordWrap, lines);
            ink.moveTop(block.top());
            return {ink};
        }
        return letters(fm, cr, flags, l->text());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.textAlignment = g->alignment();
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        return letters(fm, label, Qt::AlignLeft | Qt::AlignVCenter, g->title());
    }
    if (auto* p = qobject_cast<QPushButton*>(w)) {
        if (p->text().isEmpty()) return {};
        return letters(fm, p->rect(), Qt::AlignCenter, p->text().remove('&'));
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {  // check box or option button
        if (b->text().isEmpty()) return {};
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        const int indicator = b->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, b);
        const int spacing = b->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        const QRect room = b->rect().adjusted(indicator + spacing, 0, 0, 0);
        return letters(fm, room, Qt::AlignLeft | Qt::AlignVCenter, b->text().remove('&'));
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text().isEmpty()) return {};
        return {e->rect().adjusted(2, 2, -2, -2)};
    }
    return {};
}

// The part of its rectangle a widget paints over whatever lies below it, in its own
// coordinates: all of it for boxes, buttons, lists and pictures, the picture of an image
// label, nothing for a label or frame without a background of its own.
inline QRect paintedArea(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->autoFillBackground()) return l->rect();
        const QPixmap picture = l->pixmap();
        if (picture.isNull()) return {};
        return l->hasScaledContents() ? l->rect()
                                      : QStyle::alignedRect(Qt::LeftToRight, l->alignment(), picture.deviceIndependentSize().toSize(), l->contentsRect());
    }
    if (qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return w->autoFillBackground() ? w->rect() : QRect();
    if (w->inherits("ft::LineControl")) return {};  // only its line, not its bounding box
    return w->rect();
}

// Whether above is painted over below: the later of the two branches under their
// nearest common container, or a widget inside below.
inline bool stackedAbove(QWidget* above, QWidget* below) {
    if (below->isAncestorOf(above)) return true;
    if (above->isAncestorOf(below)) return false;
    for (QWidget* a = above; a; a = a->parentWidget())
        for (QWidget* b = below; b; b = b->parentWidget())
            if (a->parentWidget() && a->parentWidget() == b->parentWidget()) {
                const QObjectList& order = a->parentWidget()->children();
                return order.indexOf(a) > order.indexOf(b);
            }
    return false;
}

// Whether a and b are numbers a plot writes beside its points: labels of one control
// array, without a background, in one picture box (the radial plot's grain numbers).
// Two of them overlap where their points do, which is the data's doing, not the
// layout's.
inline bool pointLabels(QWidget* a, QWidget* b) {
    auto* la = qobject_cast<QLabel*>(a);
    auto* lb = qobject_cast<QLabel*>(b);
    if (!la || !lb || la->autoFillBackground() || lb->autoFillBackground()) return false;
    if (a->parentWidget() != b->parentWidget() || !a->parentWidget()->inherits("ft::PictureBox")) return false;
    const QString na = a->objectName(), nb = b->objectName();
    const qsizetype i = na.indexOf('(');
    return i > 0 && nb.startsWith(na.left(i + 1));
}

// The part of the window where w can show anything: its rectangle cut by every
// container's.
inline QRect visibleArea(const QWidget& root, QWidget* w) {
    QRect area = inRoot(root, w, w->rect());
    for (QWidget* p = w->parentWidget(); p && p != &root; p = p->parentWidget())
        area &= inRoot(root, p, p->rect());
    return area & root.rect();
}

}  // namespace text_faults_detail

inline std::vector<std::string> textFaults(QWidget& root) {
    using namespace text_faults_detail;
    std::vector<std::string> out;
    std::vector<QWidget*> shown;
    for (QWidget* w : root.findChildren<QWidget*>())
        if (w->isVisibleTo(&root) && !w->isWindow()) shown.push_back(w);
    const auto name = [](QWidget* w) {
        return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
    };
    // What the widgets stacked above w paint over the letters r: name and area.
    const auto coversOf = [&](QWidget* w, const QRect& r) {
        std::vector<std::pair<QWidget*, QRect>> covers;
        for (QWidget* c : shown) {
            if (c == w || c->isAncestorOf(w) || !stackedAbove(c, w)) continue;
            const QRect painted = inRoot(root, c, paintedArea(c)) & visibleArea(root, c);
            if (painted.intersects(r)) covers.emplace_back(c, painted);
        }
        return covers;
    };

    struct Text {
        QWidget* widget;
        QRect rect;  // one run of letters, in root's coordinates
    };
    std::vector<Text> texts;
    for (QWidget* w : shown)
        for (const QRect& r : textRects(w)) {
            const QRect inWindow = inRoot(root, w, r);
            // A text its container leaves wholly outside, or a covering picture hides
            // wholly, is hidden on purpose: nobody reads it.
            bool hidden = !visibleArea(root, w).intersects(inWindow);
            for (const auto& [c, painted] : coversOf(w, inWindow)) hidden = hidden || painted.contains(inWindow);
            if (!hidden) texts.push_back({w, inWindow});
        }
    const auto add = [&](const std::string& fault) {
        if (std::find(out.begin(), out.end(), fault) == out.end()) out.push_back(fault);
    };
    for (const Text& t : texts)
        if (!visibleArea(root, t.widget).contains(t.rect)) add(name(t.widget) + " cut (text past its box)");
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].widget != texts[j].widget && texts[i].rect.intersects(texts[j].rect) &&
                !pointLabels(texts[i].widget, texts[j].widget))
                add(name(texts[i].widget) + " / " + name(texts[j].widget));
    for (const Text& t : texts)
        for (const auto& cover : coversOf(t.widget, t.rect)) add(name(t.widget) + " under " + name(cover.first));
    for (const std::string& s : textBoxesCutOff(root)) add(s + " cut (text box)");
    return out;
}

// The faults as one line for a test's message, empty when there are none.
inline std::string textFaultList(QWidget& root) {
    std::string all;
    for (const std::string& f : textFaults(root)) all += (all.empty() ? "" : "; ") + f;
    return all;
}

}  // namespace ft::test
