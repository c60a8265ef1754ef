#pragma once
// The eight land headquarters: their names, the one the player stands at, who holds
// each, and the five attack time slots the holders book.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::array<std::string_view, 8> HeadquartersNames = {
    "破军城", "贪狼城", "天魁城", "艮山城", "巽风城", "光明顶", "大燕城", "五毒城",
};

// The attack time slots 1..5, as the booking result and the own booking name them.
inline constexpr std::array<std::string_view, 5> AttackSlotTexts = {
    "00:00～01:30", "16:00～17:30", "18:00～19:30", "20:00～21:30", "22:00～23:30",
};

// The name of headquarters 1..8; empty for any other number.
std::string HeadquartersName(int32_t No);
// The headquarters number of a map: maps 9601..9613, map - 9600, less 5 above 5;
// 0 for every other map.
int32_t HeadquartersOfMap(int32_t Map);
// The headquarters the player stands at (by the scene's map), 0 none.
int32_t CurrentHeadquarters();
// The organisation holding headquarters 1..8, 0 none or unknown.
uint16_t HeadquartersHolder(int32_t No);
// The player's organisation holds the headquarters he stands at.
bool IsOwnHeadquarters();
