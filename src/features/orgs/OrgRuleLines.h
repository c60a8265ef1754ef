#pragma once
// The display lines of the organisation rules window.
#include <array>
#include <string>
#include <vector>

// Rule n shows as "n." + its text. A line of 50 bytes or more takes two display lines:
// the first ends after byte 49, or after byte 50 when a double-byte character starts at
// byte 49 (so it is not cut in two); the second holds the next 50 bytes at most.
std::vector<std::string> OrgRuleDisplayLines(const std::array<std::string, 15>& Rules);
