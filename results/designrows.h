#pragma once
// Row builders for the control tables of the results windows, so that each control reads as one
// line: container, caption, geometry (twips, relative to the container), design state. The name
// comes from the control's declaration (TW_CONTROL), or from `namedrow` where rows are computed.

#include <string>
#include <utility>

#include "designfonts.h"
#include "forms.h"
#include "palette.h"

// A frame whose caption is bold MS Sans Serif in navy (colnavy).
inline design framerow(std::string caption, double left, double top, double width, double height, bool enabled)
{
    return {.kind = ctlkind::frame,
            .caption = std::move(caption),
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .fore = colnavy,
            .enabled = enabled,
            .font = sansserifbold};
}

inline design labelrow(std::string container, std::string caption, double left, double top, double width, double height,
                       bool enabled)
{
    return {.kind = ctlkind::label,
            .container = std::move(container),
            .caption = std::move(caption),
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .enabled = enabled};
}

// An empty, editable value box.
inline design boxrow(std::string container, double left, double top, double width, double height, int tab, bool enabled)
{
    return {.kind = ctlkind::textbox,
            .container = std::move(container),
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tab = tab,
            .enabled = enabled};
}

// A computed row with its control's name.
inline design namedrow(std::string name, design d)
{
    d.name = std::move(name);
    return d;
}
