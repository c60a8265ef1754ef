#pragma once
// Windows and operations that a handler reaches before they are built: one line per
// run each, and nothing happens (engine/util/NotBuilt.h).
#include <string>

#include "engine/util/NotBuilt.h"

void LogNotBuilt(const std::string& what);
