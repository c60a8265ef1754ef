// The inlay smith's customer: a suit stone at level 2 of 3 on the bag's fourth page with
// the strengthening stones of levels 0 to 2 and 3 to 6, the self-study token and the
// charm that spares the study's basic-art and experience rules, the weapon and armour
// inlay's piece, the basic sword at 100 and three arts to study offline (besides the
// partner art, which the study never lists). The inlay requests are logged; a stone
// strengthening succeeds one level up, to at most the stone's level 3 (169/210); a
// weapon and armour inlay takes the piece and the stone (11), says that the piece's
// second hole now holds the stone (its equipment-stone record, 169/209) and gives the
// piece back (190/50). The offline self-study is logged.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/crafting/Crafting.h"
#include "fixtures/demo/crafting/CraftingDemo.h"
#include "fixtures/RoleBlockWriter.h"

namespace {

constexpr uint8_t kContestCode = 169, kInlayResultSub = 210, kEquipStonesSub = 209;
constexpr uint8_t kItemGoneCode = 11, kFeatureCode = 190, kInlayDoneSub = 50;
constexpr uint16_t kSuitStoneTop = 3;
// The equipment-stone record: 47 bytes, the key at 0, the hole count at 5 and a byte
// per hole at 10, 14 and 18 (0 while it holds no stone).
constexpr size_t kStoneRecordSize = 47, kHoleCountAt = 5, kHoleAt[] = {10, 14, 18};

std::string ItemBytes(uint16_t item, uint16_t value, uint8_t tag) {
  return WordToBytes(item) + WordToBytes(value) + std::string(1, static_cast<char>(tag));
}

uint16_t U16At(const std::string& m, size_t at) {
  return at + 1 < m.size() ? static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8)
                           : uint16_t{0};
}

}  // namespace

void TDevCrafting::SetInlayRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.Inlay) return;
  spec.Bag.insert(spec.Bag.end(), {{fixtures::DemoInlaySuitStone, 2, 1},
                                   {fixtures::DemoInlayStoneLow, 0, 1},
                                   {fixtures::DemoInlayStoneMid, 0, 1},
                                   {fixtures::DemoStudyToken, 0, 1},
                                   {fixtures::DemoStudyCharm, 0, 1},
                                   {fixtures::DemoInlayPiece, fixtures::DemoInlayPieceValue, 1}});
  spec.Arts.insert(spec.Arts.end(), {{1201, 60}, {1022, 30}, {2501, 10}, {2101, 40}});
  // The sword art rests on the basic sword.
  spec.BasicLevels[2] = std::max<uint16_t>(spec.BasicLevels[2], 100);
}

bool TDevCrafting::OnInlayRequest(const std::string& m) {
  if (m.size() < 9) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub != 0x34 && sub != 0x35 && sub != 0x37 && sub != 0x38) return false;
  const uint16_t equipment = U16At(m, 2), value = U16At(m, 4), material = U16At(m, 7);
  Log("   the inlay request " + std::to_string(sub - 0x30) + ": item " + std::to_string(equipment) + " at " +
      std::to_string(value) + " with " + std::to_string(material));
  if (sub == 0x38) {
    const uint16_t level = std::min<uint16_t>(static_cast<uint16_t>(value + 1), kSuitStoneTop);
    Send(kContestCode, std::string{static_cast<char>(kInlayResultSub), 1, static_cast<char>(level)});
    Log("   the stone strengthening succeeds: level " + std::to_string(level));
  }
  if (sub == 0x37 && m.size() >= 12 && equipment == fixtures::DemoInlayPiece) {
    const auto tag = static_cast<uint8_t>(m[6]), stoneTag = static_cast<uint8_t>(m[11]);
    const uint16_t stoneValue = U16At(m, 9);
    Send(kItemGoneCode, ItemBytes(equipment, value, tag) + std::string(1, 1));
    Send(kItemGoneCode, ItemBytes(material, stoneValue, stoneTag) + std::string(1, 1));
    // Two holes: the first held a stone already, the second takes this one.
    std::string record(kStoneRecordSize, '\0');
    record.replace(0, 2, WordToBytes(value));
    record[kHoleCountAt] = 2;
    record[kHoleAt[0]] = 1;
    record[kHoleAt[1]] = 1;
    Send(kContestCode, std::string(1, static_cast<char>(kEquipStonesSub)) + record);
    Send(kFeatureCode, std::string(1, static_cast<char>(kInlayDoneSub)) + ItemBytes(equipment, value, tag));
    Log("   the weapon and armour inlay succeeds: the second hole holds item " + std::to_string(material));
  }
  return true;
}

bool TDevCrafting::OnSelfStudyRequest(const std::string& m) {
  if (m.size() < 4 || static_cast<uint8_t>(m[1]) != 0xA8) return false;
  Log("   the offline self-study: art " + std::to_string(U16At(m, 2)));
  return true;
}
