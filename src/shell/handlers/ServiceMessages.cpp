// Message 189, the services of the game world. The world's placed objects take
// sub-codes 2, 26, 27, 46 and 47; the own stall's list is OwnStallMessages.cpp's;
// sub-code 20 carries the battle units' effect numbers (BattleItemMessages.cpp); the
// advanced skills, repair and furnace are AdvancedSkillMessages.cpp's, the pass code
// and the confession board PassCodeMessages.cpp's. The small services are answered
// here, and the sub-codes without effect (59 and 60 among them) are taken as such.
#include <algorithm>
#include <string>

#include "engine/util/GameNotice.h"
#include "features/houses/Radar.h"
#include "features/mall/InnerPill.h"
#include "features/mall/Ozm_Laba.h"
#include "features/mall/Tol_NormalForm.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/requests/RequestBytes.h"
#include "scene/SceneLinks.h"
#include "shell/handlers/BattleItemMessages.h"
#include "world/session/HandlerKit.h"
#include "shell/handlers/ServiceState.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "features/mall/MallState.h"
#include "shell/ShellState.h"

using handlers::ManOnMap;

// Reads the sub-codes of 189 field by field in wire order and puts the values into the own role,
// into session state or onto characters on the map, with a notice or an answer to the server where
// one is due. The role, the mall state and the windows can be absent, so they are tested before
// use. A change to the inner pill goes into the session's record first and then to the window, if
// that is up. RegisterServiceHandlers ties the handlers to their sub-codes and also calls the two
// registration functions declared here, so one call sets up both groups with it.
void RegisterPassCodeHandlers(TDispatch& d);
void RegisterAdvancedSkillHandlers(TDispatch& d);

namespace {

// The least OnlineUnits value at which a confession is put to the player; 1199 is refused, 1200 is
// asked.
constexpr uint32_t kConfessionOnlineTime = 1200;

std::string U32(uint32_t v) { return wb_req::U32(v); }

// The sub-codes registered for it are exactly the ones the world's placed objects take.
// The own claim on the area the radar tracks ends the radar's search.
void CloseRadarOnOwnArea(TStageContext& Stage, TPayloadReader r) {
  // One entry takes 2 + 4 + 2 + 4 + 1 = 13 bytes, the sum of the reads below. A change to these
  // reads must change this number too, or the loop starts an entry it can't finish. A shorter tail
  // is left unread.
  while (r.Has(13)) {
    r.U16("the item");
    const int32_t owner = r.I32("the owner");
    const uint16_t area = r.U16("the area");
    r.Skip(4, "the place");
    // The operation byte has to be read for every entry, so it stands first in the test; behind
    // the owner test it would be skipped for other owners and the next entry would start one byte
    // early.
    if (r.U8("the operation") == 1 && owner == Stage.OwnId()) CloseRadarForArea(area);
  }
}

void OnPlacedServiceMessage(TStageContext& Stage, TPayloadReader& r) {
  // The copy is taken before the placed-object handler reads on in r, so that the radar's pass
  // over sub-code 2 starts again at the first entry.
  const TPayloadReader areas = r;
  HandlePlacedServiceMessage(static_cast<uint8_t>(r.CurrentSubCode()), r);
  if (r.CurrentSubCode() == 2) CloseRadarOnOwnArea(Stage, areas);
}

void Ignore(TStageContext&, TPayloadReader&) {}

void OnAdvancedSkillRecords(TStageContext&, TPayloadReader& r) {
  for (size_t j = 0; r.Has(8); ++j) {
    // The role's table is filled up to 16 records and further ones in the message are dropped. A
    // message with fewer records leaves the later slots as they were, because nothing is cleared
    // first.
    if (j >= 16) return;
    TRolePracticeRecord rec;
    rec.Kind = r.U8("the kind");
    rec.Skill = r.U8("the sub-kind");
    rec.Value16 = r.U16("the level");
    rec.Value32 = r.U32("the experience");
    if (wb_Role1) wb_Role1->FPracticeRecords[j] = rec;
  }
}

void OnAdvancedSkillDeleted(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  const uint8_t sub = r.U8("the sub-kind");
  if (wb_Role1) wb_Role1->RemovePracticeRecord(kind, sub);
}

void OnServiceRecords(TStageContext&, TPayloadReader& r) {
  if (!wb_Role1) return;
  auto& records = wb_Role1->FServiceRecords;
  // All records are emptied before the first read, so nothing of the former list stays behind. The
  // message has no count: it must hold one 5-byte record, kind and value, for each slot.
  records = {};
  for (size_t i = 0; i < records.size(); ++i) {
    auto& rec = records[i];
    rec.Kind = r.U8("the service kind");
    rec.Value = r.U32("the service value");
    // The same eleven records are the third-tier skills: level and experience.
    wb_Role1->FThirdTierSkills[i] = {rec.Kind, rec.Value};
  }
}

// The server's check of the client: a fixed answer.
void OnServiceCheck(TStageContext&, TPayloadReader&) {
  // The six zero bytes are added with the count constructor, because zeros written into the
  // literal would end the text at the first of them. The answer is 2 + 7 + 6 = 15 bytes long.
  CommuteSend(std::string{'\x3D', '\x07'} + "Vq2%Lr8" + std::string(6, '\0'));
}

void OnOfflinePractice(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 1) AddNotice(std::string("离线练功") + "设定成功");
  if (result == 2) AddNotice(std::string("离线练功") + "设定失败");
}

void OnPetByte(TStageContext&, TPayloadReader& r) {
  const uint8_t v = r.U8("the pet byte");
  if (wb_Role1) wb_Role1->FPetOut = v;
}

void OnServiceValue(TStageContext&, TPayloadReader& r) {
  const uint32_t v = r.U32("the service value");
  if (wb_Role1) wb_Role1->FServiceValue = v;
}

void OnQuizQuestion(TStageContext&, TPayloadReader& r) {
  const uint16_t number = r.U16("the question number");
  const uint8_t doubled = r.U8("the doubled flag");
  // Only a flag of exactly 1 counts as doubled. What follows the three bytes read here goes on
  // unparsed.
  OpenQuizQuestion(number, doubled == 1, r.Rest());
}

void OnRankRecords(TStageContext&, TPayloadReader& r) {
  const std::string bytes = r.Bytes(3 * TServiceState::kRankBytes, "the ranking records");
  TServiceState& s = SessionValue(&TShellState::wb_ServiceState);
  for (size_t i = 0; i < 3; ++i) {
    auto& rec = s.RankRecords[i];
    // The three records lie end to end, so with 45 bytes each they start at 0, 45 and 90 of the
    // 135 bytes read.
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * rec.size()), rec.size(), rec.begin());
    // A record with a state other than 0 stays as the server sent it. With state 0 the name is
    // replaced by the text for a vacant place, written as a short string: length at 29, characters
    // from 30. The record's end leaves 15 bytes for them, which a longer text must not pass.
    if (rec[28] != 0) continue;
    static const std::string kVacant = "从缺";
    rec[29] = static_cast<uint8_t>(kVacant.size());
    std::copy(kVacant.begin(), kVacant.end(), rec.begin() + 30);
    rec[8] = 0;
  }
  // On the ranking map the three ranking NPCs take the figures of the records' states.
  if (wb_Role1 && wb_NPCManager && wb_ManManager && wb_ManManager->FOwnMan && wb_ManManager->FOwnMan->GetMapNo() == 2800)
    wb_NPCManager->ShowFlagStates(s.RankRecords[0][28], s.RankRecords[1][28], s.RankRecords[2][28]);
}

void OnExchangeResult(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  const int32_t id = r.I32("the character");
  // The result is for one character only; a message that names another one ends here without a
  // notice.
  if (id != Stage.OwnId()) return;
  const std::string rest = r.Rest();
  TPayloadReader d(rest, 0);
  if (kind == 2) {
    d.Skip(6, "the values");
    const uint8_t length = d.U8("the text length");
    // The result byte lies behind a text of variable length and 8 more bytes. With a length of 5,
    // 13 bytes are skipped and the result is read at offset 6 + 1 + 13 = 20 of the rest.
    d.Skip(length + 8u, "the text and values");
    switch (d.U8("the result")) {
      case 0: AddNotice("兑换失败！"); break;
      case 1: AddNotice("兑换成功！"); break;
      case 2: AddNotice(" 验证码错误！ 请至挖宝馆手机WAP网页进行确认。"); break;
      default: break;
    }
  } else if (kind == 3) {
    d.Skip(6, "the values");
    AddNotice("获得酷币" + std::to_string(d.U32("the coins")));
  }
}

// Sets service marks on characters until the payload holds no full entry. In the single form an
// entry is just the 4-byte id and switches mark 0 on; otherwise a mark and a switch byte follow, 6
// bytes in all.
void MarkMen(TPayloadReader& r, bool single) {
  while (r.Has(single ? 4 : 6)) {
    const int32_t id = r.I32("the character");
    uint8_t index = 0, on = 1;
    if (!single) {
      index = r.U8("the mark");
      on = r.U8("the switch");
      // A mark above 6 ends the whole list, not just this entry; the entries before it have
      // already taken effect.
      if (index > 6) return;
    }
    // A character not found on the map is passed over, and the list goes on with the next entry.
    if (Twb_Man* man = ManOnMap(id)) man->FServiceMarks[index] = on != 0 ? 1 : 0;
  }
}

// The inner-pill window shows the record again when a change arrives while it is up.
void RefreshInnerPillWindow() {
  if (SessionSlot(&TMallState::wb_TolNormalForm) && SessionSlot(&TMallState::wb_TolNormalForm)->Visible) SessionSlot(&TMallState::wb_TolNormalForm)->RefreshPill();
}

void OnInnerPillMessage(TStageContext&, TPayloadReader& r) {
  TMallState* mall = SessionState<TMallState>();
  // Without the mall state the message is dropped whatever its kind, as the pill record lives
  // there.
  if (!mall) return;
  TInnerPill& pill = mall->wb_InnerPill;
  switch (r.U8("the kind")) {
    case 1: {
      const uint8_t result = r.U8("the result");
      if (result == 1) AddNotice("获得一颗五行内丹");
      if (result == 2) AddNotice("选择失败");
      break;
    }
    case 2:
      pill.Assign(r.Bytes(TInnerPill::kBytes, "the inner-pill record"));
      RefreshInnerPillWindow();
      break;
    case 3: {
      pill.SetLevelValue(r.U16("the level value"));
      // Every full 100 of the level value adds 6 to a base of 5: a value of 250 gives 2 * 6 + 5 =
      // 17.
      const int effect = pill.LevelValue() / 100 * 6 + 5;
      // The effect is kept in one byte. A level value of 4199 still gives 251, while 4200 would
      // give 257; then the new level value stays stored, but the effect keeps its former value and
      // the window is not refreshed.
      if (effect > 254) return;
      pill.SetEffect(static_cast<uint8_t>(effect));
      RefreshInnerPillWindow();
      break;
    }
    case 4:
      pill.SetValue(r.U32("the pill value"));
      RefreshInnerPillWindow();
      break;
    case 5: MarkMen(r, false); break;
    case 6:
      if (r.U8("the result") == 1) {
        AddNotice("转换成功");
        // A successful conversion is followed at once by a request to the server; a failed one
        // sends nothing.
        CommuteSend(std::string{'\x31', '\xAF', '\x02'});
      } else {
        AddNotice("转换失败");
      }
      break;
    case 7: MarkMen(r, true); break;
    case 8: {
      const uint8_t result = r.U8("the result");
      const uint8_t strength = r.U8("the strength");
      AddNotice(result == 1 ? "强化成功" : "强化失败");
      // The strength is stored after a failure as well as after a success, and a value above 242
      // is stored as 0.
      pill.SetStrengthening(strength > 242 ? 0 : strength);
      RefreshInnerPillWindow();
      break;
    }
    default: break;
  }
}

void OnMoneyHouseLock(TStageContext&, TPayloadReader& r) {
  const uint8_t v = r.U8("the lock");
  // The role keeps the byte whatever it is, but only 0 and 1 bring a notice.
  if (wb_Role1) wb_Role1->FMoneyLock = v;
  if (v == 0) AddNotice("钱庄已开锁", 3);
  if (v == 1) AddNotice("钱庄已上锁", 3);
}

void OnSlotMachineBonus(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the bonus");
  // The result is handed over only if the slot-machine window exists; the notice comes in either
  // case.
  if (SessionSlot(&TMallState::wb_OzmLaba)) SessionSlot(&TMallState::wb_OzmLaba)->SetPendingResult(item);
  AddNotice("恭喜获得\"拉霸加码送\"一次机会");
}

// Sends the answer to a confession: 1 for yes or 2 for no, then the asking character's id. It
// serves both the automatic refusal and the confirm form, which gets it as its callback. An id of
// -1 sends nothing.
void AnswerConfession(bool ok, int32_t id) {
  if (id == -1) return;
  CommuteSend(std::string{'\x31', '\xB3', '\x02', ok ? '\x01' : '\x02'} + U32(static_cast<uint32_t>(id)));
}

void OnConfessionRequest(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  Twb_Man* man = ManOnMap(id);
  // A character not on the map has no name to ask with, so the request ends here and no answer is
  // sent.
  if (!man) return;
  if (scene_links::OnlineUnits() < kConfessionOnlineTime) {
    // With too little time online the player is not asked: the refusal goes out at once and a
    // notice gives the reason.
    AnswerConfession(false, id);
    AddNotice("上线时数不足");
    return;
  }
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(id, "是否接受" + man->GetName() + "告白", AnswerConfession);
}

void OnRoleAttribute53(TStageContext&, TPayloadReader& r) {
  const uint16_t v = r.U16("the value");
  if (wb_Role1) wb_Role1->StoreAttribute(53, v);
}

}  // namespace

void RegisterServiceHandlers(TDispatch& d) {
  d.Name(189, "DispatchServiceMessage");
  d.AddSub(189, 2, "OnPlacedServiceMessage", OnPlacedServiceMessage);
  d.AddSubs(189, 26, 27, "OnPlacedServiceMessage", OnPlacedServiceMessage);
  d.AddSubs(189, 46, 47, "OnPlacedServiceMessage", OnPlacedServiceMessage);
  d.AddSub(189, 20, "HandleItemMessage189", OnUnitEffectNumbers);
  d.AddSub(189, 4, "OnAdvancedSkillRecords", OnAdvancedSkillRecords);
  d.AddSub(189, 7, "OnAdvancedSkillDeleted", OnAdvancedSkillDeleted);
  d.AddSub(189, 37, "OnServiceRecords", OnServiceRecords);
  d.AddSub(189, 38, "OnServiceCheck", OnServiceCheck);
  d.AddSub(189, 61, "OnOfflinePractice", OnOfflinePractice);
  d.AddSub(189, 62, "OnPetByte", OnPetByte);
  d.AddSub(189, 65, "OnServiceValue", OnServiceValue);
  d.AddSub(189, 66, "OnQuizQuestion", OnQuizQuestion);
  d.AddSub(189, 67, "OnRankRecords", OnRankRecords);
  d.AddSub(189, 68, "OnExchangeResult", OnExchangeResult);
  d.AddSub(189, 69, "OnInnerPillMessage", OnInnerPillMessage);
  d.AddSub(189, 71, "OnMoneyHouseLock", OnMoneyHouseLock);
  d.AddSub(189, 72, "OnSlotMachineBonus", OnSlotMachineBonus);
  d.AddSub(189, 73, "OnConfessionRequest", OnConfessionRequest);
  d.AddSub(189, 74, "OnRoleAttribute53", OnRoleAttribute53);
  // These sub-codes get a handler that reads nothing and changes nothing.
  for (const uint8_t sub : {0, 18, 39, 40, 70}) d.AddSub(189, sub, "Ignored", Ignore);
  d.AddSubs(189, 75, 255, "Ignored", Ignore);
  // The second range of the portable stalls has no 59 and 60.
  d.AddSubs(189, 59, 60, "OnPortableStall2", Ignore);
  RegisterPassCodeHandlers(d);
  RegisterAdvancedSkillHandlers(d);
}
