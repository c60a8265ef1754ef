// Code 93, the server's short notices: timed effects added, refused or run out, the
// results of item use, refused moves, the daily login, martial-art proficiency,
// numbered notices, an event's kill values, two server lists, a sparring invitation,
// a battle countdown and the results of card top-ups.
//
// The first byte is the sub-code; most sub-codes carry a kind byte after it, and the
// rest of the payload goes to the sub-handler, which reads it from its first byte
// again. Fields missing at the end of that rest read as 0 (texts as empty): the soft
// reads of the shared field reader. A 32-bit value with its top bit set, more than
// five notice parameters and a kill-value slot out of its bounds end the message.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/effects/EffectManager.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/Role_SyncInfo.h"
#include "engine/tables/SchoolTables.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/StopWatch.h"
#include "features/contests/GiftOpeners.h"
#include "features/mall/shop/PointMallModule.h"
#include "features/trade/BackHandle.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/NoticeTexts.h"
#include "items/NoteAsks.h"
#include "items/Ozm_Form.h"
#include "net/NetCommon.h"
#include "net/PayloadReader.h"
#include "net/requests/PartyRequests.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/handlers/MountValues.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm_Big.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Role.h"
#include "shell/ShellState.h"

// The answer to a sparring invitation (the inviter's id as the box's tag): refused on
// the maps where nobody spars, and by a merchant answering his own id.
void AnswerSparringInvite(bool accepted, int32_t inviter);

namespace {

using handlers::KnownPlayer;
using note_form::Notice;

// A numbered notice's parameter; only the first value is ever used.
struct TNetSimpleMessage {
  int32_t Value = 0;
  std::string Text;
};
constexpr size_t kNoticeParams = 5;
using TNoticeParams = std::array<TNetSimpleMessage, kNoticeParams>;

// Ends the message: the dispatcher logs the one line and drops the rest.
struct TNoticeStop : std::out_of_range {
  using std::out_of_range::out_of_range;
};

TNetCommon_Read ReaderOf(const std::string& data) {
  TNetCommon_Read r;
  r.SetData(data, 1);
  return r;
}

// The name of an item number that has a record of the item table.
bool ItemNameOf(uint32_t itemNo, std::string& name) {
  if (itemNo > 0xFFFF || GetItemRecordIndex(static_cast<uint16_t>(itemNo)) == 0) return false;
  name = GetItemRecord(static_cast<uint16_t>(itemNo)).NameText();
  return true;
}
std::string ItemName(uint32_t itemNo) {
  std::string name;
  ItemNameOf(itemNo, name);
  return name;
}

const EffectRecord* EffectOf(uint32_t id) {
  return wb_EffectTB ? wb_EffectTB->FindEffect(static_cast<int32_t>(id)) : nullptr;
}

// Clears the parameters and reads n of them (at most five).
void ReadNoticeParams(TNetCommon_Read& r, TNoticeParams& params) {
  params.fill(TNetSimpleMessage{});
  const uint8_t n = r.ReadByte();
  if (n > kNoticeParams) throw TNoticeStop("more than five notice parameters");
  for (size_t i = 0; i < n; ++i) {
    params[i].Value = static_cast<int32_t>(r.ReadCardinal());
    params[i].Text = r.ReadString();
  }
}

// ---- 1: the bag's server lists ----
void OnBagNotice(uint8_t kind, const std::string& rest) {
  switch (kind) {
    case 1:
      if (wb_BackHandle) wb_BackHandle->OnList(rest);
      return;
    case 2: return Notice("还未到刷新时间");
    case 3:
      if (wb_BackHandle) wb_BackHandle->OnTaken(rest);
      return;
    default: return;
  }
}

// ---- 2: timed effects and item use ----
void OnEffectRefused(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint8_t reason = r.ReadByte();
  const uint32_t id = r.ReadCardinal();
  switch (reason) {
    case 1:
    case 3:
      return Notice("效果添加失败");
    case 2:
      return Notice("条件不足,无法添加效果");
    case 4: {
      const EffectRecord* def = EffectOf(id);
      return Notice((def ? def->NoticeNameText() : std::string()) + "效果内无法使用");
    }
    case 5:
      if (id != 0) Notice("<" + ItemName(id) + ">" + "物品已使用");
      return;
    default:
      return;
  }
}

void OnEffectList(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint8_t mode = r.ReadByte();
  const uint8_t count = r.ReadByte();
  if (mode == 1 || mode == 2 || mode == 4) {
    for (int i = 0; i < count; ++i) {
      const uint32_t id = r.ReadCardinal();
      const uint8_t timeKind = r.ReadByte();
      const int64_t remaining = r.ReadInt64();
      const uint32_t a = r.ReadCardinal();
      const uint32_t b = r.ReadCardinal();
      const uint32_t c = r.ReadCardinal();
      const EffectRecord* def = EffectOf(id);
      // The three values are the server's; the manager keeps them unread.
      if (wb_EffectManager)
        wb_EffectManager->Add(static_cast<int32_t>(id), timeKind, remaining, 0, 0, static_cast<int32_t>(c),
                              static_cast<int32_t>(b), static_cast<int32_t>(a), def);
      if (!def)
        Notice("效果添加成功");
      else if (remaining == 0)
        Notice(def->StartTextText());
      else if (timeKind == 0 || timeKind == 1)
        Notice(def->StartTextText() + ",剩余时间为" + DurationText(remaining, true));
    }
  } else if (mode == 3) {
    for (int i = 0; i < count; ++i) {
      const uint32_t id = r.ReadCardinal();
      if (id == 0) continue;
      if (wb_EffectManager) wb_EffectManager->Remove(static_cast<int32_t>(id));
      const EffectRecord* def = EffectOf(id);
      Notice((def ? def->NoticeNameText() : std::string()) + "效果到达使用时间");
    }
  }
}

// The item's name when there is an item, else the effect's; Undefined when only an
// effect without a definition names the use; empty when neither does.
std::string UseSubject(uint32_t item, uint32_t effect, bool& undefined) {
  undefined = false;
  if (item > 0) return ItemName(item);
  if (effect == 0) return std::string();
  const EffectRecord* def = EffectOf(effect);
  undefined = def == nullptr;
  return def ? def->NoticeNameText() : std::string();
}

void OnItemUseResult(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint16_t code = r.ReadWord();
  const uint32_t effect = r.ReadCardinal();
  const uint32_t item = r.ReadCardinal();
  const auto c = static_cast<int8_t>(code & 0xFF);
  if (c >= 0) {
    // Online-time conditions 27 and 28 name their hours; the others say nothing.
    TEffectManager::ShowConditionMessage(static_cast<uint8_t>(c), static_cast<int32_t>(item));
    return;
  }
  if (item == 0 && effect == 0) return;
  bool undefined = false;
  const std::string subject = UseSubject(item, effect, undefined);
  if (c == -2 || c == -1) {
    if (undefined) return Notice("无法使用");
    return Notice("[" + subject + "]" + (c == -2 ? "使用期间，无法自修" : "已使用"));
  }
  if (item > 0) return Notice(subject + "无法使用");
  Notice(subject + "效果添加失败");
}

void OnEffectFlags(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const int32_t flags = r.ReadInteger();
  if (wb_Role1) wb_Role1->FEffectFlags = flags;
}

void OnEffectNotice(uint8_t kind, const std::string& rest) {
  switch (kind) {
    case 1: return OnEffectRefused(rest);
    case 2: return OnEffectList(rest);
    case 3: return OnItemUseResult(rest);
    case 4: return OnEffectFlags(rest);
    default: return;
  }
}

// ---- 3: refused moves ----
void OnMoveRefused(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  switch (r.ReadByte()) {
    case 2: return Notice("移动失败");
    case 3: return Notice("战斗中，不能移动");
    case 4: return Notice("运镖中，不能移动");
    case 5: return Notice("坐船中，不能移动");
    case 6: return Notice("搭车中，不能移动");
    case 10: return Notice("不是队长，不能移动");
    case 11: return Notice("队友在战斗中，不能移动");
    case 12: return Notice("队友在运镖中，不能移动");
    case 13: return Notice("队友在坐船中，不能移动");
    case 14: return Notice("队友在搭车中，不能移动");
    case 15: return Notice("监狱中，不能移动");
    default: return;
  }
}

// ---- 4: the daily login ----
void OnDailyLogin(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint16_t word = r.ReadWord();
  const uint16_t value = r.ReadWord();
  Twb_Role* role = wb_Role1;
  if (!role) return;
  role->FDailyLoginWord = word;
  role->FDailyLoginValue = value;
  // High byte 0: today's gift still waits; the window is offered once.
  if ((word >> 8) == 0 && !role->FDailyGiftShown) OpenDayLoginWindow();
  role->FDailyGiftShown = 1;
}

void OnDailyRewardResult(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  switch (r.ReadByte()) {
    case 0: return Notice("领取每日奖励成功");
    case 1: return Notice("领取每日奖励失败");
    default: return;
  }
}

// ---- 5 to 7: numbered notices and proficiency ----
void OnNumberedNotice(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint16_t index = r.ReadWord();
  TNoticeParams params;
  ReadNoticeParams(r, params);
  constexpr uint16_t kStillWorking = 20, kSilent = 21;
  if (index == kStillWorking) {
    // The item whose effect still works, by its number in the first parameter.
    std::string name;
    if (params[0].Value >= 0 && ItemNameOf(static_cast<uint32_t>(params[0].Value), name))
      Notice(name + GetNoticeText(index));
    return;
  }
  if (index == kSilent) return;
  const std::string text = GetNoticeText(index);
  if (!text.empty()) Notice(text);
}

void OnProficiencyGain(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint32_t art = r.ReadCardinal();
  const uint32_t amount = r.ReadCardinal();
  if (art == 0 || amount == 0 || !wb_KFManager) return;
  const std::string name = wb_KFManager->GetArtName(static_cast<int32_t>(art), 0);
  if (!name.empty()) Notice("武功<" + name + ">获得熟练度" + std::to_string(amount));
}

void OnNumberedSystemNotice(TStageContext& Stage, const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint8_t kind = r.ReadByte();
  if (kind == 4) return;
  const uint16_t index = r.ReadWord();
  TNoticeParams params;
  ReadNoticeParams(r, params);
  std::string text = GetNoticeText(index);
  constexpr uint16_t kSchoolWon = 22;
  if (index == kSchoolWon)
    text = "<" + SchoolName(static_cast<uint8_t>(params[0].Value)) + ">" + text;
  else if (text.empty())
    return;
  Stage.ShowSystemNotice(kind, text);
}

// ---- 8: the kill values of an event ----
// A slot's rank and value, both in bounds, or the message ends.
size_t KillSlot(uint8_t rank, uint32_t value) {
  if (rank < 1 || rank > 5) throw TNoticeStop("kill-value rank " + std::to_string(rank) + " outside 1..5");
  if (value > 0xFFFF) throw TNoticeStop("kill value " + std::to_string(value) + " above 65,535");
  return rank - 1u;
}

void OnKillValueNotice(uint8_t kind, const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  Twb_Role* role = wb_Role1;
  if (kind == 1) {
    const uint16_t value = r.ReadWord();
    if (role) role->FPlayerKillValue = value;
  } else if (kind == 2 || kind == 3) {
    const uint8_t n = r.ReadByte();
    for (int i = 0; i < n; ++i) {
      const uint8_t rank = r.ReadByte();
      const uint32_t value = r.ReadCardinal();
      if (kind == 2) {
        std::string name = r.ReadString();
        const size_t slot = KillSlot(rank, value);
        if (role) role->FKillNames[slot] = {std::move(name), static_cast<uint16_t>(value)};
      } else {
        const uint8_t school = r.ReadByte();
        const size_t slot = KillSlot(rank, value);
        if (role) role->FKillSchools[slot] = {school, static_cast<uint16_t>(value)};
      }
    }
  }
}

// ---- 9: the two server lists ----
void OnServerList(uint8_t kind, const std::string& rest) {
  TRole_SyncInfo* sync = wb_Role1 ? wb_Role1->FSyncInfo.get() : nullptr;
  if (kind == 1) {
    if (sync) sync->ParseExchangeList(rest);
    Twb_CommandForm::ShowPointExchangeList();
  } else if (kind == 2) {
    if (sync) sync->ParseMallCatalogue(rest);
    PointMallCatalogueArrived(SessionValue(&TShellState::wb_MountValues).FMallRecommended);
  }
}

// ---- 10: a sparring invitation ----
int32_t CurrentMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own) return own->GetMapNo();
  return wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
}

void OnDuelInvitation(TStageContext&, const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint32_t inviter = r.ReadCardinal();
  r.ReadByte();  // sent, not used
  const Twb_Player* player = KnownPlayer(static_cast<int32_t>(inviter));
  if (!player) return;
  const std::string text = player->GetName() + "邀请你单人切磋" + "，需扣除一张比武帖";
  if (wb_CommandForm) wb_CommandForm->FConfirmOwner = 0;
  // A merchant does not spar.
  if (Twb_SceneCtrl::OwnIsMerchant()) return;
  note_asks::MarkDuelPending();
  TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
  if (box) {
    if (box->CancelButton) box->CancelButton->SetLeft(100);
    box->ConfirmWithCountdown(static_cast<int32_t>(inviter), text, 60, AnswerSparringInvite);
  }
  if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
}

// ---- 11: a battle countdown ----
void OnBattleCountdown(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint8_t kind = r.ReadByte();
  const uint32_t seconds = r.ReadCardinal();
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  // The battle information layer draws the line while it runs.
  fight->FJumpText.Start(kind, static_cast<int32_t>(seconds));
}

// ---- 12: a card top-up ----
void OnCardTopUpResult(const std::string& rest) {
  TNetCommon_Read r = ReaderOf(rest);
  const uint8_t result = r.ReadByte();
  const uint32_t points = r.ReadCardinal();
  const std::string card = r.ReadString();
  const std::string text = handlers::CardTopUpText(result, points, card);
  if (text.empty()) return;
  if (wb_MessageForm) wb_MessageForm->ShowMessage(text);
}

void HandleServerNotice(TStageContext& Stage, TPayloadReader& Reader) {
  // The sub-code names the message in the error line of a stop.
  if (!Reader.AtEnd()) Reader.SubCode();
  TNetCommon_Read r = ReaderOf(std::string(Reader.Whole()));
  try {
    const uint8_t sub = r.ReadByte();
    // Sub-codes 5, 6, 7 and 12 have no kind byte.
    const bool hasKind = !(sub == 5 || sub == 6 || sub == 7 || sub == 12);
    const uint8_t kind = hasKind ? r.ReadByte() : 0;
    const std::string rest = r.ReadRest();
    switch (sub) {
      case 1: return OnBagNotice(kind, rest);
      case 2: return OnEffectNotice(kind, rest);
      case 3:
        if (kind == 2) OnMoveRefused(rest);
        return;
      case 4:
        if (kind == 1) {
          OnDailyLogin(rest);
          // Every entry's daily login asks for the free-PK box; it shows once a run.
          if (!Stage.FPkAgreementShown) Stage.ShowPkAgreement();
          Stage.FPkAgreementShown = true;
        } else if (kind == 2) {
          OnDailyRewardResult(rest);
        }
        return;
      case 5: return OnNumberedNotice(rest);
      case 6: return OnProficiencyGain(rest);
      case 7: return OnNumberedSystemNotice(Stage, rest);
      case 8: return OnKillValueNotice(kind, rest);
      case 9: return OnServerList(kind, rest);
      case 10:
        if (kind == 1) OnDuelInvitation(Stage, rest);
        return;
      case 11:
        if (kind == 1) OnBattleCountdown(rest);
        return;
      case 12: return OnCardTopUpResult(rest);
      default: return;
    }
  } catch (const std::out_of_range& stop) {
    // A refused 32-bit value or a bound passed: the rest of the message is dropped.
    Reader.Fail("the notice", stop.what());
  }
}

}  // namespace

void AnswerSparringInvite(bool accepted, int32_t inviter) {
  const TStageContext* stage = StageContext();
  const bool own = stage && inviter == stage->OwnId();
  if ((own && Twb_SceneCtrl::OwnIsMerchant()) || handlers::IsNoSparMap(CurrentMap())) accepted = false;
  if (wb_MsgSender) SendConfirmTarget(*wb_MsgSender, accepted ? 1 : 2, inviter);
}

void TStageContext::ShowPkAgreement() {
  // The box is made on first use and stays on the window stack with the shared ones.
  MakeOKCancelFormBig().Confirm(
      0, "本游戏为自由PK游戏，在游戏各区域均有被PK危险，若继续游戏，则表示您接受机制；如您不同意，请关闭游戏。",
      [](bool accepted, int32_t) { Twb_CommandForm::PkNoticeAnswered(accepted); });
}

void RegisterServerNoticeHandlers(TDispatch& d) { d.Add(93, "HandleServerNotice", HandleServerNotice); }
