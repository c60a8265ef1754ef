// The treasure boxes: the box keeper's poke board (an event check) opens the demo board
// with three cells poked (50/101); each poke (31 46) is seen on the board (102) and
// answered (103): a first prize on the board's diagonal, a consolation prize on odd
// columns, else thanks. Leaving the board (31 47) is logged. The box ranking (an event
// check) sends five players (120). The box player's box picture ends with 31 99, which
// deals a key box (115); its buttons A, B and the draw again (31 A3, 9A, 9B) are drawn
// (116), a raise (31 9D) is confirmed (119), and the finish (31 9C) logged. The
// classic chest's box pictures end with 31 7F or 31 83, which deal a box slot (112);
// its spin and spin again (31 80, 81) are drawn (113) and its leave (31 82) logged.
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/mall/Boxes.h"
#include "fixtures/BoxMessageWriter.h"
#include "fixtures/demo/mall/MallDemo.h"
#include "fixtures/RoleBlockWriter.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kBoxActivity = 50;
constexpr uint8_t kPokeFirstCount = 55, kPokeSecondCount = 5;

std::vector<fixtures::TBoxRecord> DemoBoxRecords() {
  std::vector<fixtures::TBoxRecord> out;
  for (int k = 0; k < 18; ++k) out.push_back({1, fixtures::DemoBoxPrizes[k % 6], static_cast<uint8_t>(1 + k / 6 % 2)});
  return out;
}

std::vector<fixtures::TBoxRecord> DemoBoxSlotRecords(int32_t Count = fixtures::DemoBoxSlotRecords) {
  std::vector<fixtures::TBoxRecord> out;
  for (int k = 0; k < Count; ++k) {
    const fixtures::TDemoBoxSlotRecord r = fixtures::DemoBoxSlotRecord(k);
    out.push_back({r.Tag, r.Item, r.Count});
  }
  return out;
}

}  // namespace

void TDevTreasureBoxes::SetTreasureBoxRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.TreasureBoxes) return;
  spec.Bag.insert(spec.Bag.end(), {{fixtures::kDemoKeyBox, 0, 1},
                                   {fixtures::kDemoKeyBox, 0, 1},
                                   {fixtures::kDemoSilverKey, 0, 1},
                                   {fixtures::kDemoSilverKey, 0, 1},
                                   {fixtures::kDemoGoldKey, 0, 1},
                                   {fixtures::kDemoClassicGoldKey, 0, 1}});
}

bool TDevTreasureBoxes::OnTreasureBoxEvent(int event) {
  if (event == fixtures::DemoPokeBoardEvent) {
    FPokesLeft = kPokeFirstCount;
    Send(kBoxActivity, fixtures::PokeBoardMessage(fixtures::DemoPokeBoard, fixtures::DemoPokeGame,
                                                   fixtures::PokeCells({{1, 1}, {4, 7}, {10, 10}})));
    Log("   the poke board opens with three cells poked");
    return true;
  }
  if (event == fixtures::DemoBoxRankingEvent) {
    std::vector<fixtures::TBoxRankRow> rows;
    const std::pair<int32_t, const char*> players[] = {
        {120, "慕容云"}, {86, "白灵芝"}, {40, "石中玉"}, {12, "展红绫"}, {3, "李逍遥"}};
    for (const auto& [boxes, name] : players) rows.push_back({boxes, Utf8ToGbk(name), Utf8ToGbk("本地演示服")});
    Send(kBoxActivity, fixtures::BoxRankingMessage(3, rows));
    Log("   the box ranking: five players");
    return true;
  }
  return false;
}

bool TDevTreasureBoxes::OnTreasureBoxRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::vector<fixtures::TBoxRecord> box = DemoBoxRecords();
  switch (sub) {
    case 0x46: {
      if (m.size() < 10) return true;
      const auto c = static_cast<uint8_t>(m[8]), r = static_cast<uint8_t>(m[9]);
      const uint8_t result = c == r ? 4 : c % 2 == 1 ? 3 : 2;
      if (FPokesLeft > 0) --FPokesLeft;
      Send(kBoxActivity, fixtures::PokeSeenMessage(fixtures::DemoPokeGame, c, r, FPokesLeft, kPokeSecondCount));
      Send(kBoxActivity, fixtures::PokeResultMessage(fixtures::DemoPokeGame, c, r, result,
                                                      result == 4 ? fixtures::DemoPokePrize : 0, 1));
      Log("   a poke at " + std::to_string(c) + "," + std::to_string(r) + ": result " + std::to_string(result));
      return true;
    }
    case 0x47: Log("   the poke board is left"); return true;
    case 0x99:
    case 0xB1:
      Send(kBoxActivity, fixtures::BoxOfferMessage(box));
      Log("   a key box is dealt");
      return true;
    case 0xA3:
    case 0x9A:
      Send(kBoxActivity, fixtures::BoxDrawMessage(box[fixtures::DemoBoxDrawnPrize - 1]));
      Log("   the key box draws");
      return true;
    case 0x9B:
      Send(kBoxActivity, fixtures::BoxDrawMessage(box[fixtures::DemoBoxDrawnPrize + 6]));
      Log("   the key box draws once more");
      return true;
    case 0x9D: Send(kBoxActivity, fixtures::BoxRaisedMessage()); Log("   the key box is raised"); return true;
    case 0x9C: Log("   the key box is finished"); return true;
    case 0x7F:
      Send(kBoxActivity, fixtures::BoxSlotMessage(DemoBoxSlotRecords()));
      Log("   a classic chest is opened: its box slot is dealt");
      return true;
    case 0x83:
      // A short deal: the cells it leaves empty are scattered among the prizes.
      Send(kBoxActivity, fixtures::BoxSlotMessage(DemoBoxSlotRecords(fixtures::DemoBoxSlotGoldRecords)));
      Log("   a classic chest is opened with the gold key: a short box slot is dealt");
      return true;
    case 0x80:
    case 0x81: {
      const int k = sub == 0x80 ? fixtures::DemoBoxSlotDrawn : fixtures::DemoBoxSlotAgainDrawn;
      Send(kBoxActivity, fixtures::BoxSlotDrawMessage(DemoBoxSlotRecords()[static_cast<size_t>(k)]));
      Log(sub == 0x80 ? "   the box slot draws" : "   the box slot draws once more");
      return true;
    }
    case 0x82: Log("   the box slot is left"); return true;
    default: return false;
  }
}
