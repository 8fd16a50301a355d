/*
 * Decides what an index value means by matching it against a fixed table of number ranges. Each
 * row ties a key, an index and a range to a colour and the lines of its verdict. The table is
 * built at the first call of interptable and only read afterwards; interprows cuts out the run of
 * one index, and decidingrow tests a value against that run. The results window takes the colour
 * from the row found and has windowtext join its lines. findrow reaches a row by key instead,
 * without a value.
 */
#include "interptable.h"

#include <algorithm>

// Checks the two edges one after the other, and both must pass. An edge of none sets no limit on
// its side, an open edge excludes its bound and a closed one includes it. LI-2 is open at -1 and
// closed at -0.5, so -0.5 holds and -1 does not.
bool interptest::holds(double x) const
{
    switch (lowedge) {
    case edge::none: break;
    case edge::open:
        // The comparison is negated on purpose of NaN: every ordered comparison with a NaN is
        // false, so the test fails here. Written as x <= low, it would let a NaN through.
        if (!(x > low))
            return false;
        break;
    case edge::closed:
        if (!(x >= low))
            return false;
        break;
    }
    switch (highedge) {
    case edge::none: break;
    case edge::open:
        // The upper edge needs the same negated form, because a test with no lower edge, such as
        // that of RI-1, meets a NaN here for the first time.
        if (!(x < high))
            return false;
        break;
    case edge::closed:
        if (!(x <= high))
            return false;
        break;
    }
    return true;
}

namespace {

// The tests below read as the conditions on x they stand for.
constexpr interptest xgt(double v)
{
    // A one-sided test names only its own edge and bound; the other side keeps the defaults of
    // interptest.
    return {.lowedge = edge::open, .low = v};
}
constexpr interptest xge(double v)
{
    return {.lowedge = edge::closed, .low = v};
}
constexpr interptest xlt(double v)
{
    return {.highedge = edge::open, .high = v};
}
constexpr interptest xle(double v)
{
    return {.highedge = edge::closed, .high = v};
}
// Takes the lower side from the left operand and the upper side from the right one and drops the
// rest, so the order matters. xgt(-1) && xle(-0.5) gives the range above -1 up to and including
// -0.5; with the operands swapped, both bounds would be lost.
constexpr interptest operator&&(interptest lower, interptest upper)
{
    // The values are positional and rely on interptest declaring its members in this order.
    return {lower.lowedge, lower.low, upper.highedge, upper.high};
}

// The rows of one index must stand together, because interprows ends at the first row of another
// index. Within each index the ranges join without gap or overlap, so a value other than NaN meets
// exactly one row. Moving a bound therefore means changing both rows that share it, with the
// closed edge on just one of them. Aggressiveness 10 and 12 both fall in AI-2, for example, while
// 9.99 falls in AI-1 and 12.01 in AI-3.
std::vector<interprow> makerows()
{
    // Langelier: negative is corrosive, positive scale-forming; the two bands next to 0 share
    // "Near Balanced". Ryznar and Puckorius read the other way round (low values scale).
    // Aggressiveness: below 10 aggressive. Driving force and saturation level: 1 is saturation.
    // Momentary excess: 0 is saturation. Larson-Skold: chloride and sulphate against alkalinity.
    // clang-format off
    return {
        {"LI-1", indexid::li, xgt(-0.5) && xlt(0), colgreen,
         {"Description :   Near Balanced",
          "General recomendation :  No Treatment"}},
        {"LI-2", indexid::li, xgt(-1) && xle(-0.5), colyellow,
         {"Description :   None- Mild Corrosion",
          "General recomendation :  Probably No Treatment "}},
        {"LI-3", indexid::li, xgt(-2) && xle(-1), collightorange,
         {"Description :   Mild Corrosion",
          "General recomendation : Treatment May Be Needed"}},
        {"LI-4", indexid::li, xgt(-3) && xle(-2), colorange,
         {"Description :   Moderate Corrosion",
          "General recomendation : Treatment May Be Needed"}},
        {"LI-5", indexid::li, xgt(-4) && xle(-3), colred,
         {"Description :   Moderate Corrosion ",
          "General recomendation :  Treatment Recommended"}},
        {"LI-6", indexid::li, xgt(-5) && xle(-4), colred,
         {"Description :  Severe Corrosion",
          "General recomendation :   Treatment Recommended"}},
        {"LI-7", indexid::li, xge(0) && xlt(0.5), colgreen,
         {"Description :   Near Balanced",
          "General recomendation :  No Treatment"}},
        {"LI-8", indexid::li, xge(0.5) && xlt(1), colyellow,
         {"Description :  Some Faint Coating",
          "General recomendation :  Probably No Treatment "}},
        {"LI-9", indexid::li, xge(1) && xlt(2), collightorange,
         {"Description :    Mild Scale Coating",
          "General recomendation :  Treatment May Be Needed"}},
        {"LI-10", indexid::li, xge(2) && xlt(3), colorange,
         {"Description :   Mild to Moderate Coatings",
          "General recomendation :  Treatment May Be Needed"}},
        {"LI-11", indexid::li, xge(3) && xlt(4), colred,
         {"Description :   Moderate Scale Forming ",
          "General recomendation :  Treatment Advisable"}},
        {"LI-12", indexid::li, xle(-5), colred,
         {"Description :   Severe Corrosion",
          "General recomendation :  Treatment Recommended"}},
        {"LI-13", indexid::li, xge(4), colred,
         {"Description :   Severe Scale Forming",
          "General recomendation :  Treatment Advisable"}},
        {"RI-1", indexid::ri, xlt(5.5), colred,
         {"Description :   Heavy Scale Will form",
          "General recomendation :  Treatment Recommended"}},
        {"RI-2", indexid::ri, xge(5.5) && xlt(6.2), collightred,
         {"Description :   Mild scale",
          "General recomendation :  Treatment may be Needed"}},
        {"RI-3", indexid::ri, xge(6.2) && xlt(6.8), colgreen,
         {"Description :   No difficulties",
          "General recomendation :  No Treatment"}},
        {"RI-4", indexid::ri, xge(6.8) && xlt(8.5), collightred,
         {"Description :   Water is aggressive",
          "General recomendation :  Treatment recommended"}},
        {"RI-5", indexid::ri, xge(8.5), colred,
         {"Description :   Water is very aggressive",
          "General recomendation :   Treatment recommended"}},
        {"PSI-1", indexid::psi, xlt(5.9), colred,
         {"Description :   Scale-forming tendency",
          "General recomendation :  Treatment may be Needed "}},
        {"PSI-2", indexid::psi, xge(5.9) && xlt(6.1), collightred,
         {"Description :  Water is Stable",
          "General recomendation :  NO Treatment "}},
        {"PSI-3", indexid::psi, xge(6.1), colgreen,
         {"Description :   Corrosion may occur",
          "General recomendation :  No Treatment",
          "Note : Without The use of scale control Treatment",
          "a colling tower operate scale free"}},
        {"AI-1", indexid::ai, xlt(10), colred,
         {"Description :  Water is Deemed to be Highly Aggressive",
          "General recomendation :  Treatment Recommended"}},
        {"AI-2", indexid::ai, xge(10) && xle(12), collightorange,
         {"Description :   water is moderately aggressive",
          "General recomendation :  Treatment may be Needed"}},
        {"AI-3", indexid::ai, xgt(12), collightgreen,
         {"Description :   No difficulties,water is not Aggressive(i.e.,Protective)",
          "General recomendation :  No Treatment"}},
        {"DFI-1", indexid::dfi, xgt(0.98) && xlt(1.02), colpalegreen,
         {"Description :   Water Saturated with Respect to caco3",
          "General recomendation : probably No Treatment"}},
        {"DFI-2", indexid::dfi, xge(1.02), colpaleyellow,
         {"Description :  Water is Oversaturated with Respect to caco3",
          "General recomendation : Treatment may be Needed "}},
        {"DFI-3", indexid::dfi, xle(0.98), colpaleyellow,
         {"Description :   Water is Undersaturated with Respect to caco3",
          "General recomendation : Treatment may be Needed"}},
        {"LR-1", indexid::lr, xlt(0.8), colred,
         {"Description :   Chlorides and sulfates do not influence the ",
          "natural formation of the protective film",
          "General recomendation :  Treatment Recommended"}},
        {"LR-2", indexid::lr, xge(0.8) && xlt(1.2), collightred,
         {"Description :  Chlorides and Sulfates hinder formation of a ",
          "protective film.",
          "General recomendation :  Treatment may be Needed"}},
        {"LR-3", indexid::lr, xge(1.2), colred,
         {"Description :   As the value of the index grows ,an increasingly ",
          "higher rate of localized corrosion is observed.",
          "General recomendation :   Treatment Rcommended"}},
        {"ME-1", indexid::me, xgt(0.0001), colpaleyellow,
         {"Description :  Water is Oversaturated with Respect to caco3",
          "General recomendation :  Treatment may be Needed"}},
        {"ME-2", indexid::me, xge(-0.0001) && xle(0.0001), colpalegreen,
         {"Description :  Water is Saturated with Respect to caco3 ",
          "General recomendation :  N0 Treatment"}},
        {"ME-3", indexid::me, xlt(-0.0001), colpaleyellow,
         {"Description :   Water is Undersaturated with Respect to caco3",
          "General recomendation :  Treatment may be Needed"}},
        {"SL-1", indexid::sl, xgt(0.98) && xlt(1.02), colpalegreen,
         {"Description :   Water Saturated with Respect to caco3",
          "General recomendation : probably No Treatment"}},
        {"SL-2", indexid::sl, xge(1.02), colpaleyellow,
         {"Description :  Water is Oversaturated with Respect to caco3",
          "Note : in a Typical System, a Value of 1.2 to 1.5 can often be",
          "Achieved before Scaling Occurs.if it gose Higher,Scaling is Likely.",
          "General recomendation : Treatment may be Needed "}},
        {"SL-3", indexid::sl, xle(0.98), colpaleyellow,
         {"Description :   Water is Undersaturated with Respect to caco3",
          "Note :Scaling is Unlikely and any Existing Scale is Likely to",
          " Dissolve.",
          "General recomendation : Treatment may be Needed"}},
    };
    // clang-format on
}

} // namespace

const std::vector<interprow>& interptable()
{
    // Built once and constant from then on, so the row pointers and spans handed out by the
    // functions below stay valid between calls.
    static const std::vector<interprow> rows = makerows();
    return rows;
}

std::span<const interprow> interprows(indexid id)
{
    const auto& rows = interptable();
    const auto first = std::find_if(rows.begin(), rows.end(), [id](const interprow& r) { return r.index == id; });
    // The search starts at the first match and stops at the next foreign row; a row of the same
    // index further down would be left out. If no row matches, both iterators are the end and the
    // span is empty.
    const auto last = std::find_if(first, rows.end(), [id](const interprow& r) { return r.index != id; });
    return {first, last};
}

const interprow* decidingrow(indexid id, double x)
{
    // Stays null when no row holds. That is the result for a NaN, as each row has at least one
    // edge, and callers must check for it.
    const interprow* decided = nullptr;
    // The loop does not stop at a match, so the last matching row would win if ranges overlapped.
    // For Langelier -0.5, LI-1 fails on its open edge and LI-2 holds on its closed one, so LI-2
    // decides.
    for (const interprow& r : interprows(id))
        if (r.test.holds(x))
            decided = &r;
    return decided;
}

// Compares whole keys, case included, so "LI-1" does not find LI-10. With duplicate keys the first
// row is returned, and with an unknown key null.
const interprow* findrow(std::string_view key)
{
    for (const interprow& r : interptable())
        if (r.key == key)
            return &r;
    return nullptr;
}

std::string windowtext(const interprow& row)
{
    std::string text;
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
        // The break goes before each line but the first, so the text neither starts nor ends with
        // one: the four lines of PSI-3 get three breaks, and a row without lines gives an empty
        // text.
        if (i > 0)
            text += "\r\n";
        text += row.lines[i];
    }
    return text;
}
