#pragma once
// The eight zones the organisations bid for, in zone order (zone n is entry n - 1).
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 8> ZoneNames = {
    "青龙城", "白虎城", "朱雀城", "玄武城", "麒麟城", "凤凰城", "苍狼城", "金鹰城",
};
