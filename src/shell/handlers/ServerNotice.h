#pragma once
// Server notices (code 93): effects, daily login, top-up results.
#include <string>

void HandleServerNotice(const std::string& payload);
