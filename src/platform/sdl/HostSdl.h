#pragma once
// The real host: an SDL2 window that scales the 800x600 frame, full screen on
// request, focus changes as activation, audio pushed from the main thread.
#include <memory>
#include <string>

#include "platform/Host.h"

// Opens SDL's video (and, when it can, audio) subsystems. Null when no display can
// be opened; the reason is written to whyNot.
std::unique_ptr<IHost> CreateSdlHost(std::string& whyNot);
