/*
 * Supplies the chooser's lists with their request codes, the board titles and the decoded board
 * message. Lists and titles share RankingNames, SchoolTable and the three extra names, but number
 * them separately: an entry's request code is not the kind that selects its title. The first sect,
 * for instance, is asked for with code 23, while its title belongs to kind 21.
 */
#include <algorithm>

#include "features/boards/BoardRules.h"

#include "engine/tables/SchoolTables.h"

namespace boards {

const std::array<const char*, 20> RankingNames = {
    "十大恶人", "十大善人", "十大首富", "十大名人", "十大高手", "十大逃犯", "十大组织",
    "十大历练", "十大导师", "十大伐木", "十大工匠", "十大织布", "十大裁缝", "十大猎人",
    "十大采矿", "十大打铁", "十大铸剑", "十大农夫", "十大捕鱼", "十大厨师"};

namespace {

constexpr const char* kNoSect = "无 门 派";
constexpr const char* kGoldenMind = "十大金头脑";
constexpr const char* kFamousOfficial = "十大名官";
// The sects shown are the first sixteen of the school table (its index 0 is "no school").
constexpr int kSects = 16;

}  // namespace

std::vector<TChooserEntry> ChooserEntries(int Type) {
  std::vector<TChooserEntry> list;
  switch (Type) {
    case 1:
      // Names 0 to 6 take codes 2 to 8 and name 7 takes 10, so code 9 is not offered.
      for (int k = 0; k <= 7; ++k)
        list.push_back({RankingNames[static_cast<size_t>(k)], static_cast<uint8_t>(k < 7 ? k + 2 : 10)});
      list.push_back({kGoldenMind, 40});
      list.push_back({kFamousOfficial, 41});
      break;
    case 2:
      // Name 9 starts this family at code 12 and name 19 ends it at 22.
      for (int k = 0; k < 11; ++k) list.push_back({RankingNames[static_cast<size_t>(9 + k)], static_cast<uint8_t>(k + 12)});
      break;
    case 3:
      for (int k = 0; k < kSects; ++k)
        list.push_back({SchoolTable[static_cast<size_t>(k + 1)].Name, static_cast<uint8_t>(k + 23)});
      list.push_back({kNoSect, 39});
      break;
    default:
      break;
  }
  return list;
}

const char* ChooserTitle(int Type) {
  switch (Type) {
    case 1: return "观看十大金榜";
    case 2: return "观看十大技能";
    case 3: return "各大门派十大高手";
    default: return "";
  }
}

std::optional<std::string> BoardTitle(uint8_t Kind) {
  if (Kind >= 1 && Kind <= 20) return std::string(RankingNames[Kind - 1]);
  // Kind 21 reads school 1 and kind 36 school 16, passing over index 0.
  if (Kind >= 21 && Kind <= 36) return std::string(SchoolTable[static_cast<size_t>(Kind - 21 + 1)].Name);
  if (Kind == 37) return std::string(kNoSect);
  if (Kind == 39) return std::string(kGoldenMind);
  if (Kind == 40) return std::string(kFamousOfficial);
  return std::nullopt;
}

std::optional<TBoardMessage> ReadBoardMessage(std::string_view Payload) {
  if (Payload.empty()) return std::nullopt;
  TBoardMessage m;
  m.Kind = static_cast<uint8_t>(Payload[0]);
  size_t pos = 1;
  for (TBoardPlace& place : m.Places) {
    if (pos >= Payload.size()) break;
    const size_t claimed = static_cast<uint8_t>(Payload[pos++]);
    // pos is at most the payload's size here, so the subtraction can't wrap: a claim of 20 with 5
    // bytes left takes 5.
    const size_t n = std::min(claimed, Payload.size() - pos);
    place.Name.assign(Payload.substr(pos, n));
    pos += n;
    uint64_t v = 0;
    // Low byte first: 2C 01 and six zero bytes give 300.
    for (size_t b = 0; b < 8 && pos < Payload.size(); ++b, ++pos)
      v |= static_cast<uint64_t>(static_cast<uint8_t>(Payload[pos])) << (8 * b);
    place.Value = static_cast<int64_t>(v);
  }
  return m;
}

}  // namespace boards
