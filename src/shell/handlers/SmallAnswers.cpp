// Small answers of the server: a martial-art switch (110), the master's letters (119),
// leaving a sect (124), a stored-value card (146), the referrer question (148) and, of
// the contest message (169), the items the server scatters over the map and the
// remaining time of an offer.
#include <array>
#include <cmath>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/ContestServices.h"
#include "features/mall/topup/TopUpModule.h"
#include "features/sects/SectFounding.h"
#include "hud/ControlForm.h"
#include "hud/WugonForm.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "scene/Tol_GushItemMrg.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MessageForm.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "hud/HudState.h"

using handlers::kWarningLetter;

namespace {
// Sub-codes of 169: the remaining time (in units of 5.1 seconds), and items flying
// out over the map.
constexpr uint8_t kRemainingTimeSubCode = 206;
constexpr uint8_t kGushItemsSubCode = 211;

void OnWugonSwitchResult(TStageContext&, TPayloadReader& r) {
  const uint8_t slot = r.U8("the slot");
  const uint16_t art = r.U16("the martial art");
  if (slot > 14) r.Fail("the slot", "a slot above 14");
  if (!wb_Role1) return;
  uint16_t& entry = wb_Role1->FArtSlots[slot];
  if (entry == art) AddNotice("武功切换失败, 请稍候再试");
  entry = art;
  if (SessionSlot(&THudState::wb_WugonForm)) SessionSlot(&THudState::wb_WugonForm)->RebuildSkillLists();
  if (TDZ_Fight* fight = wb_DZ_Fight) fight->RebuildCommandList();
}

void OnCardRechargeResult(TStageContext& Stage, TPayloadReader& r) {
  if (Stage.FStage == 1) return;  // nothing of it belongs to the login
  const uint8_t result = r.U8("the result");
  const int32_t points = r.NonNegative32("the points");
  const std::string card = r.Text16("the card number");
  // A result the batch top-up window waits for is its own; it shows no box.
  if (BatchTakesCardResult(card, result)) return;
  const std::string text = handlers::CardTopUpText(result, points, card);
  if (text.empty()) return;
  if (wb_MessageForm) wb_MessageForm->ShowMessage(text);
}

void OnAskReferrer(TStageContext& Stage, TPayloadReader& r) {
  Stage.FReferrerValue = r.U32("the value");
  const uint8_t ask = r.U8("the ask");
  if (ask == 0) {
    Stage.FReferrerSkipped = true;
    return;
  }
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请输入给你正式版游戏光碟的玩家ID",
                              [&Stage](bool ok, const std::string& text) { Stage.AnswerReferrer(ok, text); });
}

void OnMasterWarning(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("an item");
    const uint16_t value = r.U16("a value");
    const uint8_t wear = r.U8("a tag");
    const uint8_t count = r.U8("a count");
    for (uint8_t i = 0; i < count && wb_Role1; ++i)
      if (!wb_Role1->AddBagItem(item, value, 0, wear)) break;
    if (item == 58119) AddNotice("你的师父寄警告函给你  ");
  }
}

void OnSectLeft(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const auto leave = [] {
    if (wb_Role1) wb_Role1->RemoveItemEntries(kWarningLetter, -1, 4);
    AddNotice("你已经脱离门派");
    RemoveSectTokens();
  };
  const auto clearMembership = [] {
    if (!wb_Role1) return;
    wb_Role1->SetSectId(0);
    if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr; own && own->FPlayer)
      own->FPlayer->SetSectName("");
  };
  switch (result) {
    case 1:
      leave();
      if (wb_Role1) wb_Role1->ScaleSkillLevels(1, 2);
      clearMembership();
      break;
    case 2: AddNotice("无法背叛门派"); break;
    case 3:
      if (wb_Role1) wb_Role1->ScaleSkillLevels(4, 5);
      break;
    case 4:
      if (wb_Role1) wb_Role1->ScaleSkillLevels(1, 2);
      RemoveSectTokens();
      AddNotice("你已经脱离门派");
      break;
    case 5:
      leave();
      clearMembership();
      break;
    default: break;
  }
}

void OnRaceGushItems(TStageContext&, TPayloadReader& r) { AddGushItems(r.Rest()); }

void OnRaceTimeLeft(TStageContext&, TPayloadReader& r) {
  AddNotice("剩余有效时间 " + FormatDuration(RemainingSeconds(r.U32("the remaining time"))));
}

// 169/110: the control panel's three event values, its byte and the companion's two
// switches; 111: the switches alone.
void OnCompanionSwitches(TStageContext&, TPayloadReader& r) {
  std::array<uint32_t, 3> values{};
  uint8_t byte = 0;
  const bool full = r.CurrentSubCode() == 110;
  if (full) {
    for (uint32_t& v : values) v = r.U32("an event value");
    byte = r.U8("the panel byte");
  }
  const uint8_t reinforce = r.U8("the reinforce switch");
  const uint8_t active = r.U8("the active switch");
  Twb_ControlForm* panel = wb_ControlForm;
  if (!panel) return;
  if (full) {
    panel->FEventValues = values;
    panel->FEventByte = byte;
  }
  panel->FCompanionReinforce = reinforce == 1 ? 1 : 0;
  panel->FCompanionActive = active == 1 ? 1 : 0;
}

}  // namespace

void RegisterSmallAnswerHandlers(TDispatch& d) {
  d.Add(110, "OnWugonSwitchResult", OnWugonSwitchResult);
  d.Add(119, "OnMasterWarning", OnMasterWarning);
  d.Add(124, "OnSectLeft", OnSectLeft);
  d.Add(146, "OnCardRechargeResult", OnCardRechargeResult);
  d.Add(148, "OnAskReferrer", OnAskReferrer);
  d.AddSub(169, kGushItemsSubCode, "OnRaceGushItems", OnRaceGushItems);
  d.AddSub(169, kRemainingTimeSubCode, "OnRaceTimeLeft", OnRaceTimeLeft);
  d.AddSubs(169, 110, 111, "OnCompanionSwitches", OnCompanionSwitches);
}
