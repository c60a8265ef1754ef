// The server's answers to gathering work: the result of one attempt (100), the
// amounts left at the work spots (101), sowing (102), the farm plots' states (103),
// which spots still give (109), and a character's work state (130). The own
// character's automatic work takes its next step from them. Also the tools' wear
// (105), the plots' growth (108), the items and money that jobs pay (71, 76) and the
// job lists of the post office and the escort agency (77, 73).
#include <string>
#include <utility>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/trade/AutoWorkTools.h"
#include "features/trade/EscortHandle.h"
#include "features/trade/TradeState.h"
#include "net/PayloadReader.h"
#include "scene/Fep_Draw.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "world/Fep_Work.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

namespace {

// The cursor of the advanced skills' automatic work with a tool.
constexpr int32_t kAdvancedWorkCursor = 63;

// Results of these items belong to the server's own bookkeeping.
bool IsSilentResult(uint16_t Item) {
  const auto in = [Item](uint16_t a, uint16_t b) { return Item >= a && Item <= b; };
  return in(11180, 11184) || in(12181, 12185) || in(13105, 13109) || in(14095, 14099) || in(15119, 15123) ||
         in(18120, 18124);
}

// A spot that gives no more ends the own work there; the amounts report also tells
// the work zones to stop.
void EndWorkAtExhaustedSpot(Twb_Role* Own, bool Stop) {
  if (wb_Cursor) wb_Cursor->SetKind(0);
  if (Own) Own->FWorkBusy = 0;
  if (wb_Draw) wb_Draw->FWorkMode = false;
  if (Stop && wb_Work) wb_Work->StopWork();
}

bool IsAdvancedTool(uint16_t Item) {
  for (const uint16_t t : {45204, 45211, 45251, 45259, 45266, 45302, 45311, 45318, 45354})
    if (Item == t) return true;
  return false;
}

// The own work at a target ends: no kind, normal cursor, the map's and the role's
// work flags down.
void DropWorkTarget(Twb_Role* Own) {
  if (wb_Work) wb_Work->ResetWorkKind();
  if (wb_Cursor) wb_Cursor->SetKind(0);
  if (wb_Draw) wb_Draw->FWorkMode = false;
  if (Own) Own->FWorkBusy = 0;
}

void ResetToolCursor() {
  if (!wb_Cursor) return;
  wb_Cursor->Reset();
  wb_Cursor->ShortcutSlot = 255;
}

std::string ItemDescription(uint16_t Item) {
  return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).DescriptionText() : std::string();
}

}  // namespace

void TTradeState::OnWorkResult(TSessionContext& c, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint8_t count = r.U8("the count");
  const uint8_t kind = r.U8("the work kind");
  const uint8_t level = r.U8("the level");
  const uint32_t experience = r.U32("the experience");
  Twb_Role* role = c.Role();
  if (IsSilentResult(item) || !role) return;
  // The item into the bag (or the cart), the work level and experience of the kind.
  const auto book = [&] {
    if (wb_Work) wb_Work->ApplyWorkResult(item, count, experience, level, kind);
  };
  if (count > 0) {
    AddNotice("得到 " + KnownItemName(item), 0);
    book();
    if (role->FAutoWorkMode == 1 && role->FWorkBusy != 5) role->StartAutoWork(1);
    return;
  }
  switch (wb_Work ? wb_Work->FCurrentKind : -1) {
    case 1: AddNotice("好硬的木头,手都长水泡了...", 0); break;
    case 2: AddNotice("鱼都不吃饵,等到快睡着...", 0); break;
    case 3: AddNotice("好难挖,手都长水泡了...", 0); break;
    case 4:
      if (wb_Cursor && wb_Cursor->SkillKind == 4) {
        AddNotice("采集种子失败", 0);
        break;
      }
      AddNotice("耕种失败", 0);
      if (item == 44201)
        role->ContinueAutoWork(true);
      else
        role->StartAutoWork(1);
      break;
    default:
      AddNotice("工作失败", 0);
      if (Form3) Form3->OnCraftFailed();
      break;
  }
  book();
}

void TTradeState::OnWorkSpotAmounts(TSessionContext& c, TPayloadReader& r) {
  struct TSpot {
    uint8_t Kind, Spot;
    uint32_t Amount;
  };
  std::vector<TSpot> spots;
  while (!r.AtEnd()) {
    TSpot s{r.U8("the zone kind"), r.U8("the spot"), r.U32("the amount")};
    // Amounts are 16-bit at the server: a larger one means a damaged message.
    if (s.Amount > 0xFFFF) return;
    spots.push_back(s);
  }
  bool exhausted = false;
  for (const TSpot& s : spots) {
    if (wb_Work) wb_Work->SetZoneAvailable(s.Kind, s.Spot, s.Amount != 0);
    exhausted = exhausted || s.Amount == 0;
  }
  if (exhausted) EndWorkAtExhaustedSpot(c.Role(), true);
  // Each report is the beat of automatic work: the next step goes out.
  if (Twb_Role* role = c.Role(); role && role->FAutoWorkMode != 0) role->ContinueAutoWork(true);
}

void TTradeState::OnSowResult(TSessionContext& c, TPayloadReader& r) {
  const uint32_t player = r.U32("the player");
  const uint8_t plot = r.U8("the plot");
  const uint16_t seed = r.U16("the seed");
  const uint8_t result = r.U8("the result");
  Twb_Role* role = c.Role();
  if (result == 1) {
    if (wb_Work) wb_Work->SetFieldOccupant(static_cast<int32_t>(player), plot, seed);
    if (role && role->FId == player) {
      role->StartAutoWork(2);
      AddNotice("种下" + KnownItemName(seed), 0);
    }
  } else if (result == 3) {
    if (wb_Work) wb_Work->SetFieldFlag(static_cast<int32_t>(player), plot);
  } else {
    AddNotice("播种失败!", 0);
  }
}

void TTradeState::OnFarmPlotStates(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint8_t plot = r.U8("the plot");
    const uint8_t state = r.U8("the state");
    if (wb_Work) wb_Work->SetFieldState(plot, state);
  }
}

void TTradeState::OnWorkSpotAvailability(TSessionContext& c, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint8_t kind = r.U8("the zone kind");
    const uint8_t n = r.U8("the spot count");
    for (uint8_t i = 0; i < n; ++i) {
      const uint8_t spot = r.U8("the spot");
      const uint8_t amount = r.U8("the amount");
      if (wb_Work) wb_Work->SetZoneAvailable(kind, spot, amount != 0);
      if (amount == 0) EndWorkAtExhaustedSpot(c.Role(), false);
    }
  }
}

void TTradeState::OnManWorkState(TSessionContext& c, TPayloadReader& r) {
  const uint32_t id = r.U32("the character");
  const uint8_t state = r.U8("the work state");
  r.U8("the work flags");
  if (wb_ManManager)
    if (Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(static_cast<int32_t>(id))))
      man->FWorkState = state;
  Twb_Role* role = c.Role();
  if (!role || role->FId != id) return;
  // Working on: the rations and the tool of the work must last.
  if (state >= 3 && state <= 5) return CheckAutoWorkTools(true, true);
  if (state != 0 || role->FAutoWorkMode == 0) return;
  // The item use of a work step is done: the next one, or the end of automatic work.
  if (role->StartAutoWork(2)) return;
  role->ContinueAutoWork(false);
  if (wb_Cursor) wb_Cursor->SetKind(0);
  if (wb_Draw) wb_Draw->FWorkMode = false;
}

void TTradeState::OnToolBroken(TSessionContext& c, TPayloadReader& r) {
  const uint16_t item = r.U16("the tool");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const uint8_t uses = r.U8("the uses left");
  Twb_Role* role = c.Role();
  if (!role) return;
  if (uses > 0) {
    // Only the count of uses on the tool's tag byte changes.
    role->ChangeItemWear(item, value, uses, tag);
    role->ChangeItemBarWear(item, value, uses, tag);
    return;
  }
  const bool slotCurrent = wb_Cursor && wb_Cursor->ShortcutSlot != 255;
  if (item == 48036) {
    role->RemoveBagItem(item, value, slotCurrent ? 20 : 0, tag);
    ResetToolCursor();
    return;
  }
  AddNotice(KnownItemName(item) + " 坏掉了!", 0);
  for (const uint8_t state : {4, 0, 20})
    if (role->RemoveBagItem(item, value, state, tag)) break;
  role->FWorkBusy = 0;
  const bool autoCursor = wb_Cursor && wb_Cursor->CursorMode != 0;
  if (GetItemRecordIndex(item) != 0 && GetItemRecord(item).Kind == '#' && item != 45005 && !autoCursor)
    ResetToolCursor();
  if (IsAdvancedTool(item)) {
    Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
    uint16_t nextValue = 0;
    uint8_t nextTag = 0;
    if (skill && skill->FindWorkTool(item, nextValue, nextTag)) {
      // The next piece goes on with the work where the broken one stopped.
      role->FPendingToolItem = item;
      if (wb_Cursor) wb_Cursor->SetKind(kAdvancedWorkCursor);
      if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
        scene->FTimedActionStart = wb_NowTime;
        scene->FTimedAction = 1;
      }
      skill->StartAutoWork(skill->FWorkKind, skill->FAreaId, nextTag, nextValue, item);
      return;
    }
    DropWorkTarget(role);
    if (skill) {
      skill->SetActionKind(1);
      skill->FRunning = 0;
    }
    return;
  }
  // The automatic work cursor stops here: its own continuation with the next tool
  // is not known (docs/limits.md).
  if (autoCursor) return;
  if (!role->StartAutoWork(2)) DropWorkTarget(role);
}

void TTradeState::OnFarmPlotGrowth(TSessionContext&, TPayloadReader& r) {
  // Plots 1..20 in order; more records than plots end the message.
  for (int32_t plot = 1; !r.AtEnd() && plot <= 20; ++plot) {
    const uint8_t state = r.U8("the plot state");
    const uint16_t crop = r.U16("the crop");
    const uint8_t seconds = r.U8("the growth seconds");
    if (wb_Work) wb_Work->SetFieldInfo(plot, state, crop, seconds);
  }
}

void TTradeState::OnWorkItemGained(TSessionContext& c, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  if (Twb_Role* role = c.Role()) role->AddBagItem(item, value, 0, tag);
  AddNotice("获得打工物品" + ItemDescription(item), 0);
}

void TTradeState::OnJobItemGained(TSessionContext& c, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const uint32_t money = r.U32("the money");
  if (Twb_Role* role = c.Role()) {
    role->AddBagItem(item, value, 0, tag);
    role->FMoney = money;
  }
  FreeBodyGaurdHandle();
  AddNotice("获得打工物品" + ItemDescription(item), 0);
}

void TTradeState::OnEscortPostState(TSessionContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the list kind");
  if (kind < 1 || kind > 6) return;
  std::vector<uint32_t> values;
  while (!r.AtEnd()) values.push_back(r.U32("a job value"));
  ShowEscortJobOffers(kind, std::move(values));
}

void TTradeState::OnBodyguardList(TSessionContext&, TPayloadReader& r) {
  std::vector<TSC_BodyGaurdSelfBoj> items;
  while (!r.AtEnd()) {
    TSC_BodyGaurdSelfBoj item;
    item.Sender = r.Text8("the owner's name");
    item.Item = r.U16("the item");
    item.Value = r.U16("the value");
    item.Tag = r.U8("the tag");
    items.push_back(std::move(item));
  }
  ShowEscortReceiveList(std::move(items));
}

void RegisterWorkHandlers(TStateHandlers<TTradeState>& h) {
  h.Code<&TTradeState::OnWorkResult>(100);
  h.Code<&TTradeState::OnWorkSpotAmounts>(101);
  h.Code<&TTradeState::OnSowResult>(102);
  h.Code<&TTradeState::OnFarmPlotStates>(103);
  h.Code<&TTradeState::OnWorkSpotAvailability>(109);
  h.Code<&TTradeState::OnManWorkState>(130);
  h.Code<&TTradeState::OnToolBroken>(105);
  h.Code<&TTradeState::OnFarmPlotGrowth>(108);
  h.Code<&TTradeState::OnWorkItemGained>(71);
  h.Code<&TTradeState::OnJobItemGained>(76);
  h.Code<&TTradeState::OnEscortPostState>(77);
  h.Code<&TTradeState::OnBodyguardList>(73);
}
