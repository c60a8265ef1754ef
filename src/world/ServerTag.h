#pragma once
// The server tag that cross-server play shows before a player's name, and the battle
// names that carry it while the connection plays on the server it was transferred to.
#include <cstddef>
#include <string>
#include <string_view>

// A character's server tag as it is shown before a name: its first 5 bytes while either
// of the first two region flags (TEditions A, B) is set, which the main form does at
// start-up, else its first 6; a shorter tag whole. Every tagged name cuts through it.
std::string CutServerTag(std::string_view Tag);

// True while names carry their server tag: the connection plays over its second socket.
bool ServerTagsShown();

// A player's name in battle: the name cut to Limit bytes; while server tags are shown,
// the cut tag, a blank and the name, the whole cut to Limit bytes.
std::string BattleName(std::string_view Tag, std::string_view Name, size_t Limit = 20);
