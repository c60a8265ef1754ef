// The estate messages (188): buying and selling land and houses, tax and loan
// payments, signboards and doors, the plot lists of villages and towns and the
// pictures they make the village scene show, house permissions and trade questions,
// life-skill training, owls and servants, and the server's probe. The porter
// (188/45), the server's weather (188/64) and hired masters (188/62) belong to their
// families; the stalls, the logistics centre, the house services, sect merging, the
// forts and the timed effects wait for their features.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/houses/GoldStoveForm.h"
#include "features/houses/HouseListForms.h"
#include "features/houses/HousesState.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/PlotElements.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/martial/DrillWugon.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/ServerProbes.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "world/FightState.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

using handlers::KnownPlayer;
using handlers::ManOnMap;
using note_form::Notice;
using handlers::Num;

namespace {

// The refusal shared by OnHouseSold, OnHouseTaxPaid and OnHouseLoanPaid, which each give it for
// result 1.
constexpr const char* kNotOwner = "你不是屋主 交易失败";

// Without a scene the kind is -1, so the handlers that compare it with 1 take their "no village on
// show" path and need no null check of their own.
int32_t SceneKindOrNone() { return wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : -1; }

// ---- Ownership results ----

void OnLandBought(TStageContext&, TPayloadReader& r) {
  // Fields have to be read in the order they arrive. The map number is not used here, but reading
  // it moves the reader on to the fields behind it.
  r.U16("the estate map");
  r.Skip(1, "a byte");
  const uint8_t result = r.U8("the result");
  // The money is read before the result is tested, so a refusal has to carry the field as well.
  // Only a result of 1 writes it to the role.
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  if (result != 1) return Notice("买地失败");
  Notice("此空地已经被你买起来了");
  SetOwnMoney(money);
}

// Result codes differ from message to message: here 0 is success, while OnLandBought takes 1. The
// money is read for every result but applied for 0 alone; an unknown code gives an empty notice.
void OnHouseBuilt(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  r.Skip(2, "two bytes");
  const uint8_t result = r.U8("the result");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  switch (result) {
    case 0:
      Notice("此空地已经被你建造房屋了");
      SetOwnMoney(money);
      return;
    case 1: return Notice("此空地不属于你的");
    case 2: return Notice("此房屋款式不能在此空地建造 请注意家的种类及家的方向");
    case 3: return Notice("你的金钱不足, 购买失败");
    case 4: return Notice("房屋已经存在");
    default: return Notice("");
  }
}

void OnHouseSold(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  const uint8_t result = r.U8("the result");
  // The refusals return before the amounts are read, so such a payload may end with the result
  // byte.
  if (result == 1) return Notice(kNotOwner);
  if (result == 2) return Notice("此屋出租中...... 交易失败");
  if (result != 0) return Notice("");
  const int32_t toRole = r.NonNegative32("the amount paid to the character");
  const int32_t toBank = r.NonNegative32("the amount paid into the bank");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  Notice("你的房屋已成功卖给系统  " + Num(toRole) + "两加到你身上" + Num(toBank) + "两加到钱庄");
  // The server sends the new total, which replaces the money held. The two amounts above go into
  // the notice only and are not added here.
  SetOwnMoney(money);
  CloseHomeAttributes();
}

void OnLandSold(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  r.Skip(1, "a byte");
  const uint8_t result = r.U8("the result");
  if (result == 2) return Notice("你的空地卖给系统失败");
  if (result != 1) return Notice("");
  // In this message the total comes before the two amounts; in OnHouseSold it comes after them.
  // The two read sequences cannot be swapped or merged as they stand.
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  const int32_t toRole = r.NonNegative32("the amount paid to the character");
  const int32_t toBank = r.NonNegative32("the amount paid into the bank");
  Notice("你的空地已成功卖给系统  " + Num(toRole) + "两加到你身上" + Num(toBank) + "两加到钱庄");
  SetOwnMoney(money);
}

void OnSignboard(TStageContext&, TPayloadReader& r) {
  static const char* const kNames[] = {"门派招牌", "武器店招牌", "杂货店招牌", "防具店招牌", "木工所招牌", "食堂招牌"};
  r.U16("the estate map");
  const uint8_t sign = r.U8("the signboard");
  if (sign == 0) return Notice("你的家目前没有放置招牌");
  // Signs 1 to 6 map to kNames[0] to kNames[5], so sign 6 gives the last name. The bound has to
  // change together with the table, or the index below would run past its end.
  if (sign > 6) return Notice("");
  Notice(std::string("招牌放置成功, 目前的招牌是") + kNames[sign - 1]);
}

// Keeps the new door state in the plot currently selected in the home handle. The message's own
// map number is read but not used: the floor comes from the map the scene is on. Without a
// selected plot the state is logged and dropped.
void OnHouseDoorState(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  const uint8_t state = r.U8("the door state");
  Twix_homeHandle* home = wb_HomeHandle;
  Rwix_EmptySpace* plot = home ? home->CurrentPlot() : nullptr;
  if (!plot) {
    WriteErrorLog("OnHouseDoorState: no house is selected; door state " + Num(state) + " not kept");
    return;
  }
  const int32_t map = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  // An odd map number means the ground floor and Door1, an even one the upper floor and Door2: map
  // 101 gives 101 % 2 = 1 and floor "1", map 102 gives 0 and floor "2". Without a scene the map is
  // 0 and counts as even.
  const bool ground = map % 2 != 0;
  (ground ? plot->Door1 : plot->Door2) = state;
  const std::string floor = ground ? "1" : "2";
  if (state == 1) Notice("你已经把" + floor + "楼房子的门打开");
  if (state == 2) Notice("你已经把" + floor + "楼房子的门关闭");
  // The plot is selected again after the door has been written, for every state value, including
  // those that show no notice.
  home->SelectPlotOfMap(map);
}

void OnHouseTaxPaid(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  const uint8_t result = r.U8("the result");
  const uint8_t left = r.U8("the instalments left");
  // The instalments left are kept whatever the result, so a refused payment updates the count too.
  if (wb_HomeHandle) wb_HomeHandle->FLoanLeft = left;
  switch (result) {
    case 0: return Notice("你的房税贷已成功缴纳贷款期数剩" + Num(left) + "期");
    case 1: return Notice(kNotOwner);
    case 2: return Notice("你的金钱不足, 缴税失败");
    case 3: return Notice(" 无法提前付款 交易失败");
    case 4: return Notice("已经付清");
    default: return Notice("");
  }
}

void OnHouseLoanPaid(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  const uint8_t result = r.U8("the result");
  switch (result) {
    case 0: return Notice("你的房税贷已成功缴纳");
    case 1: return Notice(kNotOwner);
    case 2: return Notice("你的金钱不足, 缴贷失败");
    // The braces are required: without them the jump to the later cases would cross the
    // initialisation of the locals declared here, which C++ does not allow.
    case 3: {
      // The game clock counts every field from zero.
      const Twb_SceneCtrl* c = wb_SceneCtrl;
      // Adds one for display, so a stored month of 4 is shown as 5. The lambda is called only when
      // there is a scene; otherwise the date in the notice stays empty.
      const auto n = [](int32_t v) { return Num(v + 1); };
      const std::string today =
          c ? n(c->FYear) + "年" + n(c->FMonth) + "月" + n(c->FDay) + "日" + n(c->FHour) + "时" + n(c->FQuarter) + "刻"
            : std::string();
      return Notice("今天日期: " + today + " 无法提前付款 交易失败");
    }
    case 4: return Notice("房贷尚未缴完前 不用缴税");
    default: return Notice("");
  }
}

// Success is 0 here, and the message brings no new money total, so the role's money is left as it
// is.
void OnLandTaxPaid(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  r.Skip(1, "a byte");
  switch (r.U8("the result")) {
    case 0: return Notice("你已成功缴纳地税");
    case 1: return Notice("非地主 缴纳地税失败");
    case 2: return Notice("你的金钱不足 缴纳地税失败");
    case 3: return Notice("无法提前预缴");
    default: return Notice("");
  }
}

// ---- Plot lists and the village scene ----

std::vector<Rwix_PlotData> ReadPlots(TPayloadReader& r, size_t Count) {
  std::vector<Rwix_PlotData> plots(Count);
  for (Rwix_PlotData& p : plots) Rwix_PlotData::Parse(r.Bytes(Rwix_PlotData::kSize, "a plot record"), p);
  return plots;
}

// Takes the full plot list of a map. The list is kept in the home handle in every case; the
// scene's element values are rebuilt only while the village (scene kind 1) is on show.
void OnHomeHandle16(TStageContext&, TPayloadReader& r) {
  const uint16_t map = r.U16("the estate map");
  // The count comes from the bytes left, as no count field is sent. The division rounds down, so
  // two and a half records give 2 and the half is not read.
  const size_t n = r.Left() / Rwix_PlotData::kSize;
  // Tested before anything is read or stored, so an oversized list is dropped as a whole and the
  // earlier plots stay.
  if (n > Twix_homeHandle::kMaxPlots) {
    WriteErrorLog("OnHomeHandle16: " + Num(static_cast<int64_t>(n)) + " plot records, more than a map has");
    return;
  }
  const std::vector<Rwix_PlotData> plots = ReadPlots(r, n);
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  home->SetPlotList(map, plots);

  // The village refresh: the scene shows each plot's house, door and signboard.
  home->FBuildingRecs.clear();
  for (const Rwix_PlotData& p : plots) home->FBuildingRecs.push_back(p.Raw);
  if (SceneKindOrNone() != 1) return;
  // A reference to the session's vector, not a copy: what is written here is what OnHomeHandle34
  // later changes plot by plot.
  std::vector<int32_t>& states = SessionValue(&THousesState::FSceneStates);
  // Starting again from the map's base values removes what earlier lists had written. On a map
  // that is not a plot map the held values stay and the records are written over them.
  if (Twix_homeHandle::IsPlotMap(map)) states = plot_elements::BaseValues(map);
  for (const Rwix_PlotData& p : plots) plot_elements::WritePlot(states, map, p);
  // The second argument is the index of the last value, not the count: 10 values give 9, and an
  // empty vector gives -1.
  if (wb_SceneHandle) wb_SceneHandle->SetElementStates(states, static_cast<int32_t>(states.size()) - 1);
  // An empty list has no back() to read, so the owner kept from an earlier list stays.
  if (!plots.empty()) SessionValue(&THousesState::FLastPlotOwner) = plots.back().OwnerId;
}

// Applies the held element values to the scene's slots once more: a picture shows,
// a hidden value hides, the others leave the slot as it is.
void ReapplySceneSlots(const std::vector<int32_t>& Values, size_t Slots) {
  TSC_SceneHandle* scene = wb_SceneHandle;
  if (!scene) return;
  // Three limits apply: the slots asked for, the values held and the size of the scene layer. The
  // smallest ends the loop, so neither the vector nor the layer is indexed past its end.
  for (size_t i = 0; i < Slots && i < Values.size() && i < static_cast<size_t>(TSC_SceneHandle::kLayerSize); ++i) {
    const int32_t v = Values[i];
    TElmHandle& e = scene->Element(3, static_cast<int32_t>(i));
    // The picture test comes first, so the hiding branch sees only values that are not pictures.
    // There 5 hides the slot, and so does 2200808, the first value above the limit; 4 would leave
    // the slot untouched.
    if (plot_elements::IsPictureValue(v)) {
      e.FKey = std::to_string(v);
      e.FState = 1;
      e.LoadPicture(e.FKey);
    } else if (v == 5 || v > 2200807) {
      e.FState = 5;
      e.ResetPicture();
    }
  }
}

void OnHomeHandle34(TStageContext&, TPayloadReader& r) {
  const uint16_t map = r.U16("the estate map");
  Rwix_PlotData p;
  Rwix_PlotData::Parse(r.Bytes(Rwix_PlotData::kSize, "the plot record"), p);
  // The record is stored before the checks below, so it is kept even when the scene is not
  // refreshed.
  if (wb_HomeHandle) wb_HomeHandle->SetPlot(map, p);

  // The one-plot refresh of the village on show; inside a house the record is only
  // kept (its upper door is read when a house is loaded).
  if (SceneKindOrNone() != 1 || !Twix_homeHandle::IsPlotMap(map)) return;
  // 0x7FFFFFFF is the largest value a signed 32-bit id can hold. A larger owner or tenant id stops
  // the scene refresh, though the record has already been stored.
  if (p.OwnerId > 0x7FFFFFFFu || p.TenantId > 0x7FFFFFFFu) {
    WriteErrorLog("OnHomeHandle34: plot " + Num(p.PlotNo) + " has an owner or tenant id out of range");
    return;
  }
  std::vector<int32_t>& states = SessionValue(&THousesState::FSceneStates);
  // Writes the plot into the held values first; the slots are then refreshed from the whole
  // vector. If the write is refused, the slots are not touched.
  if (!plot_elements::WritePlot(states, map, p)) {
    WriteErrorLog("OnHomeHandle34: the scene's element values are too few for plot " + Num(p.PlotNo));
    return;
  }
  ReapplySceneSlots(states, plot_elements::SlotCount(map));
}

// ---- Permissions and trade questions ----

void PermitResult(TPayloadReader& r, const std::string& Verb, const char* Full) {
  // Shared by granting and revoking, which differ only in the texts passed in. For a revoke with
  // result 2 the notice is "取消授权给", the name, then "失败(此人未被授权)".
  r.U16("the estate map");
  const uint8_t result = r.U8("the result");
  // The name has no length in front: it is whatever remains of the payload, so it has to be read
  // last.
  const std::string name = r.Rest();
  switch (result) {
    case 1: return Notice(Verb + name + "成功");
    case 2: return Notice(Verb + name + Full);
    case 3: return Notice("查无此人或此人不在线上");
    default: return Notice("");
  }
}

void OnHousePermitGranted(TStageContext&, TPayloadReader& r) { PermitResult(r, "授权给", "失败(满额)"); }
void OnHousePermitRevoked(TStageContext&, TPayloadReader& r) { PermitResult(r, "取消授权给", "失败(此人未被授权)"); }

void OnHousePermitsCleared(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  Notice("你已经取消授权给所有人");
}

void OnHousePermitList(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  const uint8_t org = r.U8("the organisation flag");
  std::vector<std::string> names;
  while (!r.AtEnd()) {
    // Tested before the read, so 101 names are kept and the 102nd is left unread. The list is
    // still shown with the names collected so far, and an empty payload tail shows an empty list.
    if (names.size() == 101) {
      WriteErrorLog("OnHousePermitList: more than 101 names; the rest dropped");
      break;
    }
    names.push_back(r.Text8("a name"));
  }
  ShowPermitList(names, org, true);
}

void OnHouseOrgPermit(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  const uint8_t result = r.U8("the result");
  Notice(result == 1 ? "授权给组织成功" : result == 2 ? "取消授权给组织成功" : "");
}

// A battle under way ignores the offer (ShowHouseOffer).
void OnHouseTradeAsk(TStageContext&, TPayloadReader& r) {
  const uint16_t houseMap = r.U16("the house map");
  const int32_t owner = r.NonNegative32("the owner");
  const int32_t price = r.NonNegative32("the price");
  // Kind 0 marks a house offer. The message names no plot, so 0 is passed in its place;
  // OnLandTradeAsk passes kind 1 and a real plot number.
  ShowHouseOffer(0, houseMap, static_cast<uint32_t>(owner), 0, static_cast<uint32_t>(price));
}

void OnLandTradeAsk(TStageContext&, TPayloadReader& r) {
  const uint16_t map = r.U16("the estate map");
  const uint8_t plot = r.U8("the plot");
  const int32_t owner = r.NonNegative32("the owner");
  const int32_t price = r.NonNegative32("the price");
  ShowHouseOffer(1, map, static_cast<uint32_t>(owner), plot, static_cast<uint32_t>(price));
}

void OnHouseTradeValue(TStageContext&, TPayloadReader& r) {
  // Not used, but it has to be read to reach the amount behind it.
  r.NonNegative32("a value");
  const int32_t amount = r.NonNegative32("the amount");
  const uint8_t result = r.U8("the result");
  if (result != 1) return Notice("租贷人已拒绝 此房屋已租贷失败");
  // The message brings the rent to add, not a new total as in OnLandTradeValue. The sum is made in
  // 64 bits so that it cannot wrap: 4294967000 + 500 gives 4294967500, which is above the 32-bit
  // limit of 4294967295, so the money stays as it was and only the log tells of it.
  const uint64_t money = (wb_Role1 ? wb_Role1->FMoney : 0) + static_cast<uint64_t>(amount);
  if (money > 0xFFFFFFFFu) {
    WriteErrorLog("OnHouseTradeValue: the rent would carry the money past its limit");
    return;
  }
  Notice("租贷人已同意 此房屋已租贷成功");
  SetOwnMoney(static_cast<uint32_t>(money));
}

void OnLandTradeValue(TStageContext&, TPayloadReader& r) {
  const int32_t buyer = r.NonNegative32("the buyer");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  const uint8_t result = r.U8("the result");
  // A buyer the client does not know gives an empty name, and the notice then starts with the
  // fixed text.
  const Twb_Player* p = KnownPlayer(buyer);
  const std::string name = p ? p->GetName() : std::string();
  if (result != 1) return Notice(name + "对方已拒绝 此空地卖出失败");
  Notice(name + "已同意 此空地已成功卖出");
  SetOwnMoney(money);
}

// Carries only reasons why a house cannot be let; there is no success code, and an unknown reason
// gives an empty notice.
void OnHouseTradeState(TStageContext&, TPayloadReader& r) {
  r.U16("the estate map");
  switch (r.U8("the reason")) {
    case 1: return Notice("你不是屋主 无法出租此屋");
    case 2: return Notice("此屋已经出租 无法出租此屋");
    case 3: return Notice("屋主尚未清空家俱 无法出租此屋");
    case 4: return Notice("屋主尚未缴清房贷 无法出租此屋");
    default: return Notice("");
  }
}

// ---- Life skills, owls and servants ----

void OnLifeSkillTraining(TStageContext&, TPayloadReader& r) {
  // Stores the new state of one life skill, then decides whether the training may go on. The
  // values are kept even when it is stopped.
  const uint8_t index = r.U8("the skill");
  // The bound is taken from the array's type, so it follows when the number of life skills
  // changes. It is tested before the index is used below.
  if (index >= std::tuple_size_v<decltype(Twb_Role::FLifeSkills)>) {
    WriteErrorLog("OnLifeSkillTraining: life skill " + Num(index) + " does not exist");
    return;
  }
  const uint8_t level = r.U8("the level");
  const uint32_t exp = r.U32("the training value");
  const uint16_t value = r.U16("the value");
  Twb_Role* role = wb_Role1;
  if (!role) return;
  role->FLifeSkills[index] = {level, exp};
  role->SetAttribute(22, value);
  if (wb_Cursor && wb_Cursor->Kind != 0) Notice("生活技能 修练中...");
  Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  // Stops the training and tells why. The notice appears even when there is no skill object to
  // stop.
  const auto stop = [&](const char* why) {
    if (skill) skill->StopTraining();
    Notice(why);
  };
  // Asked only after the new level has been stored above, so the level just reached is part of the
  // decision. At a sum of 400 or more the limit of the single skill is no longer looked at.
  if (role->SumLifeSkillLevels() >= 400) {
    stop("已超过技能修练等级");
  } else {
    // Extended training lets a skill go on up to level 99; otherwise up to 70.
    const uint8_t limit = skill && skill->FExtendedTraining ? 99 : 70;
    // The limit itself is still allowed: without extended training level 70 goes on and level 71
    // stops.
    if (level > limit) stop("修练技能等级不符");
  }
  // Independent of the level checks, so both can stop the training and show a notice each. An
  // essence of 39 stops it, 40 does not.
  if (role->FEssence < 40) stop("精不足 无法修炼");
}

void OnLifeSkillInUse(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  // Item 0 means that no item is in use any more: the kept name and start time are cleared without
  // a notice.
  if (item == 0) {
    if (skill) {
      skill->FLifeItemName.clear();
      skill->FLifeItemStart = 0;
    }
    return;
  }
  const std::string name = GetItemRecord(item).NameText();
  if (skill) {
    skill->FLifeItemName = name;
    // The start is the client's own frame time at the arrival of the message; the payload brings
    // no time.
    skill->FLifeItemStart = wb_NowTime;
  }
  Notice(name + " 使用中");
}

void OnOwlFound(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  r.Skip(3, "three bytes");
  const uint8_t count = r.U8("the count");
  r.Skip(1, "a byte");
  Notice("你的枭找到了" + Num(count) + "个" + GetItemRecord(item).NameText());
}

void OnServantDismissed(TStageContext&, TPayloadReader&) {
  Notice("钱不够 仆人已解雇, 需重设炼炉状态");
  // The servant is cleared only if the skill object exists; the notice and the gold stove's update
  // happen in either case.
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FServant = 0;
  GoldStoveServantLeft();
}

// Each character of the list (ids to the end; a short tail is ignored) takes the
// owl mark or loses it; true when one of them was on the map.
bool MarkOwls(TPayloadReader& r, uint8_t Mark) {
  bool found = false;
  // Needs four bytes for each pass: a payload of 10 bytes gives two ids and leaves two bytes
  // unread. The id is read before the lookup, so an unknown character is passed over and the loop
  // still moves on.
  while (r.Has(4)) {
    Twb_Man* man = ManOnMap(r.I32("a character"));
    if (!man) continue;
    man->FOwlMark = Mark;
    found = true;
  }
  return found;
}

// Only takes the marks away. The result is not used, so the own role's FOwlFlag keeps its value.
void OnOwlValue(TStageContext&, TPayloadReader& r) { MarkOwls(r, 0); }

void OnOwlState(TStageContext&, TPayloadReader& r) {
  // MarkOwls has to stand first in the condition: with the role test in front, a missing role
  // would skip the marking of the characters altogether.
  if (MarkOwls(r, 1) && wb_Role1) wb_Role1->FOwlFlag = 1;
}

void OnOwlFlown(TStageContext&, TPayloadReader&) {
  Notice("你雇用的枭已经飞走了");
  if (wb_Role1) wb_Role1->FOwlFlag = 1;
}

// ---- The probe ----

void OnEstateProbe(TStageContext&, TPayloadReader&) {
  // The request's payload is not read; the reply does not depend on it.
  if (wb_Commute) wb_Commute->SendMsg(wb_probe::EstateProbeReply());
}

// Sub-codes the server sends without meaning.
void OnEstateIgnored(TStageContext&, TPayloadReader&) {}

}  // namespace

// Binds each sub-code of message 188 to its handler. The sub-codes without meaning are bound to an
// empty handler, so they are accepted and change nothing.
void RegisterEstateHandlers(TDispatch& d) {
  d.AddSub(188, 0, "DispatchEstateMessage", OnEstateIgnored);
  d.AddSub(188, 33, "DispatchEstateMessage", OnEstateIgnored);
  d.AddSub(188, 69, "DispatchEstateMessage", OnEstateIgnored);
  d.AddSubs(188, 100, 255, "DispatchEstateMessage", OnEstateIgnored);
  d.AddSub(188, 1, "OnLandBought", OnLandBought);
  d.AddSub(188, 2, "OnHouseBuilt", OnHouseBuilt);
  d.AddSub(188, 3, "OnHouseSold", OnHouseSold);
  d.AddSub(188, 4, "OnHousePermitGranted", OnHousePermitGranted);
  d.AddSub(188, 5, "OnHousePermitRevoked", OnHousePermitRevoked);
  d.AddSub(188, 6, "OnHousePermitsCleared", OnHousePermitsCleared);
  d.AddSub(188, 7, "OnHousePermitList", OnHousePermitList);
  d.AddSub(188, 8, "OnHouseOrgPermit", OnHouseOrgPermit);
  d.AddSub(188, 9, "OnSignboard", OnSignboard);
  d.AddSub(188, 10, "OnHouseDoorState", OnHouseDoorState);
  d.AddSub(188, 11, "OnHouseTradeAsk", OnHouseTradeAsk);
  d.AddSub(188, 12, "OnHouseTradeValue", OnHouseTradeValue);
  d.AddSub(188, 13, "OnHouseTradeState", OnHouseTradeState);
  d.AddSub(188, 14, "OnHouseTaxPaid", OnHouseTaxPaid);
  d.AddSub(188, 15, "OnHouseLoanPaid", OnHouseLoanPaid);
  d.AddSub(188, 16, "OnHomeHandle16", OnHomeHandle16);
  d.AddSub(188, 32, "OnLandSold", OnLandSold);
  d.AddSub(188, 34, "OnHomeHandle34", OnHomeHandle34);
  d.AddSub(188, 35, "OnLandTradeAsk", OnLandTradeAsk);
  d.AddSub(188, 36, "OnLandTradeValue", OnLandTradeValue);
  d.AddSub(188, 37, "OnLandTaxPaid", OnLandTaxPaid);
  d.AddSub(188, 54, "OnLifeSkillTraining", OnLifeSkillTraining);
  d.AddSub(188, 55, "OnLifeSkillInUse", OnLifeSkillInUse);
  d.AddSub(188, 56, "OnOwlFound", OnOwlFound);
  d.AddSub(188, 57, "OnServantDismissed", OnServantDismissed);
  d.AddSub(188, 58, "OnOwlValue", OnOwlValue);
  d.AddSub(188, 59, "OnOwlState", OnOwlState);
  d.AddSub(188, 60, "OnOwlFlown", OnOwlFlown);
  // The sub-code comes from the same namespace as the reply that OnEstateProbe sends, so the
  // number is not repeated here.
  d.AddSub(188, wb_probe::kEstateProbeSub, "DispatchEstateMessage", OnEstateProbe);
}
