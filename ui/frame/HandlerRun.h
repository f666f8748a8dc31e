#pragma once

#include <functional>

// How a part of a window has a handler run: to its end, the views then
// showing what it did, and an error that stopped it in the error box.
using THandlerRun = std::function<void(const std::function<void()>& handler)>;
