#pragma once
#include <functional>

// The one way from a Qt event into the window model: runs `call`, and when it throws, shows what
// it threw in a modal message box titled "Tidewell" and returns, so that nothing unwinds through
// Qt and the program goes on. The binder's signal connections, window events, key preview and
// focus reports all come through here.
void intomodel(const std::function<void()>& call);
