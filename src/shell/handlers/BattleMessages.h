#pragma once
// The messages of a running battle (codes 198, 210..251 and 253): each is applied to
// the battle object inside a guard, so that a fault ends that one message only.
#include <cstdint>
#include <string_view>

// Nothing without a battle. Otherwise the merge flag is raised and the code's case
// runs (codes above 251 have none); a fault in the case keeps what the case applied
// before it, loses the rest of the message and writes one error-log line.
void HandleBattleMessage(uint8_t Code, std::string_view Payload);
