#pragma once
// Server messages whose handlers wait for their subsystems: each code writes one log
// line per run, and the message is dropped. Windows and operations that a handler
// reaches before they are built write one line per run each, and nothing happens.
#include <cstdint>
#include <string>

void LogNotHandled(uint8_t code, const char* handler);
void LogNotBuilt(const std::string& what);
