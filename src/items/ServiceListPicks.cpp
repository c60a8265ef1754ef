// The picks of the service lists an NPC or an item opens: treasures, the rebirth
// treasures, practice dummies, the lottery's grand prize, islands and the expel list.
// Each asks for confirmation in the shared box and sends its request on OK; the tag
// the box carries back tells which line was chosen, so a stale list sends nothing.
#include <algorithm>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "items/LearningRules.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/requests/FightRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PartyRequests.h"
#include "net/requests/RequestBytes.h"
#include "platform/Random.h"
#include "scene/SceneLinks.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "ui/TextInputForm.h"
#include "ui/Editor.h"
#include "world/OrgManager.h"
#include "world/OwnRequests.h"
#include "world/NumberRanges.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

constexpr uint8_t kTreasureHead = 0x9B, kTreasureSub = 0x38;
// The tag is the row plus 11, so the six levels carry tags 12..17, and tag - 12 + 12021 turns them
// into the numbers 12021..12026.
constexpr int32_t kDummyTagBase = 11, kFirstDummy = 12021, kDummyRandomBound = 99999;
constexpr int32_t kPrizeTagBase = 10, kIslandTagBase = 10;

constexpr const char* kTreasures[] = {"任督丹", "生日祝福", "属性提升", "气血涌现", "浴火重生", "随机财富"};
constexpr const char* kRebirthTreasures[] = {"人物三转", "属性提升", "随机财富"};
constexpr const char* kDummyLevels[] = {"一", "二", "三", "四", "五", "六"};
constexpr const char* kIslands[] = {"神龙岛", "侠客岛", "冰火岛", "桃花岛"};

// Runs only after OK. The choices send 7, 8 and 9 behind the same two head bytes with which
// PickTreasure sends 1..6, so both lists share one numbering that must not overlap.
void RebirthConfirmed(TOzm_Form& f, int32_t choice) {
  if (choice == 2 || choice == 3) {
    SendRaw(ByteString({kTreasureHead, kTreasureSub}) + static_cast<char>(choice + 6));
  } else if (choice == 1 && wb_Role1) {
    // The conditions are tested in turn and the first that fails gives the only notice; the
    // request and the chooser come only when all three hold.
    if (wb_Role1->FMeridiansOpen == 0) {
      AddNotice("尚未舒精活脉", 0);
    } else if (wb_Role1->FThirdRebirth != 0) {
      AddNotice("选项不符,你已完成人物三转", 0);
    } else if (!HasTransmigrationArts()) {
      AddNotice("条件不足", 0);
    } else {
      SendRaw(ByteString({kTreasureHead, kTreasureSub, 0x07}));
      // Marked now: the appearance chooser's third-turn mode offers the figures of
      // the third turn by it, and its Cancel takes the mark back.
      wb_Role1->FThirdRebirth = 1;
      scene_links::OpenAppearanceChooser(3);
    }
  }
  // Emptied after a refused choice as well as after a sent one.
  f.FRowTexts.clear();
}

}  // namespace

void TOzm_Form::PickTreasure(int32_t row) {
  if (row < 1 || row > 6) return;
  // Row 3 travels as tag 13 and is sent as 13 - 10 = 3. The callback tests the range again because
  // it works from the tag alone.
  AskConfirm(row + 10, std::string("确定选择「") + kTreasures[row - 1] + "」", [](bool ok, int32_t tag) {
    if (ok && tag >= 11 && tag <= 16) SendRaw(ByteString({kTreasureHead, kTreasureSub}) + static_cast<char>(tag - 10));
  });
}

void TOzm_Form::PickTreasureUse(int32_t row) {
  if (row < 1 || row > 3) return;
  AskConfirm(row, std::string("确定选择「") + kRebirthTreasures[row - 1] + "」", [this](bool ok, int32_t tag) {
    if (ok) RebirthConfirmed(*this, tag);
  });
}

void TOzm_Form::PickPracticeDummy(int32_t row) {
  if (row < 1 || row > 6) return;
  AskConfirm(row + kDummyTagBase, std::string("确定选择「") + kDummyLevels[row - 1] + "级" + "练功木偶" + "」",
          [this](bool ok, int32_t tag) {
            // A context of -1 stands for no bag item, and then neither the item use nor the attack
            // goes out.
            if (ok && tag >= 12 && tag <= 17 && FContext != -1) {
              if (wb_Role1) wb_Role1->UseBagItem(3, FContext, 0);
              if (wb_MsgSender)
                SendAttack(*wb_MsgSender, OwnFigureId(), 0, 1, 1, 0, 3, 0, 0, tag - 12 + kFirstDummy,
                           Random(kDummyRandomBound), 0, 0);
              FContext = 0;
            }
            // Outside the test above, so Cancel empties the texts too.
            FRowTexts.clear();
          });
}

void TOzm_Form::PickPokeGrandPrize(int32_t row) {
  // Both lists are checked because the prompt reads the text and the answer reads the value of the
  // same row.
  if (row < 1 || static_cast<size_t>(row) > FRowTexts.size() || static_cast<size_t>(row) > FRowValues.size()) return;
  AskConfirm(row + kPrizeTagBase, "确定选择「" + FRowTexts[static_cast<size_t>(row - 1)] + "」？", [this](bool ok, int32_t tag) {
    // Row 2 has tag 12 and gives index 1. A tag below 11 turns into a huge unsigned number, which
    // the bounds test on the next line rejects.
    const size_t i = static_cast<size_t>(tag - kPrizeTagBase - 1);
    if (!ok || i >= FRowValues.size()) return;
    SendRaw(ByteString({0x31, 0x45}) + wb_req::U16(FRowValues[i]));
    // With the texts gone, a further pick fails the row test until the list is filled again.
    FRowTexts.clear();
  });
}

void TOzm_Form::PickIsland(int32_t row) {
  if (row < 1 || row > 4) return;
  // Rows 1..4 carry tags 11..14; the base is taken off again for the byte sent, so row 4 sends 4.
  AskConfirm(row + kIslandTagBase, std::string("确定选择「") + kIslands[row - 1] + "」？", [](bool ok, int32_t tag) {
    if (ok && tag > kIslandTagBase && tag <= kIslandTagBase + 4)
      SendRaw(ByteString({0x31, 0x48}) + static_cast<char>(tag - kIslandTagBase));
  });
}

// The list stays open after a pick, so several members can be expelled in turn: the
// expelled one's line leaves it and the dialog takes the modal lock back.
void TOzm_Form::PickMemberToExpel(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRowTexts.size()) return;
  // A copy, since the row may hold another name by the time the answer comes; the callback
  // compares against it.
  const std::string name = FRowTexts[static_cast<size_t>(row - 1)];
  // The player's own line is passed over without a notice.
  if (wb_Role1 && name == wb_Role1->GetName()) return;
  AskConfirm(row, "确定要开除「" + name + "」", [this, name](bool ok, int32_t line) {
    if (ok) {
      if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->FExpelName = name;
      // The server finds the member by name; no id goes with it.
      if (wb_MsgSender) SendExpelMember(*wb_MsgSender, 0, name);
      const size_t i = static_cast<size_t>(line - 1);
      // The line is gone when the list was rebuilt meanwhile; nothing else leaves it.
      if (i < FRowTexts.size() && FRowTexts[i] == name && i < FRows.size()) {
        // Lines and names are matched by index, so both lose the same position; erasing from one
        // alone would pair later lines with the wrong names.
        FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(i));
        FRowTexts.erase(FRowTexts.begin() + static_cast<std::ptrdiff_t>(i));
        const auto rows = static_cast<int32_t>(FRows.size());
        FShownRows = std::min(rows, FPageRows);
        // Moves up by one with the shorter list, stopping at 0. With 15 lines, 10 to a page and
        // position 5, 14 lines remain, the new maximum is 4 and the position becomes 4.
        const int32_t top = ScrollBar->Position > 0 ? ScrollBar->Position - 1 : 0;
        ScrollBar->SetParams(0, std::max(rows - FPageRows, 0), top);
      }
    }
    // Reached after OK and Cancel alike. The test for FShown keeps a list that was closed
    // meanwhile from taking the lock.
    if (wb_MenuHandler && FShown) wb_MenuHandler->SetModal(1, this);
  });
}

// ---- The light-step art: speed, memorising a place, travelling to one ----

namespace {

constexpr uint16_t kLightStepArt = 1305;
constexpr int32_t kLightStepAction = 5;
constexpr uint8_t kMemoryHead = 0x99, kMemorise = 0x1F, kTravel = 0x20;

// Maps the light-step art cannot travel from.
bool NoTravelFrom(uint16_t map) {
  // Each pair holds the first and last map of a stretch: {67, 69} covers three maps, and a single
  // map is written twice, as in {2, 2}. The pairs are kept in ascending order.
  return InRanges(map, {{2, 2},         {65, 65},       {67, 69},       {74, 74},       {87, 87},       {96, 98},
                        {101, 108},     {111, 112},     {117, 119},     {121, 121},     {123, 130},     {141, 162},
                        {1206, 1206},   {1253, 1273},   {1326, 1326},   {1332, 1332},   {1344, 1346},   {1348, 1350},
                        {1362, 1367},   {1405, 1408},   {1504, 1504},   {1512, 1512},   {1618, 1636},   {1802, 1802},
                        {1909, 1910},   {1921, 1925},   {2106, 2107},   {2110, 2111},   {2206, 2206},   {2220, 2221},
                        {2223, 2244},   {2260, 2263},   {2403, 2403},   {2410, 2410},   {2417, 2446},   {2450, 2450},
                        {2455, 2466},   {2481, 2493},   {2505, 2505},   {2508, 2508},   {2510, 2510},   {2701, 2701},
                        {2836, 2838},   {2848, 2850},   {2871, 2874},   {2877, 2877},   {2886, 2886},   {3102, 3102},
                        {3207, 3214},   {3324, 3324},   {3329, 3332},   {3347, 3356},   {3406, 3409},   {3504, 3505},
                        {3708, 3708},   {3812, 3812},   {4103, 4103},   {4110, 4110},   {4115, 4116},   {4203, 4204},
                        {4301, 4301},   {4306, 4306},   {4309, 4309},   {4385, 4385},   {4388, 4388},   {4392, 4395},
                        {4406, 4409},   {4505, 4505},   {4771, 4772},   {4801, 4801},   {4805, 4829},   {4912, 4912},
                        {5102, 5102},   {5104, 5105},   {5202, 5206},   {5211, 5216},   {5305, 5306},   {5401, 5405},
                        {6117, 6120},   {6305, 6310},   {6401, 6401},   {6452, 6452},   {6458, 6462},   {7110, 7110},
                        {7113, 7116},   {7120, 7120},   {8144, 8166},   {8169, 8175},   {8194, 8203},   {9116, 9121},
                        {9140, 9141},   {9855, 9856},   {10100, 10103}, {10110, 10111}, {10200, 10201}, {10203, 10230},
                        {10300, 10326}, {10330, 10331}, {10400, 10404}, {10500, 10501}, {10508, 10514}, {10644, 10648},
                        {11000, 11020}, {11200, 11399}, {12000, 12200}, {17108, 17108}});
}

}  // namespace

void TOzm_Form::PickLightStep(int32_t row) {
  // Row 1 is sent at once and does not go through the art and scene tests that rows 2 and 3 must
  // pass.
  if (row == 1) {
    if (wb_MsgSender) SendUseForce(*wb_MsgSender, 5, 0);
    return;
  }
  if (row != 2 && row != 3) return;
  if (!wb_Role1 || wb_Role1->FLeapArt != kLightStepArt) return;
  if (!wb_SceneState || wb_SceneState->IsActionBlockedHere(kLightStepAction)) return;
  // Only travelling is tied to this map table; for memorising, PickMemorySlot has its own test of
  // the place.
  if (row == 3 && NoTravelFrom(CurrentMapNo())) {
    AddNotice("此场景无法使用此物品", 0);
    return;
  }
  const std::string points = FRowTexts.empty() ? std::string() : FRowTexts.front();
  // The text starts with the row as a raw byte, 2 or 3, which tells the next list which of the two
  // was picked; the first row text follows it.
  BuildQorListPop(0, 9, std::string(1, static_cast<char>(row)) + points);
}

void TOzm_Form::PickMemorySlot(int32_t row) {
  if (row < 1 || row > 10) return;
  // Tested before the question, so a place that cannot be remembered brings a notice and no
  // confirmation box.
  if (!Twb_Role::CanRememberPlace(CurrentMapNo())) {
    AddNotice("无法记忆这个地点", 0);
    return;
  }
  AskConfirm(row, "您想记忆这个地点吗？", [](bool ok, int32_t slot) {
    if (ok && slot >= 1 && slot <= 10) SendRaw(ByteString({kMemoryHead, kMemorise}) + static_cast<char>(slot));
  });
}

void TOzm_Form::PickMemoryGoal(int32_t row) {
  if (row < 1 || row > 10) return;
  // Goes out without a confirmation box. The slot is also noted on the role, and the range test
  // above lets it fit into one byte.
  SendRaw(ByteString({kMemoryHead, kTravel}) + static_cast<char>(row));
  if (wb_Role1) wb_Role1->FTravelSlot = static_cast<uint8_t>(row);
}

// ---- Deleting bag items: one piece of each always stays ----

namespace {
// Three digits match the bound of 999. The length of 16 is what the shared editor gets back after
// the question.
constexpr int32_t kDeleteDigits = 3, kEditorLength = 16, kDeleteUpperBound = 999;
}  // namespace

void TOzm_Form::PickDeleteItem(int32_t row) {
  const size_t i = static_cast<size_t>(row - 1);
  // For row 0 the index has already wrapped to a huge value, so the row is tested before the
  // index. The three lists are read at the same index and may differ in length.
  if (row < 1 || i >= FRowValues.size() || i >= FRowValues2.size() || i >= FRowTexts.size() || !wb_TextInputForm) return;
  const int32_t count = FRowValues[i];
  if (count <= 1) {
    AddNotice("身上物品数量不可小于1", 0);
    return;
  }
  // Item and count are copied for the callback, so the answer concerns the picked item even if the
  // rows change meanwhile.
  const auto item = static_cast<uint16_t>(FRowValues2[i]);
  wb_TextInputForm->Editor->SetMaxLength(kDeleteDigits);
  wb_TextInputForm->AskNumber(
      "确定选择「" + FRowTexts[i] + "」？    " + "请输入数量 1.." + std::to_string(count - 1), kDeleteUpperBound,
      [this, item, count](bool ok, int32_t n) {
        // Restored before the answer is looked at, so Cancel and a wrong number also leave the
        // shared editor at its usual length.
        if (wb_TextInputForm) wb_TextInputForm->Editor->SetMaxLength(kEditorLength);
        if (!ok) return;
        // The box itself only knows the bound of 999, so the real limit is kept here: of 5 pieces
        // 1..4 may go, and 5 is refused. A refusal leaves the rows in place for another try.
        if (n <= 0 || n > count - 1) {
          AddNotice("请输入正确数量", 0);
          return;
        }
        SendRaw(ByteString({0x31, 0x5D}) + wb_req::U16(item) + wb_req::U16(n));
        // Once the request is sent the rows' data is dropped, so another pick fails the bounds
        // test until the list is filled anew; the old counts would no longer hold.
        FRowTexts.clear();
        FRowValues.clear();
        FRowValues2.clear();
        FRowValues3.clear();
      });
}
