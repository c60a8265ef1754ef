#pragma once
// What the own role reads of the per-character settings: the stored item-bar pages
// (50 pages of eight slots) and the number of the page on show. The settings belong
// to the client shell, which installs the link at start-up; without one (before the
// settings exist, in tests that do not install it) there are no stored pages.
#include <array>
#include <cstdint>
#include <functional>

// One item-bar slot, as the role's own bar and the stored pages hold it (10 bytes).
struct TRoleItemBarSlot {
  uint16_t Item = 0;    // 0 empty
  uint16_t Value = 0;
  uint8_t Wear = 0;     // uses left of a consumable
  uint8_t Set = 0;      // 1 once the slot has been filled
  uint16_t BagPos = 0;  // the reserved bag entry the slot stands for
  uint8_t Bound = 0;    // tied to the entry at BagPos
  uint8_t Page = 0;     // 1..50, the page it was filled on
};

inline constexpr int kItemBarPages = 50;
using TItemBarPage = std::array<TRoleItemBarSlot, 8>;
using TItemBarPages = std::array<TItemBarPage, kItemBarPages>;  // page 1 at index 0

struct TRoleSettingsLink {
  std::function<TItemBarPages*()> ItemBarPages;
  std::function<int()> ShownItemBarPage;  // 1..50
};

// Installs the link; returns the previous one.
TRoleSettingsLink SetRoleSettingsLink(TRoleSettingsLink link);
// The stored pages, or null; the page on show, 0 without settings.
TItemBarPages* RoleItemBarPages();
int RoleShownItemBarPage();
