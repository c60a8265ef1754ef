#pragma once
// The stock texts the lantern and flower windows offer in their pop-up lists: the
// lantern subjects, the lantern wishes and the love lines sent with flowers. Fixed
// tables in a fixed order; a pick is known by its row.
#include <array>
#include <string_view>

namespace lantern_texts {
inline constexpr size_t kSubjectCount = 26;
inline constexpr size_t kWishCount = 102;
inline constexpr size_t kLoveLineCount = 53;

extern const std::array<std::string_view, kSubjectCount> kSubjects;
extern const std::array<std::string_view, kWishCount> kWishes;
extern const std::array<std::string_view, kLoveLineCount> kLoveLines;
}  // namespace lantern_texts
