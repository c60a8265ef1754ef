#pragma once
// War-field contest messages (code 252).
#include <string>

void HandleWarFieldMessage(const std::string& payload);
