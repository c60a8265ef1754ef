#pragma once
// The command tag pages as the per-character settings keep them: nine pages of eight
// command codes (-1 empty) and the number of the page on show. The settings belong to
// the client shell, which answers the session's question; outside the world there are
// no pages (the tag row keeps what its buttons hold).
#include <array>
#include <cstdint>

inline constexpr int kTagPages = 9, kTagsPerPage = 8;
using TTagCodes = std::array<std::array<int16_t, kTagsPerPage>, kTagPages>;  // page 1 at index 0

// The stored codes and the page on show, or null without settings.
TTagCodes* StoredTagCodes();
uint16_t* StoredTagPage();
