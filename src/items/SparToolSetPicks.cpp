// Spar requests by name, the advanced tool-set exchange, the sect merge pick and the
// sea headquarters menu.
#include "items/SparToolSetPicks.h"

#include <array>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/ItemUse.h"
#include "items/ListPopKit.h"
#include "items/NoteAsks.h"
#include "items/Ozm_Form.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/CommandState.h"
#include "world/FeatureWindowLink.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "scene/SceneLinks.h"

namespace {

constexpr int32_t kSparSeconds = 60;
constexpr int kSingleSpar = 20, kPartySpar = 23, kWithdrawSingle = 22, kWithdrawParty = 25;
// The tag given to the countdown box comes back in SparRequestClosed, where it selects the kind of
// request to withdraw.
constexpr int32_t kSingleTag = 0, kPartyTag = 1, kItemStateTag = 2;
constexpr int32_t kSingleCancelLeft = 70, kPartyCancelLeft = 100, kCancelHome = 107;
// On this map a spar costs a life-and-death letter.
constexpr uint16_t kLetterMap = 2807;
constexpr uint8_t kItemStateSub = 7, kItemStateKind = 2, kItemStateValue = 101;

// ---- Tool sets ----
constexpr uint16_t kToolVoucher = 58239;
constexpr uint8_t kToolSetSub = 18, kVoucherState = 0xC8;
// Used item numbers stand first and zeros fill the rest. The readers stop at the first 0, so a
// number placed after a gap would be neither drawn nor named.
struct TToolSet {
  const char* Name;
  std::array<uint16_t, 4> Items;
};
// The position of a set is part of what is sent: entry 0 is row 1 and goes out as tag 3, entry 26
// is row 27 and goes out as tag 29. Inserting or reordering entries changes which tag a name
// stands for.
constexpr std::array<TToolSet, 27> kToolSets{{
    {"进阶渔夫工具组", {45317, 45318, 45319, 45320}},
    {"进阶猎人工具组", {45322, 45323, 45324, 0}},
    {"进阶厨师工具组", {45349, 45350, 0, 0}},
    {"进阶日系农夫工具组", {45321, 45328, 0, 0}},
    {"进阶月系农夫工具组", {45321, 45329, 0, 0}},
    {"进阶星系农夫工具组", {45321, 45330, 0, 0}},
    {"进阶日系工匠工具组", {45351, 45340, 0, 0}},
    {"进阶月系工匠工具组", {45352, 45341, 0, 0}},
    {"进阶星系工匠工具组", {45353, 45342, 0, 0}},
    {"进阶日系裁缝工具组", {45337, 45340, 0, 0}},
    {"进阶月系裁缝工具组", {45338, 45341, 0, 0}},
    {"进阶星系裁缝工具组", {45339, 45342, 0, 0}},
    {"进阶日系铸剑工具组", {45343, 45340, 0, 0}},
    {"进阶月系铸剑工具组", {45344, 45341, 0, 0}},
    {"进阶星系铸剑工具组", {45345, 45342, 0, 0}},
    {"进阶日系打铁工具组", {45331, 45334, 0, 0}},
    {"进阶月系打铁工具组", {45332, 45335, 0, 0}},
    {"进阶星系打铁工具组", {45333, 45336, 0, 0}},
    {"进阶日系织布工具组", {45325, 45334, 45346, 0}},
    {"进阶月系织布工具组", {45326, 45335, 45347, 0}},
    {"进阶星系织布工具组", {45327, 45336, 45348, 0}},
    {"进阶日系采矿工具组", {45308, 45311, 45312, 0}},
    {"进阶月系采矿工具组", {45309, 45311, 45355, 0}},
    {"进阶星系采矿工具组", {45310, 45311, 45356, 0}},
    {"进阶日系伐木工具组", {45313, 45316, 45354, 0}},
    {"进阶月系伐木工具组", {45314, 45357, 45354, 0}},
    {"进阶星系伐木工具组", {45315, 45358, 45354, 0}},
}};
constexpr uint16_t kToolNameColor = 2047;

// ---- The sea headquarters ----
constexpr size_t kSeaBaseZone = 8;
constexpr int32_t kSeaBaseSeats = 7;
constexpr int32_t kSeaBaseRecipes = 99;
constexpr uint8_t kSeaBaseArrange = 2, kSeaBaseFeeding = 4;

// The shared countdown box: only withdrawing is possible while the other side thinks.
void WaitForAnswer(int32_t tag, const std::string& prompt, int32_t cancelLeft) {
  TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
  if (!box) return;
  box->ConfirmWithCountdown(tag, prompt, kSparSeconds, [box](bool ok, int32_t t) {
    // The box is shared: its buttons go back to their places for the next caller.
    if (box->OKButton) box->OKButton->SetVisible(true);
    if (box->CancelButton) box->CancelButton->SetLeft(kCancelHome);
    SparRequestClosed(ok, t);
  });
  // These settings come after the opening call so that they apply to the box just opened. With OK
  // hidden, Cancel is moved to the place the caller chose for its prompt.
  box->ShowCountdown = 1;
  if (box->OKButton) box->OKButton->SetVisible(false);
  if (box->CancelButton) box->CancelButton->SetLeft(cancelLeft);
}

// Index 0 means the item has no record, so an unknown number gives an empty name instead of a
// record lookup.
std::string ItemNameOf(uint16_t item) {
  return GetItemRecordIndex(item) != 0 ? GetItemRecord(item).NameText() : std::string();
}

}  // namespace

// Every refusal returns before the box opens or a message goes out, so a refused name leaves
// FSparMode and the pending mark untouched. Group membership then decides between the party
// request and the single one.
void SparNameEntered(bool OK, const std::string& Name) {
  if (!OK) return;
  if (Name.empty()) return AddNotice("姓名不可为空白");
  // Without a player manager the player stays null, which ends in the same notice as a name that
  // is not online.
  const int32_t index = wb_PlayerManager ? wb_PlayerManager->IndexOfName(Name) : -1;
  const Twb_Player* player = wb_PlayerManager ? wb_PlayerManager->GetByIndex(index) : nullptr;
  if (!player) return AddNotice("输入名称错误或玩家不在线上");
  const int32_t own = wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
  if (player->FId == own) return AddNotice("切磋对象不能是自己");
  // The figure is looked up by character id, because an index from the player manager means
  // nothing in this one. When no figure is found, the merchant check does not apply.
  if (wb_ManManager)
    if (const Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(player->FId));
        man && IsMerchantFigure(man->GetBaseFigure()))
      return AddNotice("无法与商人进行切磋");
  const std::string target = wb_req::U32(player->FId);
  const Twb_Man* self = OwnMan();
  // A group carries its leader's character id as its own, so a group id equal to the own id means
  // that the player leads it. A member who is not the leader is refused and does not fall back to
  // a single spar.
  if (self && self->FGroup) {
    if (self->FGroup->FId != own) return AddNotice("你不是队长");
    if (self->FGroup->FCount <= 0) return AddNotice("人数不对");
    WaitForAnswer(kPartyTag, "等待对方回应中", kPartyCancelLeft);
    if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kPartySpar, target);
  } else {
    // The letter changes only the wording of the prompt; the request sent is the same on every
    // map.
    const bool letter = wb_SceneState && wb_SceneState->FMapNo == kLetterMap;
    WaitForAnswer(kSingleTag, std::string("等待对方回应中") + (letter ? "，需扣除一张生死帖" : ""), kSingleCancelLeft);
    if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kSingleSpar, target);
  }
  // Both the single and the party path end here, after their request; the refusals above never do.
  if (wb_CommandState) wb_CommandState->FSparMode = 0;
  note_asks::MarkDuelPending();
}

// OK sends nothing. Otherwise tag 0 sends code 22 and tag 1 sends code 25, both with an empty
// payload, while tag 2 builds a raw message: the bytes C1 and 07, the number 2 written by U32,
// then the byte 101. Other tags are ignored.
void SparRequestClosed(bool OK, int32_t Tag) {
  if (OK || !wb_MsgSender) return;
  if (Tag == kSingleTag) SendRaceMsg(*wb_MsgSender, kWithdrawSingle, std::string());
  else if (Tag == kPartyTag) SendRaceMsg(*wb_MsgSender, kWithdrawParty, std::string());
  else if (Tag == kItemStateTag)
    SendRawMsg(*wb_MsgSender, std::string{'\xC1', static_cast<char>(kItemStateSub)} + wb_req::U32(kItemStateKind) +
               std::string(1, static_cast<char>(kItemStateValue)));
}

// PickToolSet passes row + 2, so 27 sets give tags 3 to 29 and anything outside that range is
// dropped. The tag is also the last byte of the payload: row 5 arrives as 7 and is sent as 7.
void ToolSetExchangeConfirmed(bool OK, int32_t Tag) {
  if (!OK || Tag < 3 || Tag > static_cast<int32_t>(kToolSets.size()) + 2 || !wb_MsgSender) return;
  SendExtraMsg(*wb_MsgSender, kToolSetSub, wb_req::U16(kToolVoucher) + wb_req::U16(0) +
                                              std::string{static_cast<char>(kVoucherState), static_cast<char>(Tag)});
}

// Options are added in table order, which ties the dialog's numbers to kToolSets. Hovering counts
// from 0 and choosing from 1: the second set is index 1 for DrawToolSetItems and row 2 for
// PickToolSet.
void OpenToolSetList() {
  using namespace listpop;
  listpop::Build("tool sets", [](TOzm_Form& f) {
    Begin(f, kCwugon2, "请选择工具组", false, 45, 65028, kWhite);
    f.FTitleTop = 22;
    f.OffsetScrollBar(-2, -28);
    // The handler reads wb_OzmForm when it runs instead of keeping f, and does nothing if the
    // pointer is null by then.
    f.FOnChoose = [](int32_t row) { if (wb_OzmForm) wb_OzmForm->PickToolSet(row); };
    f.FOnHover = [](int32_t index) { if (wb_OzmForm) wb_OzmForm->DrawToolSetItems(index); };
    for (const TToolSet& set : kToolSets) f.AddOption(set.Name);
    f.ShowList(2);
  });
}

// Names are drawn 20 pixels apart, so a set of four stands at Top + 120, 140, 160 and 180. An
// index outside the table, such as -1, draws nothing.
void TOzm_Form::DrawToolSetItems(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(kToolSets.size())) return;
  const auto& items = kToolSets[static_cast<size_t>(index)].Items;
  for (size_t i = 0; i < items.size() && items[i] != 0; ++i)
    WidgetPaint().DrawText(0, Left + 220, Top + 120 + 20 * static_cast<int>(i), 1, ItemNameOf(items[i]), 20, 150, 0,
                           kToolNameColor, 0);
}

// Joins the names of the set for the question. Row 2 gives three names with two commas, since its
// fourth place is 0, and asks with tag 4.
void TOzm_Form::PickToolSet(int32_t row) {
  if (row < 1 || row > static_cast<int32_t>(kToolSets.size()) || !wb_OKCancelForm) return;
  std::string names;
  for (uint16_t item : kToolSets[static_cast<size_t>(row - 1)].Items) {
    if (item == 0) break;
    if (!names.empty()) names += ",";
    names += ItemNameOf(item);
  }
  wb_OKCancelForm->Confirm(row + 2, "确定要兑换" + names + "?", ToolSetExchangeConfirmed);
}

// The row is only a position; the sect's id comes from FRowValues, so whoever fills the list must
// push one value for each row, in the same order.
void TOzm_Form::PickMergeSect(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRowValues.size()) return;
  const int32_t sect = FRowValues[static_cast<size_t>(row - 1)];
  if (wb_Role1 && sect == wb_Role1->GetSectId()) return AddNotice("别闹了！");
  if (wb_MsgSender) SendServiceCode3A(*wb_MsgSender, wb_req::U32(sect));
}

// The order of the rows must match the cases in PickSeaBaseAction; the digit in a row's text is
// only a label.
void OpenSeaBaseMenu() {
  using namespace listpop;
  listpop::Build("sea headquarters", [](TOzm_Form& f) {
    Begin(f, {"cwugon2", 280, 140, 295, 326}, "海上总坛", true, 40, 1344, 31);
    f.FOnChoose = [](int32_t row) { if (wb_OzmForm) wb_OzmForm->PickSeaBaseAction(row); };
    for (const char* row : {"1.布置海上总坛", "2.蛟龙特殊合成", "3.圣兽喂养"}) f.AddOption(row);
    f.AddOption(std::string("4.") + "设定收购金额");
    f.ShowList(1);
  });
}

void OpenSeaWarSides() {
  using namespace listpop;
  listpop::Build("sea war sides", [](TOzm_Form& f) {
    Begin(f, kCwugon2, "总坛攻防战时间已到，欲加入何方？", false, 45, 65028, kWhite);
    f.FOnChoose = [](int32_t row) { if (wb_OzmForm) wb_OzmForm->PickWarSide(row); };
    for (const char* row : {"1.加入攻方", "2.加入守方", "3.取消"}) f.AddOption(row);
    f.ShowList(1);
  });
}

// The byte sent runs opposite to the row: attacking is row 1 and sends 2, defending is row 2 and
// sends 1. Row 3 sends nothing. The two refusals concern attackers only.
void TOzm_Form::PickWarSide(int32_t choice) {
  if (choice == 1) {
    // The organisation that holds the headquarters defends it; a ghost boat keeps out.
    const uint16_t org = wb_Role1 ? wb_Role1->GetOrgId() : 0;
    // An organisation id of 0 means none and is ruled out first, since it would otherwise equal a
    // slot whose OrgId is 0.
    if (org != 0 && SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[kSeaBaseZone].OrgId == org)
      return AddNotice("总坛组织人员 无法加入攻方", 0);
    if (scene_links::OwnShipType() == 7) return AddNotice("幽灵快艇不能参战", 0);
  }
  if ((choice == 1 || choice == 2) && wb_MsgSender)
    SendHQWarRequest(*wb_MsgSender, 'G', std::string(1, static_cast<char>(choice == 1 ? 2 : 1)), false);
}

void TOzm_Form::PickSeaBaseAction(int32_t choice) {
  switch (choice) {
    case 1: {
      const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager) && wb_Role1 ? SessionSlot(&TWorldState::wb_OrgManager)->Find(wb_Role1->GetOrgId()) : nullptr;
      // A player whose organisation is not found or does not hold the slot gets no notice; only
      // too low a rank is answered with one.
      if (!org || org->Id == 0 || SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[kSeaBaseZone].OrgId != org->Id) return;
      const int32_t own = wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
      bool seated = false;
      // Rank is read from the position in Members: places 0 to 6 may arrange the base, and a
      // member further down may not.
      for (int32_t seat = 0; seat < kSeaBaseSeats; ++seat) seated = seated || org->Members[static_cast<size_t>(seat)].Id == own;
      if (!seated) return AddNotice("组织位阶不够");
      if (wb_MsgSender) SendSeaBaseMsg(*wb_MsgSender, kSeaBaseArrange, std::string());
      break;
    }
    case 2: OpenCraftRecipeWindow(kSeaBaseRecipes); break;
    case 3:
      OpenSeaBeastWindowOf();
      if (wb_MsgSender) SendSeaBaseMsg(*wb_MsgSender, kSeaBaseFeeding, std::string());
      break;
    case 4: OpenSeaFeedRewardWindow(); break;
    default: break;
  }
}
