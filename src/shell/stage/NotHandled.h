#pragma once
// Server messages whose handlers wait for their subsystems: each code writes one log
// line per run, and the message is dropped.
#include <cstdint>

void LogNotHandled(uint8_t code, const char* handler);
