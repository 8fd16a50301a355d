#pragma once
// The chart of the chart window, held as data. The window builds it with the operations below, in
// the order it always has; the desktop draws whatever it holds with Qt Charts and exports it as a
// picture. Nothing here draws. Colours are 0x00BBGGRR; coldefault means the drawing's own choice.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine.h"
#include "forms.h"

// One plot array, an element for each element of a step array; an unset element is no data.
using plotarray = std::array<std::optional<double>, maxsteps + 1>;

struct chartfont {
    std::string name; // empty: the drawing's default face
    double size = 0;  // points; 0: the drawing's default size
    bool bold = false;
    colour color = coldefault;
};

// The value labels of one series.
struct labelset {
    chartfont font;
    std::string pattern; // number pattern, see chartnumber
    bool shown = false;  // the point values are drawn only while true
    int placement = 0;   // 0 on the index series, 8 (above the point) on the species series
};

// The legend's position code for the right of the plot.
constexpr int legendright = 4;

// Series types.
enum class charttype { defaulttype = -1, columnclustered = 0, line = 6, linemarkers = 7 };

struct chartseries {
    int position = 0; // where it was added: 0 the index series, 1 to 3 the species
    std::string name; // its legend entry
    charttype type = charttype::defaulttype;
    int number = 0; // the series number property (1 to 3 on the species); not drawn
    // Data as bound: the arrays as they were at the binding, or unbound.
    bool categoriesbound = false;
    plotarray categories{};
    bool valuesbound = false;
    plotarray values{};
    std::optional<labelset> labels; // added with its series
};

struct chartaxis {
    bool titleon = false;
    std::string titletext;
    chartfont titlefont;
    std::string pattern; // number pattern of the tick labels; empty: the drawing's default
    double ticksize = 0; // tick-label font size; 0: the drawing's default
};

struct chart {
    colour plotfill = coldefault; // the plot area's fill
    // Series by reference stay valid while the chart grows.
    std::deque<chartseries> series;
    bool titleon = false;
    std::string titletext;
    chartfont titlefont;
    bool legendon = false;
    int legendposition = 0; // legendright, or the bottom
    chartaxis bottom;       // axis -2, the categories
    chartaxis left;         // axis -3, the values
    int finishes = 0;       // the finishing calls made so far

    chartseries& addseries(int position)
    {
        series.push_back({});
        series.back().position = position;
        return series.back();
    }
    // The axis by its position code: -2 the bottom (categories), -3 the left (values).
    chartaxis& axis(int code) { return code == -2 ? bottom : left; }
};

// The chart component: at most one chart at a time in this program, but a collection all the same.
class chartspace {
public:
    std::deque<chart> charts;
    int refreshes = 0;
    // Told after every change so that a drawing can follow; the window calls changed() once per
    // operation it completes.
    std::function<void()> onchange;

    void clear()
    {
        charts.clear();
        changed();
    }
    chart& addchart()
    {
        charts.emplace_back();
        changed();
        return charts.back();
    }
    void refresh()
    {
        ++refreshes;
        changed();
    }
    void changed()
    {
        if (onchange)
            onchange();
    }
    // The chart shown: the first one, or nothing.
    const chart* shown() const { return charts.empty() ? nullptr : &charts.front(); }
};

// A value written by one of the chart's number patterns: "0.000", "0.0000", "0.00000" give fixed
// decimals; "0.00E-00" a mantissa with two decimals and an exponent of at least two digits whose
// sign shows only when negative; "0.00E+00" always shows the exponent's sign. Anything after the
// pattern (a trailing blank) is written after the number. An empty pattern gives the shortest text.
std::string chartnumber(double v, const std::string& pattern);
