#pragma once
// What the three settings dialogs' designs share: the fixed dialog frame and the captions that
// line their ranges up with runs of blanks.

#include <cstddef>
#include <string>

#include "forms.h"

// A fixed dialog frame without minimise and maximise buttons, `width` x `height` twips of client
// area.
inline formdesign dialogdesign(const std::string& caption, double width, double height, bool keypreview = false)
{
    return {.caption = caption,
            .clientwidth = width,
            .clientheight = height,
            .style = formdesign::border::fixeddialog,
            .minbutton = false,
            .maxbutton = false,
            .keypreview = keypreview};
}

// A caption made of a name, a run of blanks and a tail (the ionic-strength range of an equation,
// an equals sign), so the tails line up in one column as they always have.
inline std::string spaced(const std::string& head, int blanks, const std::string& tail)
{
    return head + std::string(static_cast<std::size_t>(blanks), ' ') + tail;
}
