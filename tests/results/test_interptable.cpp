/*
 * Checks the table that turns the value of a water index into a verdict: which row a value falls
 * in, and the colour, line layout and text that row carries. The value tests go through
 * decidingrow and the rows' own bounds, using neighbouring doubles to tell whether each band
 * includes its ends. The content tests compare the table, position by position, with expected rows
 * written out here, and look rows up by key through findrow. The last one checks the finished text
 * that windowtext makes from a row's lines. A change to a bound, a blank or the row order
 * therefore has to be made in the expected tables here as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "interptable.h"
#include "resultsfixture.h"

namespace {

// The largest double less than x. No other double lies between the two, so a bound tested at x and
// below(x) is pinned exactly; below(0) is the tiniest negative number and still gives LI-1.
double below(double x)
{
    return std::nextafter(x, -std::numeric_limits<double>::infinity());
}
// The mirror of below, for bands that include their upper end: -4 is LI-6, but above(-4) is
// already LI-5.
double above(double x)
{
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}

// A missing row becomes "none", so a gap in the table shows up as a readable mismatch and not as a
// null dereference.
std::string decided(indexid id, double x)
{
    const interprow* r = decidingrow(id, x);
    return r ? r->key : "none";
}

// A value and the row it must fall in. Which end a band includes differs between indexes. LI bands
// up to -0.5 include their upper end, while from 0 on they include their lower end, so 1 is LI-9.
// The middle band of AI includes both ends, 10 and 12, but that of DFI includes neither: 0.98 is
// DFI-3 and 1.02 is DFI-2.
struct valuecase {
    indexid id;
    double x;
    const char* key;
};

// Every bound of every row, met exactly and from either side, and one value inside every band.
const valuecase valuecases[] = {
    {indexid::li, -1e300, "LI-12"},
    {indexid::li, below(-5), "LI-12"},
    {indexid::li, -5, "LI-12"},
    {indexid::li, above(-5), "LI-6"},
    {indexid::li, -4.5, "LI-6"},
    {indexid::li, below(-4), "LI-6"},
    {indexid::li, -4, "LI-6"},
    {indexid::li, above(-4), "LI-5"},
    {indexid::li, -3.5, "LI-5"},
    {indexid::li, -3, "LI-5"},
    {indexid::li, above(-3), "LI-4"},
    {indexid::li, -2.5, "LI-4"},
    {indexid::li, -2, "LI-4"},
    {indexid::li, above(-2), "LI-3"},
    {indexid::li, -1.5, "LI-3"},
    {indexid::li, -1, "LI-3"},
    {indexid::li, above(-1), "LI-2"},
    {indexid::li, -0.75, "LI-2"},
    {indexid::li, -0.5, "LI-2"},
    {indexid::li, above(-0.5), "LI-1"},
    {indexid::li, -0.25, "LI-1"},
    {indexid::li, below(0), "LI-1"},
    {indexid::li, 0, "LI-7"},
    {indexid::li, -0.0, "LI-7"},
    {indexid::li, 0.25, "LI-7"},
    {indexid::li, below(0.5), "LI-7"},
    {indexid::li, 0.5, "LI-8"},
    {indexid::li, 0.75, "LI-8"},
    {indexid::li, below(1), "LI-8"},
    {indexid::li, 1, "LI-9"},
    {indexid::li, 1.5, "LI-9"},
    {indexid::li, below(2), "LI-9"},
    {indexid::li, 2, "LI-10"},
    {indexid::li, 2.5, "LI-10"},
    {indexid::li, below(3), "LI-10"},
    {indexid::li, 3, "LI-11"},
    {indexid::li, 3.5, "LI-11"},
    {indexid::li, below(4), "LI-11"},
    {indexid::li, 4, "LI-13"},
    {indexid::li, 1e300, "LI-13"},

    {indexid::ri, -1e300, "RI-1"},
    {indexid::ri, below(5.5), "RI-1"},
    {indexid::ri, 5.5, "RI-2"},
    {indexid::ri, below(6.2), "RI-2"},
    {indexid::ri, 6.2, "RI-3"},
    {indexid::ri, 6.5, "RI-3"},
    {indexid::ri, below(6.8), "RI-3"},
    {indexid::ri, 6.8, "RI-4"},
    {indexid::ri, below(8.5), "RI-4"},
    {indexid::ri, 8.5, "RI-5"},
    {indexid::ri, 1e300, "RI-5"},

    {indexid::psi, 0, "PSI-1"},
    {indexid::psi, below(5.9), "PSI-1"},
    {indexid::psi, 5.9, "PSI-2"},
    {indexid::psi, 6.0, "PSI-2"},
    {indexid::psi, below(6.1), "PSI-2"},
    {indexid::psi, 6.1, "PSI-3"},
    {indexid::psi, above(6.1), "PSI-3"},

    {indexid::ai, 0, "AI-1"},
    {indexid::ai, below(10), "AI-1"},
    {indexid::ai, 10, "AI-2"},
    {indexid::ai, 11, "AI-2"},
    {indexid::ai, 12, "AI-2"},
    {indexid::ai, above(12), "AI-3"},

    {indexid::dfi, 0, "DFI-3"},
    {indexid::dfi, 0.98, "DFI-3"},
    {indexid::dfi, above(0.98), "DFI-1"},
    {indexid::dfi, 1, "DFI-1"},
    {indexid::dfi, below(1.02), "DFI-1"},
    {indexid::dfi, 1.02, "DFI-2"},
    {indexid::dfi, 5, "DFI-2"},

    {indexid::lr, 0, "LR-1"},
    {indexid::lr, below(0.8), "LR-1"},
    {indexid::lr, 0.8, "LR-2"},
    {indexid::lr, 1, "LR-2"},
    {indexid::lr, below(1.2), "LR-2"},
    {indexid::lr, 1.2, "LR-3"},
    {indexid::lr, 3, "LR-3"},

    {indexid::me, -1, "ME-3"},
    {indexid::me, below(-0.0001), "ME-3"},
    {indexid::me, -0.0001, "ME-2"},
    {indexid::me, 0, "ME-2"},
    {indexid::me, 0.0001, "ME-2"},
    {indexid::me, above(0.0001), "ME-1"},
    {indexid::me, 1, "ME-1"},

    {indexid::sl, 0, "SL-3"},
    {indexid::sl, 0.98, "SL-3"},
    {indexid::sl, above(0.98), "SL-1"},
    {indexid::sl, 1, "SL-1"},
    {indexid::sl, below(1.02), "SL-1"},
    {indexid::sl, 1.02, "SL-2"},
    {indexid::sl, 1.5, "SL-2"},
};

} // namespace

TEST(InterpTableTest, EveryBoundAndBandDecidesItsRow)
{
    // The long scientific format in the message is needed to tell a bound from its neighbour,
    // which would look the same at the default precision.
    for (const valuecase& c : valuecases)
        EXPECT_EQ(decided(c.id, c.x), c.key)
            << indexdefof(c.id).key << " at " << std::scientific << std::setprecision(17) << c.x;
}

// Counts the rows that hold a value instead of asking for the deciding one, so a gap shows as 0
// and an overlap as 2. An overlap could go unnoticed if only the chosen row were checked.
TEST(InterpTableTest, EveryValueMeetsExactlyOneRowOfItsIndex)
{
    // Huge values try the outer bands, and the tiny ones and both zeros try the bounds at and
    // around 0. The loop below adds -20 to 20; for instance, i = 59000 gives the same double as
    // the literal 5.9, since the division rounds only once.
    std::vector<double> xs = {-1e300, -1e-300, 0.0, -0.0, 1e-300, 1e300, std::numeric_limits<double>::denorm_min()};
    // Steps of 1/10000 hit every bound of the table exactly (each is the double nearest to a
    // multiple of 0.0001), and the neighbours of each bound are added below.
    for (int i = -200000; i <= 200000; ++i)
        xs.push_back(i / 10000.0);
    // The bounds of all indexes go into one list, so each index is also tried at the bounds of the
    // others.
    for (const interprow& r : interptable()) {
        for (double b : {r.test.low, r.test.high})
            xs.insert(xs.end(), {below(b), b, above(b)});
    }
    for (const indexdef& d : indexdefs()) {
        for (double x : xs) {
            int n = 0;
            // holds counts as 0 or 1 for each row.
            for (const interprow& r : interprows(d.id))
                n += r.test.holds(x);
            // Fatal, so the first bad value ends the test; otherwise one misplaced bound could
            // report thousands of values.
            ASSERT_EQ(n, 1) << d.key << " at " << std::setprecision(17) << x;
        }
    }
}

// Ordered comparisons with a NaN are false, so it belongs to no band. Callers of decidingrow must
// therefore be ready for a null row.
TEST(InterpTableTest, NotANumberMeetsNoRow)
{
    for (const indexdef& d : indexdefs())
        EXPECT_EQ(decidingrow(d.id, std::nan("")), nullptr) << d.key;
}

namespace {

// Blanks after a line's label, the label included in `line`.
int blanksafter(const std::string& line, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test. The -1 can never equal an expected count, so a line with another label fails.
    if (line.rfind(prefix, 0) != 0)
        return -1;
    // With nothing but blanks after the label the search gives npos, and the rest of the line is
    // counted. For "Description :   Near Balanced" the label is 13 long and the first other
    // character is at 16, giving 3.
    const auto rest = line.find_first_not_of(' ', prefix.size());
    return static_cast<int>((rest == std::string::npos ? line.size() : rest) - prefix.size());
}

// What a table row must look like apart from its words. The description is taken to be on the
// first line, so only the recommendation needs a position.
struct rowfacts {
    const char* key;
    colour back;
    int descblanks, recblanks; // blanks after "Description :" and "General recomendation :"
    int lines;
    // Counted from 0. It is 2 for the LR rows, whose description takes two lines, and 3 for SL-2
    // and SL-3, where other lines come first. PSI-3 has four lines but keeps 1, because its note
    // follows the recommendation.
    int recline; // position of the recommendation among the lines
};

// In table order, since the rows are compared by position. The blanks vary from row to row and
// have to be kept: the texts of LI-6 and LI-12 differ only in having 2 and 3 blanks against 3 and
// 2.
const rowfacts allrows[] = {
    {"LI-1", colgreen, 3, 2, 2, 1},      {"LI-2", colyellow, 3, 2, 2, 1},      {"LI-3", collightorange, 3, 1, 2, 1},
    {"LI-4", colorange, 3, 1, 2, 1},     {"LI-5", colred, 3, 2, 2, 1},         {"LI-6", colred, 2, 3, 2, 1},
    {"LI-7", colgreen, 3, 2, 2, 1},      {"LI-8", colyellow, 2, 2, 2, 1},      {"LI-9", collightorange, 4, 2, 2, 1},
    {"LI-10", colorange, 3, 2, 2, 1},    {"LI-11", colred, 3, 2, 2, 1},        {"LI-12", colred, 3, 2, 2, 1},
    {"LI-13", colred, 3, 2, 2, 1},       {"RI-1", colred, 3, 2, 2, 1},         {"RI-2", collightred, 3, 2, 2, 1},
    {"RI-3", colgreen, 3, 2, 2, 1},      {"RI-4", collightred, 3, 2, 2, 1},    {"RI-5", colred, 3, 3, 2, 1},
    {"PSI-1", colred, 3, 2, 2, 1},       {"PSI-2", collightred, 2, 2, 2, 1},   {"PSI-3", colgreen, 3, 2, 4, 1},
    {"AI-1", colred, 2, 2, 2, 1},        {"AI-2", collightorange, 3, 2, 2, 1}, {"AI-3", collightgreen, 3, 2, 2, 1},
    {"DFI-1", colpalegreen, 3, 1, 2, 1}, {"DFI-2", colpaleyellow, 2, 1, 2, 1}, {"DFI-3", colpaleyellow, 3, 1, 2, 1},
    {"LR-1", colred, 3, 2, 3, 2},        {"LR-2", collightred, 2, 2, 3, 2},    {"LR-3", colred, 3, 3, 3, 2},
    {"ME-1", colpaleyellow, 2, 2, 2, 1}, {"ME-2", colpalegreen, 2, 2, 2, 1},   {"ME-3", colpaleyellow, 3, 2, 2, 1},
    {"SL-1", colpalegreen, 3, 1, 2, 1},  {"SL-2", colpaleyellow, 2, 1, 4, 3},  {"SL-3", colpaleyellow, 3, 1, 4, 3},
};

} // namespace

// The row table names its colours; their values are the verdict colours the user sees.
TEST(InterpTableTest, VerdictColoursHaveTheirValues)
{
    // The expected rows above use the same colour names as the table, so a changed constant would
    // pass there; only the literal numbers here catch it. Red is the low byte: 0x000080FF is full
    // red with half green, an orange.
    const std::pair<colour, colour> colours[] = {
        {colred, 0x000000FF},        {colgreen, 0x0000FF00},       {colyellow, 0x0000FFFF},
        {colorange, 0x000080FF},     {collightorange, 0x0080C0FF}, {collightred, 0x008080FF},
        {collightgreen, 0x0080FF80}, {colpalegreen, 0x00C0FFC0},   {colpaleyellow, 0x00C0FFFF},
    };
    for (const auto& [named, value] : colours)
        EXPECT_EQ(named, value);
    EXPECT_EQ(findrow("RI-2")->back, 0x008080FFu);
    EXPECT_EQ(findrow("AI-3")->back, 0x0080FF80u);
}

TEST(InterpTableTest, RowsCarryTheirColourBlanksAndLinesInTableOrder)
{
    const auto& rows = interptable();
    // Fatal, because the loop indexes allrows by the size of the table.
    ASSERT_EQ(rows.size(), std::size(allrows));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const interprow& r = rows[i];
        const rowfacts& f = allrows[i];
        SCOPED_TRACE(f.key);
        EXPECT_EQ(r.key, f.key);
        // The part of the key before the dash must be the key of the row's index, so "LI-10" has
        // to belong to the index with key "LI".
        EXPECT_EQ(r.key.substr(0, r.key.find('-')), indexdefof(r.index).key);
        EXPECT_EQ(r.back, f.back);
        // Fatal, because recline is used as an index into the lines just below.
        ASSERT_EQ(static_cast<int>(r.lines.size()), f.lines);
        EXPECT_EQ(blanksafter(r.lines.front(), "Description :"), f.descblanks);
        EXPECT_EQ(blanksafter(r.lines[static_cast<std::size_t>(f.recline)], "General recomendation :"), f.recblanks);
        // Compares addresses: findrow must return the table's own row and not a copy of it.
        EXPECT_EQ(findrow(f.key), &r);
    }
    // An unknown key gives null; LI-13 is the last LI row.
    EXPECT_EQ(findrow("LI-14"), nullptr);
}

TEST(InterpTableTest, RowsOfAnIndexAreItsOwnInTableOrder)
{
    // The order is that of the table and not of the values: LI-12 covers the lowest values yet
    // comes near the end, and LI-10 follows LI-9, which sorting the keys as text would not give.
    const std::pair<indexid, std::vector<std::string>> expected[] = {
        {indexid::li,
         {"LI-1", "LI-2", "LI-3", "LI-4", "LI-5", "LI-6", "LI-7", "LI-8", "LI-9", "LI-10", "LI-11", "LI-12", "LI-13"}},
        {indexid::ri, {"RI-1", "RI-2", "RI-3", "RI-4", "RI-5"}},
        {indexid::psi, {"PSI-1", "PSI-2", "PSI-3"}},
        {indexid::ai, {"AI-1", "AI-2", "AI-3"}},
        {indexid::dfi, {"DFI-1", "DFI-2", "DFI-3"}},
        {indexid::lr, {"LR-1", "LR-2", "LR-3"}},
        {indexid::me, {"ME-1", "ME-2", "ME-3"}},
        {indexid::sl, {"SL-1", "SL-2", "SL-3"}},
    };
    for (const auto& [id, keys] : expected) {
        std::vector<std::string> got;
        for (const interprow& r : interprows(id))
            got.push_back(r.key);
        // Comparing whole lists catches a missing row, a row of another index and a changed order
        // alike.
        EXPECT_EQ(got, keys);
    }
}

TEST(InterpTableTest, WindowTextsAreTheRowsLinesJoinedByCrLf)
{
    // Compared character for character, including the blank that ends LI-2 and the one that starts
    // the third line of SL-3. CR LF stands between lines only, with none after the last.
    const std::pair<const char*, const char*> texts[] = {
        {"LI-7", "Description :   Near Balanced\r\nGeneral recomendation :  No Treatment"},
        {"LI-6", "Description :  Severe Corrosion\r\nGeneral recomendation :   Treatment Recommended"},
        {"LI-12", "Description :   Severe Corrosion\r\nGeneral recomendation :  Treatment Recommended"},
        {"LI-2", "Description :   None- Mild Corrosion\r\nGeneral recomendation :  Probably No Treatment "},
        {"ME-2", "Description :  Water is Saturated with Respect to caco3 \r\nGeneral recomendation :  N0 Treatment"},
        {"PSI-3", "Description :   Corrosion may occur\r\nGeneral recomendation :  No Treatment\r\n"
                  "Note : Without The use of scale control Treatment\r\na colling tower operate scale free"},
        {"LR-1", "Description :   Chlorides and sulfates do not influence the \r\n"
                 "natural formation of the protective film\r\nGeneral recomendation :  Treatment Recommended"},
        {"LR-3", "Description :   As the value of the index grows ,an increasingly \r\n"
                 "higher rate of localized corrosion is observed.\r\nGeneral recomendation :   Treatment Rcommended"},
        {"SL-3", "Description :   Water is Undersaturated with Respect to caco3\r\n"
                 "Note :Scaling is Unlikely and any Existing Scale is Likely to\r\n Dissolve.\r\n"
                 "General recomendation : Treatment may be Needed"},
    };
    for (const auto& [key, text] : texts) {
        const interprow* r = findrow(key);
        // Fatal, since the row is dereferenced next.
        ASSERT_NE(r, nullptr) << key;
        EXPECT_EQ(windowtext(*r), text) << key;
    }
}
