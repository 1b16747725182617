/*
 * Draws a spectrum's density curve and running sum on a surface. The axis view is taken from the
 * spectrum state and the box's scale. The segment chains come from the geometry helpers and are
 * drawn in the foreground colour or in the given colour.
 */
#include "sarvel/main_window/core/spectrum_drawing.h"

#include <cmath>

namespace ft {

SpectrumAxisView spectrumAxisView(const Adatok1& d, double axisMax, const Surface* spe) {
    SpectrumAxisView v;
    v.axisMax = axisMax;
    v.curveMax = d.spectrum.Spe_Scale_Max;
    v.logMin = d.speOptions.Spe_Log_Min;
    // Without a surface the box width is taken as 400.
    v.boxWidth = spe ? std::abs(spe->scale().width) : 400;
    return v;
}

void drawSegments(Surface& s, const std::vector<Segment>& segments, std::optional<Rgb> colour) {
    for (const Segment& g : segments) {
        if (colour)
            s.line(g.x1, g.y1, g.x2, g.y2, BoxKind::Line, *colour);
        else
            s.lineFore(g.x1, g.y1, g.x2, g.y2, BoxKind::Line);
    }
}

bool drawsDensity(int speMode) { return speMode == 0 || speMode == 2; }
bool drawsCumulative(int speMode) { return speMode == 1 || speMode == 2; }

void drawCurvePair(Surface& s, const SpectrumCurve& curve, const SpectrumCurve& cum, const Adatok1& d,
                   const SpectrumAxisView& view, std::optional<Rgb> colour) {
    const int mode = d.settings.Spe_Mode;
    const std::optional<CurveY> cumY = cumulativeY(cum);
    if (d.settings.Spe_Log == 0) {
        const double xp = linearXPerPosition(view);
        if (drawsDensity(mode)) drawSegments(s, linearChain(curve, xp), colour);
        if (drawsCumulative(mode) && cumY) drawSegments(s, linearChain(cum, xp, *cumY), colour);
    } else if (d.settings.Spe_Log == 1) {
        const std::vector<Segment> density = drawsDensity(mode) ? logChain(curve, view) : std::vector<Segment>{};
        const std::vector<Segment> running =
            drawsCumulative(mode) && cumY ? logChain(cum, view, *cumY) : std::vector<Segment>{};
        // Column by column, as the columns are stepped.
        std::size_t i = 0, j = 0;
        while (i < density.size() || j < running.size()) {
            const double nextD = i < density.size() ? density[i].x1 : 1e300;
            const double nextC = j < running.size() ? running[j].x1 : 1e300;
            if (nextD <= nextC) drawSegments(s, {density[i++]}, colour);
            else drawSegments(s, {running[j++]}, colour);
        }
    }
}

}  // namespace ft
