// The picks of the service lists an NPC or an item opens: treasures, the rebirth
// treasures, practice dummies, the lottery's grand prize, islands and the expel list.
// Each asks for confirmation in the shared box and sends its request on OK; the tag
// the box carries back tells which line was chosen, so a stale list sends nothing.
#include <algorithm>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/Ozm_Form.h"
#include "net/requests/MsgSender.h"
#include "platform/Random.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "world/OrgManager.h"
#include "world/OwnRequests.h"
#include "world/Role.h"

namespace {

constexpr uint8_t kTreasureHead = 0x9B, kTreasureSub = 0x38;
constexpr int32_t kDummyTagBase = 11, kFirstDummy = 12021, kDummyRandomBound = 99999;
constexpr int32_t kPrizeTagBase = 10, kIslandTagBase = 10;

std::string Head(uint8_t a, uint8_t b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }
void Send(const std::string& data) {
  if (wb_MsgSender) wb_MsgSender->SendRawMsg(data);
}
void Confirm(int32_t tag, const std::string& prompt, Twb_ConfirmForm::TOnConfirm onAnswer) {
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(tag, prompt, std::move(onAnswer));
}
bool InRows(const TOzm_Form& f, int32_t row) { return row >= 1 && static_cast<size_t>(row) <= f.FRows.size(); }

constexpr const char* kTreasures[] = {"任督丹", "生日祝福", "属性提升", "气血涌现", "浴火重生", "随机财富"};
constexpr const char* kRebirthTreasures[] = {"人物三转", "属性提升", "随机财富"};
constexpr const char* kDummyLevels[] = {"一", "二", "三", "四", "五", "六"};
constexpr const char* kIslands[] = {"神龙岛", "侠客岛", "冰火岛", "桃花岛"};

void RebirthConfirmed(TOzm_Form& f, int32_t choice) {
  if (choice == 2 || choice == 3) {
    Send(Head(kTreasureHead, kTreasureSub) + static_cast<char>(choice + 6));
  } else if (choice == 1 && wb_Role1) {
    if (wb_Role1->FMeridiansOpen == 0) AddNotice("尚未舒精活脉", 0);
    else if (wb_Role1->FThirdRebirth != 0) AddNotice("选项不符,你已完成人物三转", 0);
    else NotBuilt("world", "the rebirth conditions and the appearance chooser of the third rebirth");
  }
  f.FRowTexts.clear();
}

}  // namespace

void TOzm_Form::PickTreasure(int32_t row) {
  if (row < 1 || row > 6) return;
  Confirm(row + 10, std::string("确定选择「") + kTreasures[row - 1] + "」", [](bool ok, int32_t tag) {
    if (ok && tag >= 11 && tag <= 16) Send(Head(kTreasureHead, kTreasureSub) + static_cast<char>(tag - 10));
  });
}

void TOzm_Form::PickTreasureUse(int32_t row) {
  if (row < 1 || row > 3) return;
  Confirm(row, std::string("确定选择「") + kRebirthTreasures[row - 1] + "」", [this](bool ok, int32_t tag) {
    if (ok) RebirthConfirmed(*this, tag);
  });
}

void TOzm_Form::PickPracticeDummy(int32_t row) {
  if (row < 1 || row > 6) return;
  Confirm(row + kDummyTagBase, std::string("确定选择「") + kDummyLevels[row - 1] + "级" + "练功木偶" + "」",
          [this](bool ok, int32_t tag) {
            if (ok && tag >= 12 && tag <= 17 && FContext != -1) {
              if (wb_Role1) wb_Role1->UseBagItem(3, FContext, 0);
              if (wb_MsgSender)
                wb_MsgSender->SendAttack(OwnFigureId(), 0, 1, 1, 0, 3, 0, 0, tag - 12 + kFirstDummy,
                                         Random(kDummyRandomBound), 0, 0);
              FContext = 0;
            }
            FRowTexts.clear();
          });
}

void TOzm_Form::PickPokeGrandPrize(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRowTexts.size() || static_cast<size_t>(row) > FRowValues.size()) return;
  Confirm(row + kPrizeTagBase, "确定选择「" + FRowTexts[static_cast<size_t>(row - 1)] + "」？", [this](bool ok, int32_t tag) {
    const size_t i = static_cast<size_t>(tag - kPrizeTagBase - 1);
    if (!ok || i >= FRowValues.size()) return;
    Send(Head(0x31, 0x45) + Twb_MsgSender::U16(FRowValues[i]));
    FRowTexts.clear();
  });
}

void TOzm_Form::PickIsland(int32_t row) {
  if (row < 1 || row > 4) return;
  Confirm(row + kIslandTagBase, std::string("确定选择「") + kIslands[row - 1] + "」？", [](bool ok, int32_t tag) {
    if (ok && tag > kIslandTagBase && tag <= kIslandTagBase + 4)
      Send(Head(0x31, 0x48) + static_cast<char>(tag - kIslandTagBase));
  });
}

// The list stays open after a pick, so several members can be expelled in turn: the
// expelled one's line leaves it and the dialog takes the modal lock back.
void TOzm_Form::PickMemberToExpel(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRowTexts.size()) return;
  const std::string name = FRowTexts[static_cast<size_t>(row - 1)];
  if (wb_Role1 && name == wb_Role1->GetName()) return;
  Confirm(row, "确定要开除「" + name + "」", [this, name](bool ok, int32_t line) {
    if (ok) {
      if (wb_OrgManager) wb_OrgManager->FExpelName = name;
      // The server finds the member by name; no id goes with it.
      if (wb_MsgSender) wb_MsgSender->SendExpelMember(0, name);
      const size_t i = static_cast<size_t>(line - 1);
      // The line is gone when the list was rebuilt meanwhile; nothing else leaves it.
      if (i < FRowTexts.size() && FRowTexts[i] == name && i < FRows.size()) {
        FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(i));
        FRowTexts.erase(FRowTexts.begin() + static_cast<std::ptrdiff_t>(i));
        const auto rows = static_cast<int32_t>(FRows.size());
        FShownRows = std::min(rows, FPageRows);
        const int32_t top = ScrollBar->Position > 0 ? ScrollBar->Position - 1 : 0;
        ScrollBar->SetParams(0, std::max(rows - FPageRows, 0), top);
      }
    }
    if (wb_MenuHandler && FShown) wb_MenuHandler->SetModal(1, this);
  });
}
