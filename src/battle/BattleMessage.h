#pragma once
// The messages of a running battle (codes 198, 210-251 and 253), told apart by the
// code minus 198.
#include <cstdint>
#include <string>

void HandleBattleMessage(uint8_t code, const std::string& payload);
