#pragma once
// The rules of the mercenary window, its house purchase page and the prison list that
// need no window: the hire catalogue, the action modes and how their texts wrap, the
// house styles and which plots carry them, a prisoner's release time and the jail of
// a sect town.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace mercenary_rules {

constexpr int kCatalogueSize = 10, kModeCount = 8;
constexpr int kFirstStyle = 1, kLastStyle = 20;

// One hire offer (catalogue number = its row + 1).
struct TCatalogueEntry {
  const char* Name;  // at most 10 bytes
  int32_t Kind;
  int32_t Price;
  uint16_t Level;
  int32_t Exp, Qi;  // qi starts full: maximum qi = qi
  int32_t Sprite, BaseY;
};
const TCatalogueEntry& CatalogueEntry(int Number);  // 1..10; others give the first
// The catalogue number of a kind, 0 for a kind the catalogue lacks.
int CatalogueNumberOfKind(int32_t Kind);
// The kind's one-line description (at most 39 bytes); an unknown kind has the first.
std::string KindDescription(int32_t Kind);
// The kind's figure and where it stands: 0 and 300 for an unknown kind.
int32_t KindSprite(int32_t Kind);
int32_t KindBaseY(int32_t Kind);

// Action mode m (0..7): its name, and the name with its description in brackets as
// page 0 shows it. Other values give empty texts.
std::string ModeName(int Mode);
std::string ModeText(int Mode);

// Cuts Text into pieces of at most MaxBytes bytes, never between the two bytes of a
// double-byte character.
std::vector<std::string> WrapBytes(const std::string& Text, size_t MaxBytes);

// ---- House purchase ----
struct THouseStyle {
  const char* Name;
  uint8_t Floors;
  int32_t DownPayment, TotalPrice, Tax;
  const char* Description;
};
// Style 1..20; any other value gives style 1.
const THouseStyle& HouseStyle(int Style);
// The group (1 A .. 4 D) of the plot with table index 1..384; 0 for a plot in no group.
int PlotGroupOfIndex(int32_t TableIndex);
// The group a style needs (1..4), 0 outside 1..20.
int GroupOfStyle(int Style);
// The styles a group allows; {0, 0} for no group.
struct TStyleRange {
  int First = 0, Last = 0;
};
TStyleRange StylesOfGroup(int Group);
// The style's 170 by 113 picture in the sheet of house pictures.
TRect StylePicture(int Style);

// ---- The prison ----
// A release time in game quarters as " 1月 1日子时0刻" (month and day padded to two).
std::string ReleaseTimeText(uint32_t Quarters);
// The jail map of the sect town whose warden carries Sect: -1 a sect without a jail,
// 0 a code that names no sect town.
int32_t JailMapOfSect(int32_t Sect);

}  // namespace mercenary_rules
