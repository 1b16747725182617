#include "platform/core/recording_surface.h"

#include <cstdio>

#include "platform/core/number_format.h"
#include "platform/core/text_metrics.h"

namespace ft {

namespace {

const char* kindWord(BoxKind k) {
    switch (k) {
    case BoxKind::Line: return "line";
    case BoxKind::Box: return "box";
    case BoxKind::FilledBox: return "fill";
    }
    return "?";
}

const char* styleWord(LineStyle s) {
    switch (s) {
    case LineStyle::Solid: return "solid";
    case LineStyle::Dotted: return "dotted";
    }
    return "?";
}

const char* modeWord(DrawMode m) {
    switch (m) {
    case DrawMode::CopyPen: return "copypen";
    case DrawMode::NotCopyPen: return "notcopypen";
    case DrawMode::MergeNotPen: return "mergenotpen";
    }
    return "?";
}

}  // namespace

RecordingSurface::RecordingSurface(double pixelWidth, double pixelHeight)
    : scale_(pixelWidth, pixelHeight) {}

std::string RecordingSurface::colorWord(Rgb c) {
    for (int n = 0; n < 16; ++n)
        if (QBColor(n) == c) return "qb" + std::to_string(n);
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%06X", static_cast<unsigned>(c.bgr & 0xFFFFFFu));
    return buf;
}

std::string RecordingSurface::numberWord(double v) { return generalNumber(v); }

void RecordingSurface::record(const std::string& line) {
    text_ += line;
    text_ += '\n';
}

std::vector<std::string> RecordingSurface::lines() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text_.size()) {
        const std::size_t end = text_.find('\n', start);
        out.push_back(text_.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

void RecordingSurface::setScale(const ScaleRect& s) {
    const bool ok = scale_.setScale(s);
    record("scale " + numberWord(s.left) + ' ' + numberWord(s.top) + ' ' + numberWord(s.width) +
           ' ' + numberWord(s.height) + (ok ? "" : " refused"));
}

ScaleRect RecordingSurface::scale() const { return scale_.scale(); }

void RecordingSurface::resetScale() {
    scale_.resetScale();
    record("resetScale");
}

void RecordingSurface::cls() { record("cls"); }

void RecordingSurface::line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) {
    record("line " + numberWord(x1) + ' ' + numberWord(y1) + ' ' + numberWord(x2) + ' ' +
           numberWord(y2) + ' ' + kindWord(kind) + ' ' + colorWord(color));
}

void RecordingSurface::lineFore(double x1, double y1, double x2, double y2, BoxKind kind) {
    record("line " + numberWord(x1) + ' ' + numberWord(y1) + ' ' + numberWord(x2) + ' ' +
           numberWord(y2) + ' ' + kindWord(kind) + " fore");
}

void RecordingSurface::circle(double x, double y, double radius, Rgb color) {
    record("circle " + numberWord(x) + ' ' + numberWord(y) + ' ' + numberWord(radius) + ' ' +
           colorWord(color));
}

void RecordingSurface::arc(double x, double y, double radius, double start, double end) {
    record("arc " + numberWord(x) + ' ' + numberWord(y) + ' ' + numberWord(radius) + ' ' +
           numberWord(start) + ' ' + numberWord(end));
}

void RecordingSurface::pset(double x, double y) {
    record("pset " + numberWord(x) + ' ' + numberWord(y));
}

void RecordingSurface::setForeColor(Rgb c) {
    fore_ = c;
    record("forecolor " + colorWord(c));
}

void RecordingSurface::setDrawWidth(int pixels) {
    width_ = pixels;
    record("drawwidth " + std::to_string(pixels));
}

void RecordingSurface::setDrawStyle(LineStyle s) {
    style_ = s;
    record(std::string("drawstyle ") + styleWord(s));
}

void RecordingSurface::setDrawMode(DrawMode m) {
    mode_ = m;
    record(std::string("drawmode ") + modeWord(m));
}

void RecordingSurface::setFont(const FontSpec& f) {
    font_ = f;
    std::string line = "font \"" + f.name + "\" " + numberWord(f.size);
    if (f.bold) line += " bold";
    if (f.italic) line += " italic";
    if (f.underline) line += " underline";
    record(line);
}

void RecordingSurface::setCurrentXY(double x, double y) {
    currentX_ = x;
    currentY_ = y;
    record("currentxy " + numberWord(x) + ' ' + numberWord(y));
}

void RecordingSurface::printText(const std::string& text) { record("print \"" + text + "\""); }

double RecordingSurface::textWidth(const std::string& text) const {
    const double twips = FixedTextMetrics().width(text, font_);
    return scale_.pixelsToXLength(twipsToPixels(twips, scale_.dpi()));
}

}  // namespace ft
