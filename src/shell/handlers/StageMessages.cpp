// The server messages that belong to the stage machine itself: the server's count of
// the play time (51), the online time (137), the data-file checksums (142), the
// champion record (181, sub-code 35), the message with nothing in it (3) and the
// forwarding of the battle codes.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "net/NetCommon.h"
#include "net/PayloadReader.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/OtherRequests.h"
#include "shell/stage/DataFileSums.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/RankUnion.h"
#include "world/Role.h"
#include "engine/util/GameNotice.h"
#include "world/session/HandlerKit.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneStayState.h"

namespace {

void OnEmptyMessage(TStageContext&, TPayloadReader&) {}

void OnHunterMove(TStageContext& Stage, TPayloadReader& r) {
  // u32 scene clock, then the play time as the server counts it (75-second units).
  const std::string_view payload = r.Whole();
  if (payload.size() < 8) throw std::out_of_range("hunter clock shorter than 8 bytes");
  const uint32_t clock = BytesToU32(payload.substr(0, 4));
  Stage.FServerPlayTime = BytesToU32(payload.substr(4, 4));
  // The game time is taken as it comes, its quarter starting now; the next clock tick
  // works out the daylight from it.
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    SessionValue(&TSceneStayState::wb_GameTime) = static_cast<int32_t>(clock);
    scene->FClockBase = wb_NowTime;
  }
}

void OnPendingRequest(TStageContext& Stage, TPayloadReader& Reader) {
  TNetCommon_Read r;
  r.SetData(std::string(Reader.Whole()), 1);
  const uint8_t kind = r.ReadByte();
  if (kind == 1) {
    // The server seeds the online time in 5,000 ms units; from here it is counted on.
    if (!r.HasBytes(5)) throw std::out_of_range("online time seed shorter than 5 bytes");
    Stage.FOnlineUnits = r.ReadCardinal();
    Stage.FOnlineStamp = wb_NowTime;
    Stage.FOnlineCounting = true;
  } else if (kind == 2) {
    // The server asks for the units counted so far (this frame's share included: the
    // tick counts before it dispatches).
    if (wb_MsgSender) SendPendingRequest(*wb_MsgSender, Stage.FOnlineUnits);
  }
}

void OnDataFileChecksumRequest(TStageContext&, TPayloadReader& r) {
  if (r.AtEnd()) throw std::out_of_range("checksum request without its kind");
  const uint8_t kind = r.U8("the checksum kind");
  // A data file that cannot be read ends the handling here: no answer goes out.
  const std::string sums = BuildDataFileChecksums(kind);
  if (wb_MsgSender) SendDataFileSums(*wb_MsgSender, kind, sums);
}

void OnChampionRecord(TStageContext&, TPayloadReader& r) {
  if (wb_RankUnion) wb_RankUnion->Parse(r.Rest());
}

// The organisation headquarters' attack slots as the booking answer names them.
constexpr const char* kAttackSlots[5] = {"00:00～01:30", "16:00～17:30", "18:00～19:30", "20:00～21:30",
                                         "22:00～23:30"};
// The rest value the server sends when the character was not poisoned.
constexpr uint16_t kNoPoison = 20000;

void OnRestRecovery(TStageContext&, TPayloadReader& r) {
  const uint16_t energy = r.U16("the energy");
  const uint32_t breath = r.U32("the breath");
  const uint16_t spirit = r.U16("the spirit");
  const uint16_t poison = r.U16("the poison value");
  const uint16_t faint = r.U16("the faint value");
  if (poison > 52767) r.Fail("the poison value", "a value above 52767");
  if (faint >= 32768) r.Fail("the faint value", "a value of 32768 or more");
  if (breath > 0x7FFFFFFFu) r.Fail("the breath", "a value with the top bit set");
  if (wb_Role1) {
    wb_Role1->FEssence = energy;
    wb_Role1->FVitality = static_cast<int32_t>(breath);
    wb_Role1->FSpirit = spirit;
    if (poison != kNoPoison) wb_Role1->FStatus[5] = static_cast<int16_t>(poison - kNoPoison);
    if (faint != 0) wb_Role1->FStatus[9] = static_cast<int16_t>(faint);
  }
  AddNotice("休息结束，目前的精：" + std::to_string(energy) + "  气：" + std::to_string(breath) +
            "  神：" + std::to_string(spirit));
  if (poison == kNoPoison && faint != 0)
    AddNotice("刚刚睡觉时受到风寒现在昏迷中");
  else if (poison != kNoPoison && faint == 0)
    AddNotice("因为被小毒虫咬到以致中毒");
}

void OnAttackSlotBooked(TStageContext&, TPayloadReader& r) {
  const uint8_t s = r.U8("the slot");
  const uint8_t result = r.U8("the result");
  const int slot = s < 6 ? s : s - 5;
  if (slot < 1 || slot > 5) r.Fail("the slot", "a slot outside 1..5");
  AddNotice(std::string(kAttackSlots[slot - 1]) + "  " + (result == 1 ? "预定成功" : "不能预定"));
}

void OnPairedTrainingRefused(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player");
  if (const Twb_Player* p = handlers::KnownPlayer(id)) AddNotice(p->GetName() + "拒绝与你修练玉女心经");
}

void OnRenamed(TStageContext&, TPayloadReader&) { AddNotice("更名成功"); }

// The server's check that the client is its own: a fixed answer.
void OnClientCheck(TStageContext&, TPayloadReader&) {
  if (wb_MsgSender) SendRawMsg(*wb_MsgSender, std::string("\x45") + "Tb5&Nk3");
}

}  // namespace

void RegisterFeature181Handlers(TDispatch& d);

void RegisterStageHandlers(TDispatch& d) {
  d.Add(3, "OnEmptyMessage", OnEmptyMessage);
  d.Add(51, "OnHunterMove", OnHunterMove);
  d.Add(137, "OnPendingRequest", OnPendingRequest);
  d.Add(142, "OnDataFileChecksumRequest", OnDataFileChecksumRequest);
  // Paired training, rest, quiz, guess-the-lights and the organisation fight days
  // come with their features.
  d.Name(181, "OnFeatureMessage181");
  d.AddSub(181, 35, "OnChampionRecord", OnChampionRecord);
  d.AddSub(181, 3, "OnPairedTrainingRefused", OnPairedTrainingRefused);
  d.AddSub(181, 6, "OnRestResult", OnRestRecovery);
  d.AddSub(181, 12, "OnAttackSlotBooked", OnAttackSlotBooked);
  d.AddSub(181, 28, "OnRenamed", OnRenamed);
  d.AddSub(181, 33, "OnClientCheck", OnClientCheck);
  RegisterFeature181Handlers(d);
}
