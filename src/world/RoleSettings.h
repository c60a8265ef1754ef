#pragma once
// What the game world reads of the per-character settings: the stored item-bar pages
// (50 pages of eight slots), the number of the page on show, the option bytes and the
// friend list. The settings belong to the client shell, which answers the session's
// events that ask for them (world/session/HookEvents.h); without an answer (outside the
// world, or in tests that do not answer them) there are no stored pages, every option is
// off and there are no friends.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// Option bytes the map view reads (0 off).
inline constexpr int kOptionShowNames = 64;    // name labels over the figures
inline constexpr int kOptionRelicsOnTop = 65;  // relics drawn above everything else
inline constexpr int kOptionShowLights = 72;   // the sky lanterns' bases and texts
// Pet trade offers are taken only while this switch is on.
inline constexpr int kOptionPetTrade = 74;
// The view moves with margins and the edge push instead of keeping the own character
// in the centre.
inline constexpr int kOptionViewScroll = 89;

// The stored pages, or null; the page on show, 0 without settings.
TItemBarPages* RoleItemBarPages();
int RoleShownItemBarPage();
// Option byte Index of the settings; 0 without settings.
uint8_t RoleOption(int Index);
// The names of the friend list; none without settings.
std::vector<std::string> RoleFriendNames();

// Makes another stored page (1..50) the page on show: the item bar's page walks set it.
// Without settings nothing changes.
void SetRoleShownItemBarPage(int Page);
