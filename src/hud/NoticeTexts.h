#pragma once
// The numbered notices: the server names many fixed notices (arena and event times,
// online-time limits for young players, item and weapon effects, sign-up results) by
// number instead of sending their words. Several numbers share a text; a few numbers
// have none.
#include <cstdint>
#include <string>

inline constexpr int kNoticeTextCount = 313;

// The text of notice Index (0..312); the empty text for any other index and for the
// numbers without words, which callers take as nothing to show.
std::string GetNoticeText(uint16_t Index);
