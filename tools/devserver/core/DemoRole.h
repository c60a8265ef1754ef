#pragma once
// The values of the demo character's enter-world record that the core writes and the
// families read back: the money it comes with, the kite it wears, the workshop's swords
// in its bag and the attribute code of its essence.
#include <cstdint>

// The own money of the enter-world record, unless the scenario gives the character its own.
inline constexpr uint32_t kDevEntryMoney = 1000;
// The money of the strong box's account.
inline constexpr uint32_t kStrongBoxAccountMoney = 3'500'000;
// The festival host's guest carries money for the zodiac guess and the ticket
// (features/chance/Festival.cpp).
inline constexpr uint32_t kFestivalMoney = 30'000;
// The kite the demo character wears (slot 3).
inline constexpr uint16_t kDemoKite = 45307;
// The value of the first of the two ancient swords in the demo bag, which the
// headquarters workshop registers.
inline constexpr int kWorkshopSwordValue = 501;
// The attribute code of the essence (the panel's value 22).
inline constexpr uint8_t kEssenceAttribute = 22;
