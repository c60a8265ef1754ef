#pragma once
// The display lines of the organisation windows: the rules and the rank titles.
#include <array>
#include <string>
#include <vector>

// Rule n shows as "n." + its text. A line of 50 bytes or more takes two display lines:
// the first ends after byte 49, or after byte 50 when a double-byte character starts at
// byte 49 (so it is not cut in two); the second holds the next 50 bytes at most.
std::vector<std::string> OrgRuleDisplayLines(const std::array<std::string, 15>& Rules);

// Title lines ("第" + rank + "位阶" + ...) ordered by the first digit of the rank only,
// so ranks 3, 12, 1 end as 12, 1, 3; lines of equal key keep an exchange sort's order.
void SortRankTitleLines(std::vector<std::string>& Lines);
