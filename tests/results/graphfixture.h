#pragma once
// The chart window on a fresh program, with a swept calculation's arrays filled by hand: every
// element of every array has its own value, so a test can see which elements were copied.

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "chartspace.h"
#include "frmgraphresult.h"
#include "resultsfixture.h"

// The fill of the chart made when the window loads, and of its combos.
inline constexpr colour lightyellow = 0x00C0FFFF;

class GraphTest : public ResultsTest {
protected:
    frmgraphresult& g() { return app->graph; }

    // A sweep of n points. Array number a (in the engine's order ph, li, ri, psi, dfi, me, ai, lr,
    // sl, h2co3, hco3, co3) holds base + 1000 a + i at element i, the measured pH included.
    void sweep(int n, double base = 0)
    {
        engine& e = eng();
        e.stepnum = n;
        steparray* arrays[] = {&e.ph, &e.li, &e.ri, &e.psi,   &e.dfi,  &e.me,
                               &e.ai, &e.lr, &e.sl, &e.h2co3, &e.hco3, &e.co3};
        for (std::size_t a = 0; a < std::size(arrays); ++a)
            for (std::size_t i = 0; i < 141; ++i)
                (*arrays[a])[i] = base + 1000.0 * static_cast<double>(a) + static_cast<double>(i);
    }

    // The toolbar's Graph, whether or not its button is enabled.
    void clickgraph() { app->mainform.raisebutton("tbToolBar", "Graph"); }

    // The user's road to one index: X category pH, "Add indices", the index at list position k.
    void drawindexat(int k)
    {
        g().Cmbx().setlistindex(0);
        g().cmdaddin().click();
        g().Cmbin().setlistindex(k);
    }
    void drawspeciesnow()
    {
        g().Cmbx().setlistindex(0);
        g().cmdaddsp().click();
        g().cmbspecies().setlistindex(0);
    }

    const chart& shown()
    {
        const chart* c = g().space.shown();
        if (!c)
            throw std::logic_error("no chart shown");
        return *c;
    }

    static bool allnull(const plotarray& a)
    {
        for (const auto& x : a)
            if (x)
                return false;
        return true;
    }

    // Elements 1 to n hold `from`, every other element is null.
    static ::testing::AssertionResult holdspoints(const plotarray& a, const steparray& from, int n)
    {
        for (int i = 0; i <= 140; ++i) {
            const auto& x = a[static_cast<std::size_t>(i)];
            const bool want = i >= 1 && i <= n;
            if (want != x.has_value() || (want && *x != from[static_cast<std::size_t>(i)]))
                return ::testing::AssertionFailure()
                       << "element " << i << ": expected "
                       << (want ? std::to_string(from[static_cast<std::size_t>(i)]) : "null") << ", got "
                       << (x ? std::to_string(*x) : "null");
        }
        return ::testing::AssertionSuccess();
    }
};

// Everything the drawing reads of a chart space, as one comparable text.
inline std::string describe(const chartspace& cs)
{
    const auto font = [](const chartfont& f) {
        return "[" + f.name + " " + std::to_string(f.size) + (f.bold ? " bold" : "") + " " + std::to_string(f.color) +
               "]";
    };
    const auto points = [](const plotarray& a) {
        std::string s;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i])
                s.append(" ").append(std::to_string(i)).append(":").append(std::to_string(*a[i]));
        return s;
    };
    const auto axis = [&](const chartaxis& x) {
        return std::string(x.titleon ? "on " : "off ") + "\"" + x.titletext + "\" " + font(x.titlefont) + " \"" +
               x.pattern + "\" " + std::to_string(x.ticksize);
    };
    std::string s = "charts " + std::to_string(cs.charts.size()) + "\n";
    for (const chart& c : cs.charts) {
        s += "fill " + std::to_string(c.plotfill) + " title " + (c.titleon ? "on " : "off ") + "\"" + c.titletext +
             "\" " + font(c.titlefont) + " legend " + (c.legendon ? "on " : "off ") + std::to_string(c.legendposition) +
             " finishes " + std::to_string(c.finishes) + "\n bottom " + axis(c.bottom) + "\n left " + axis(c.left) +
             "\n";
        for (const chartseries& r : c.series) {
            s += " series " + std::to_string(r.position) + " \"" + r.name + "\" type " +
                 std::to_string(static_cast<int>(r.type)) + " number " + std::to_string(r.number) + " categories " +
                 (r.categoriesbound ? "bound" + points(r.categories) : "unbound") + " values " +
                 (r.valuesbound ? "bound" + points(r.values) : "unbound") + "\n";
            if (r.labels)
                s += "  labels " + font(r.labels->font) + " \"" + r.labels->pattern + "\" " +
                     (r.labels->shown ? "shown" : "hidden") + " " + std::to_string(r.labels->placement) + "\n";
        }
    }
    return s;
}
