#pragma once
// The fixed judgement of every index value: for each index an ordered list of rules, each a range
// of the value with a colour and the written interpretation shown in the interpretation window.
// The ranges of one index cover every finite value exactly once; the rows are nevertheless always
// all tested in table order and the last one that holds decides (decidingrow), which is how the
// results window's buttons, the interpretation window and the report read the table.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms.h"
#include "indexdef.h"
#include "palette.h"

// One side of a range: absent, exclusive (x > low, x < high) or inclusive (x >= low, x <= high).
enum class edge { none, open, closed };

struct interptest {
    edge lowedge = edge::none;
    double low = 0;
    edge highedge = edge::none;
    double high = 0;
    // Compared as doubles; NaN holds nowhere.
    bool holds(double x) const;
};

struct interprow {
    std::string key; // "LI-7"
    indexid index;
    interptest test;
    colour back;
    // The window text's lines: the description line(s), note lines where the row has them and the
    // recommendation line, in the row's own order; blanks, case and typos are the program's texts.
    std::vector<std::string> lines;
};

// The 36 rows, grouped by index in the order LI, RI, PSI, AI, DFI, LR, ME, SL.
const std::vector<interprow>& interptable();

// The rows of one index in table order.
std::span<const interprow> interprows(indexid id);

// The row that decides x: every row of the index tested in table order, the last one that holds.
// Null only when none holds, which for a finite x cannot happen.
const interprow* decidingrow(indexid id, double x);

// The row with this key, or null.
const interprow* findrow(std::string_view key);

// The row's lines joined by CR LF, with none after the last line.
std::string windowtext(const interprow& row);
