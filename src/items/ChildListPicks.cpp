// The picks of the children's shared lists: the midwife's services (birth, the
// nursery, ending a pregnancy, the due date, giving the child away), the nursery's
// visit and take-back choices, the take-back list, the guardian, the battle-assistance
// list, the resource place, the child's shop; and the work list, which sends the own
// child to work at the next work place clicked on the map.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/CommandAsks.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Ozm_ChildMan.h"
#include "world/Ozm_ChildManager.h"
#include "world/PartyManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameEvents.h"

namespace {

constexpr uint8_t kNurseryListSubCode = 6, kFetchSubCode = 7, kStopWorkSubCode = 17, kLeaveAtNurserySubCode = 24;
constexpr uint8_t kBirthSubCode = 1, kEndPregnancySubCode = 2, kDueDateSubCode = 3, kGuardianSubCode = 4,
                  kShopSubCode = 14, kPowerFloorSubCode = 21, kResourcePlaceSubCode = 30;
constexpr uint32_t kBirthFee = 500'000;
constexpr uint8_t kFemale = 2;
// The password window's action that gives the child to the system.
constexpr uint32_t kGiveAwayPasswordKind = 7;
// What the child can carry: more with one of the two carrying items.
constexpr uint16_t kLargeCarrier = 58413, kSmallCarrier = 58415;
constexpr int32_t kLargeCapacity = 300, kSmallCapacity = 200, kBaseCapacity = 50;
// A shop line: the item name in 20 columns, the quantity in 10.
constexpr size_t kShopNameWidth = 20;
constexpr uint16_t kShipTownMap = 9804, kShipTownShopMap = 7000;

// The work list's rows 1..4: the cursor over the map and over a work place, and the
// work skill they choose.
struct TWorkRow {
  const char* Cursor;
  const char* TargetCursor;
  uint8_t Skill;
};
constexpr TWorkRow kWorkRows[4] = {{"cursor\\Cur01_02.cur", "cursor\\Cur01_04.ani", 1},
                                   {"cursor\\Cur08_02.cur", "cursor\\Cur08_04.ani", 3},
                                   {"cursor\\Cur45_01.ani", "cursor\\Cur44_01.ani", 4},
                                   {"cursor\\Cur14_04.ani", "cursor\\Cur14_03.ani", 2}};
// The child-work cursor and the one shown over a work place it can work at.
constexpr int32_t kChildWorkCursor = 64, kChildTargetCursor = 67;

bool ChildAlong() { return SessionSlot(&TWorldState::wb_ChildManager) && SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild; }

void SendChild(uint8_t Sub, const std::string& Data) {
  if (wb_MsgSender) SendChildMsg(*wb_MsgSender, Sub, Data);
}

// The pregnancy services are for a pregnant woman; the refusal otherwise.
bool PregnantWoman() {
  if (!wb_Role1 || wb_Role1->FSex != kFemale) {
    AddNotice("别闹了！", 0);
    return false;
  }
  if (wb_Role1->FPregnancyStart == 0) {
    AddNotice("目前没有怀孕", 0);
    return false;
  }
  return true;
}

// The birth needs the fee and a party of the mother and her husband only: the party
// record lists its members after its leader, so the husband is its first member.
bool BirthAllowed() {
  if (!PregnantWoman()) return false;
  if (wb_Role1->FMoney < kBirthFee) {
    AddNotice("生育教养费用不足", 0);
    return false;
  }
  const uint16_t partyId = wb_Role1->GetPartyId();
  const Twb_Party* party = partyId != 0 && SessionSlot(&TWorldState::wb_PartyManager) ? SessionSlot(&TWorldState::wb_PartyManager)->Find(static_cast<int16_t>(partyId)) : nullptr;
  if (!party) {
    AddNotice("必须跟老公一起组队陪产", 0);
    return false;
  }
  if (party->FCount + 1 > 2) {
    AddNotice("太多人陪产", 0);
    return false;
  }
  if (party->FCount < 1 || party->FMembers[0] != wb_Role1->FSpouseId || wb_Role1->FSpouseId == 0) {
    AddNotice("必须跟老公一起组队陪产", 0);
    return false;
  }
  return true;
}

void AskThen(const std::string& prompt, std::function<void()> onOk) {
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, prompt, [onOk = std::move(onOk)](bool ok, int32_t) {
      if (ok) onOk();
    });
}

void GiveChildAway() {
  if (!ChildAlong()) {
    AddNotice("小孩必须带在身边", 0);
    return;
  }
  if (!wb_Role1 || SessionSlot(&TWorldState::wb_ChildManager)->FOwn.GuardianId != static_cast<int32_t>(wb_Role1->FId)) {
    AddNotice("你不是监护人", 0);
    return;
  }
  AskThen("把小孩送给系统会扣小孩父母的名声、金钱和善恶值，确定不要小孩了吗？",
          [] { command_asks::OpenPasswordConfirm(kGiveAwayPasswordKind); });
}

// The inner-power floor the child keeps its parent above in battle.
void PowerFloorEntered(bool ok, int32_t value) {
  if (!ok || value == 0) return;
  if (value < 0 || !wb_Role1 || value > wb_Role1->FInnerForceMax) {
    AddNotice("数量过多", 0);
    return;
  }
  SendChild(kPowerFloorSubCode, wb_req::U32(value));
  if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->FOwn.RestoreLimit = value;
}

bool ChildCarries(uint16_t Item) {
  const TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  if (!children) return false;
  for (const auto& section : children->FStorage)
    for (const TChildStorageSlot& e : section)
      if (e.ItemNo == Item) return true;
  return std::any_of(children->FOwn.Equipment.begin(), children->FOwn.Equipment.end(),
                     [Item](const TOwnChildDetails::TSlot& s) { return s.Item == Item; });
}

int32_t ChildCapacity() {
  if (ChildCarries(kLargeCarrier)) return kLargeCapacity;
  if (ChildCarries(kSmallCarrier)) return kSmallCapacity;
  return kBaseCapacity;
}

// A shop line's record "item@quantity@load": the item, the number chosen and what one
// piece weighs against the child's capacity.
struct TShopLine {
  int32_t Item = 0, Quantity = 0, Load = 0;
};

bool ShopLine(const TOzm_Form& f, size_t i, TShopLine& line) {
  if (i >= f.FRowTexts.size()) return false;
  const std::string& text = f.FRowTexts[i];
  const size_t a = text.find('@');
  const size_t b = a == std::string::npos ? a : text.find('@', a + 1);
  if (b == std::string::npos) return false;
  line.Item = StrToIntDef(text.substr(0, a), -1);
  line.Quantity = StrToIntDef(text.substr(a + 1, b - a - 1), -1);
  line.Load = StrToIntDef(text.substr(b + 1), -1);
  return line.Item >= 0 && line.Item <= 0xFFFF && line.Quantity >= 0 && line.Quantity <= 0xFFFF && line.Load >= 0;
}

void SetShopQuantity(TOzm_Form& f, size_t i, int32_t n) {
  TShopLine line;
  if (i >= f.FRows.size() || !ShopLine(f, i, line)) return;
  std::string& text = f.FRows[i].Text;
  text = text.substr(0, std::min(text.size(), kShopNameWidth)) + listpop::Pad("%10s", std::to_string(n));
  f.FRowTexts[i] = std::to_string(line.Item) + "@" + std::to_string(n) + "@" + std::to_string(line.Load);
}

}  // namespace

void TOzm_Form::PickMidwifeService(int32_t row) {
  switch (row) {
    case 1:
      if (BirthAllowed()) SendChild(kBirthSubCode, "");
      break;
    case 2: BuildOzmListPop(255, 116, ""); break;
    case 3:
      if (PregnantWoman()) AskThen("确定取消怀孕状态？", [] { SendChild(kEndPregnancySubCode, ""); });
      break;
    case 4:
      if (PregnantWoman()) SendChild(kDueDateSubCode, "");
      break;
    case 5: GiveChildAway(); break;
    default: break;
  }
}

void TOzm_Form::PickChildGuardian(int32_t row) {
  if (row >= 1 && row <= 3) SendChild(kGuardianSubCode, std::string(1, static_cast<char>(row)));
}

void TOzm_Form::PickResourceDestination(int32_t row) {
  if (row < 1 || row > 3) return;
  if (row == 3 && !(SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FHasStrongBox)) {
    AddNotice("你没有保险箱", 0);
    return;
  }
  SendChild(kResourcePlaceSubCode, std::string(1, static_cast<char>(row - 1)));
}

void TOzm_Form::AskChildBuyCount(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRows.size() || !wb_TextInputForm) return;
  TShopLine line;
  if (!ShopLine(*this, static_cast<size_t>(row - 1), line)) return;
  FHoverHighlight = false;
  LendModal();
  const auto item = static_cast<uint16_t>(line.Item);
  const std::string name = GetItemRecordIndex(item) != 0 ? GetItemRecord(item).NameText() : std::string();
  wb_TextInputForm->AskNumberInRange("请输入购买「" + name + "」物品的数量", row, 0, 0,
                                     [this](bool ok, int32_t n, int32_t tag) { SetChildShopCount(ok, n, tag); });
}

void TOzm_Form::SetChildShopCount(bool ok, int32_t n, int32_t row) {
  FHoverHighlight = true;
  if (ok && row >= 1) {
    const int32_t capacity = ChildCapacity();
    const auto at = static_cast<size_t>(row - 1);
    if (n < 0 || n > capacity) {
      AddNotice("数量过多", 0);
    } else {
      // What the other lines have chosen already.
      int64_t pieces = 0, load = 0;
      TShopLine line, chosen;
      for (size_t i = 0; i < FRowTexts.size(); ++i) {
        if (!ShopLine(*this, i, line)) continue;
        if (i == at) {
          chosen = line;
          continue;
        }
        pieces += line.Quantity;
        load += int64_t{line.Quantity} * line.Load;
      }
      if (load + int64_t{n} * chosen.Load + FContext > capacity || pieces + FContext2 + n > capacity)
        AddNotice("空间或负重不足", 0);
      else
        SetShopQuantity(*this, at, n);
    }
  }
  TakeModalBack();
}

void TOzm_Form::SendChildPurchase() {
  std::string entries;
  uint8_t count = 0;
  TShopLine line;
  for (size_t i = 0; i < FRowTexts.size() && count < 255; ++i) {
    if (!ShopLine(*this, i, line) || line.Quantity == 0) continue;
    entries += wb_req::U16(line.Item) + wb_req::U16(line.Quantity);
    ++count;
  }
  if (count != 0) {
    // The shop of the map the player stands on; the ship town's counts as the city's.
    uint16_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
    if (map == kShipTownMap) map = kShipTownShopMap;
    SendChild(kShopSubCode, wb_req::U16(map) + std::string(1, static_cast<char>(count)) + entries);
    // The child does not walk to the shop: no route table names a map's shop point.
  }
  CloseList();
}

void TOzm_Form::ResetChildPurchase() {
  for (size_t i = 0; i < FRowTexts.size(); ++i) SetShopQuantity(*this, i, 0);
}

void TOzm_Form::PickNurseryAction(int32_t row) {
  if (row == 1 || row == 2) {
    if (row == 2 && ChildAlong()) {
      AddNotice("一次只能带一个");
      return;
    }
    // The server's list opens the visit window in this mode.
    RaiseGameEvent(TNurseryListAsked{static_cast<uint8_t>(row)});
    SendChild(kNurseryListSubCode, "");
  } else if (row == 3) {
    if (ChildAlong()) SendChild(kLeaveAtNurserySubCode, "");
    else AddNotice("小孩必须带在身边");
  }
}

void TOzm_Form::PickChildToFetch(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRows.size() || static_cast<size_t>(row) > FRowValues.size()) return;
  const size_t i = static_cast<size_t>(row - 1);
  if (i < FRowTexts.size() && FRowTexts[i] == "1") {
    AddNotice(FRows[i].Text + "已被接回");
    return;
  }
  SendChild(kFetchSubCode, wb_req::U16(FRowValues[i]));
}

void TOzm_Form::PickChildBattleAid(int32_t row) {
  if (row == 1) {
    if (!RaiseGameEvent(TChildMenuPageAsked{8})) NotBuilt("features/children", "the child's battle aid page");
  } else if (row == 3) {
    if (wb_TextInputForm) wb_TextInputForm->AskNumber("设定补内力的最低值", 0, PowerFloorEntered);
  } else if (row == 2) {
    // No request or prompt exists for the energy floor.
    WriteLog("The child's energy floor has no setting");
  }
}

void TOzm_Form::PickChildWork(int32_t row) {
  if (row == 5) {
    SendChild(kStopWorkSubCode, "");
    return;
  }
  if (row < 1 || row > 4 || !SessionSlot(&TWorldState::wb_ChildManager)) return;
  // A child that works or travels already is given no other work.
  if (const TOzm_ChildMan* child = SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild; child && child->FState >= 1 && child->FState <= 6)
    return;
  const TWorkRow& r = kWorkRows[row - 1];
  Twb_Cursor::LoadCursorFile(kChildWorkCursor, r.Cursor);
  Twb_Cursor::LoadCursorFile(kChildTargetCursor, r.TargetCursor);
  SessionSlot(&TWorldState::wb_ChildManager)->BeginWork(r.Skill);
}
