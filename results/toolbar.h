#pragma once
// The main window's toolbar commands.

#include <string>

class tidewell;

// The click of a toolbar button, by the button's key, compared exactly in the order "New",
// "Graph", "Sample", "Save", "Print"; any other key (a separator has none) does nothing. The
// handler checks nothing: whatever enabled button is clicked, its command runs.
// New is File > New; Sample is File > Properties. A failure inside either is dropped without a
// message and leaves what was done before it in effect.
void tbToolBar_ButtonClick(tidewell& app, const std::string& key);
