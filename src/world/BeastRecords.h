#pragma once
// The holy beasts of the headquarters altars. Eight altar models carry one each; the
// server's messages set a beast's state (the colour of its name label), its level
// (the label's place) and the figure code its picture draws with. Kept for the game's
// whole run, as the stage keeps its other records.
#include <array>
#include <cstdint>

struct TBeastRecord {
  uint8_t State = 0;
  uint8_t Level = 0;
  int32_t Figure = 0;
  // The beast's experience (its feed value), which the headquarters' beast window shows.
  int32_t Experience = 0;
};

// The altar models in beast order, the beasts' names and the figure pictures that
// stand for them in the headquarters model packs.
inline constexpr std::array<uint16_t, 8> kBeastModels = {93, 94, 95, 96, 97, 160, 161, 162};
inline constexpr std::array<const char*, 8> kBeastNames = {"玄武", "朱雀", "白虎", "青龙", "麒麟", "圣鼎", "战狼", "灵蛇"};
inline constexpr std::array<uint16_t, 8> kBeastPictures = {1001, 1003, 1004, 1002, 1005, 1006, 1007, 1008};

// The beast of an altar model, or of a figure picture; -1 for none.
inline int32_t BeastOfModel(int32_t Model) {
  for (size_t i = 0; i < kBeastModels.size(); ++i)
    if (kBeastModels[i] == Model) return static_cast<int32_t>(i);
  return -1;
}
inline int32_t BeastOfPicture(int32_t Picture) {
  for (size_t i = 0; i < kBeastPictures.size(); ++i)
    if (kBeastPictures[i] == Picture) return static_cast<int32_t>(i);
  return -1;
}

inline std::array<TBeastRecord, 8> wb_BeastRecords{};

// The record of land headquarters 1..8, null for any other number. The server numbers
// the beasts by headquarters, 玄武, 朱雀, 白虎, 麒麟, 青龙, then the three beasts of the
// named grounds, which is not the altar models' order (麒麟 is model 97, 青龙 96).
inline TBeastRecord* BeastRecordOfHeadquarters(int32_t No) {
  static constexpr std::array<uint16_t, 8> kModelByHeadquarters = {93, 94, 95, 97, 96, 160, 161, 162};
  if (No < 1 || No > 8) return nullptr;
  const int32_t beast = BeastOfModel(kModelByHeadquarters[static_cast<size_t>(No - 1)]);
  return beast < 0 ? nullptr : &wb_BeastRecords[static_cast<size_t>(beast)];
}
