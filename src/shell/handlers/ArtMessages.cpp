// The own martial arts and training: study progress (104), one learned-art record
// (128), inner force (111), drill progress (112), a skill's cast result (143), role
// values (99), the attribute pills (176) and the combined-skill partner (179).
#include <string>

#include "battle/KFManager.h"
#include "engine/util/FileLog.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/SCTransmigration.h"
#include "features/martial/StudyWugon.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/PartyRequests.h"
#include "platform/SysUtils.h"
#include "world/session/HandlerKit.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/UiGame.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"

namespace {

// Turns the fields into one text and gives it to a single taker: the study window when it exists,
// otherwise the own role.
void OnStudyWugon(TStageContext&, TPayloadReader& r) {
  const uint16_t art = r.U16("the art");
  const uint16_t level = r.U16("the level");
  const uint32_t exp = r.U32("the proficiency");
  const uint16_t points = r.U16("the learning points");
  const uint16_t essence = r.U16("the essence");
  // The largest proficiency taken is 2,147,483,647. With the top bit set the message is logged and
  // dropped before anything has changed.
  if (exp & 0x8000'0000u) {
    WriteErrorLog(Format("study progress: proficiency %u out of range", exp));
    return;
  }
  // Art 1007, level 3, proficiency 500, 12 points and essence 80 become "1007@3@500@12@80@". Both
  // ApplyStudyResult methods take this text, so a change to the order or to the closing separator
  // has to be made in them too.
  const std::string text = IntToStr(art) + "@" + IntToStr(level) + "@" + IntToStr(exp) + "@" + IntToStr(points) +
                           "@" + IntToStr(essence) + "@";
  if (SessionSlot(&TMartialState::wb_StudyWugon)) {
    SessionSlot(&TMartialState::wb_StudyWugon)->ApplyStudyResult(text);
    return;
  }
  // Reached only without a study window. The cursor animation below plays only if the role
  // accepted the text.
  if (!wb_Role1 || !wb_Role1->ApplyStudyResult(text, false)) return;
  if (wb_Cursor) wb_Cursor->UseCursorFile(2, 15, art == 1007 ? "cursor\\cur36_02.ani" : "cursor\\cur29_02.ani");
}

void OnLearnedSkillRecord(TStageContext&, TPayloadReader& r) {
  const uint16_t art = r.U16("the art");
  const uint16_t level = r.U16("the level");
  const uint32_t third = r.U32("the experience");
  if (wb_Role1) wb_Role1->SetArtRecord(art, level, third);
}

using handlers::ManOnMap;
using note_form::Notice;

// Both ends belong to the range, which makes fifteen arts. SetArtProgress subtracts the first
// number to get the index: 8001 is entry 0 and 8015 entry 14.
constexpr uint16_t kFirstBasicArt = 8001, kLastBasicArt = 8015;
// Progress in this art is told in a notice and ends OnDrillProgress before its cursor and timer
// steps.
constexpr uint16_t kJadeHeartArt = 2501;
// The settings byte of the switch that lets others ask for a combined-skill partner.
constexpr size_t kRapportSwitch = 70;

// A value the server sent out of its range ends the message like a missing field.
[[noreturn]] void OutOfRange(const TPayloadReader& r, const char* field, const std::string& why) {
  // Throws, so the caller's remaining steps are skipped, while values it stored before the call
  // stay stored.
  throw TPayloadError(r.Code(), r.CurrentSubCode(), r.Offset(), field, why);
}

// Basic arts are found by index, the others by a search of FArts that stops at the first match. An
// art the role has no record of changes nothing; no record is added.
void SetArtProgress(Twb_Role& role, uint16_t art, uint16_t level, uint32_t exp) {
  if (art >= kFirstBasicArt && art <= kLastBasicArt) {
    role.FBasicSkills[art - kFirstBasicArt] = {level, exp};
    return;
  }
  for (TRoleArtRecord& a : role.FArts)
    if (a.ArtNo == art) {
      a.Level = level, a.Value3 = exp;
      return;
    }
}

void OnInnerPower(TStageContext&, TPayloadReader& r) {
  const uint32_t qi = static_cast<uint32_t>(r.NonNegative32("the qi"));
  const uint32_t force = static_cast<uint32_t>(r.NonNegative32("the inner force"));
  const uint32_t forceMax = static_cast<uint32_t>(r.NonNegative32("the maximum inner force"));
  Twb_Role* role = wb_Role1;
  if (!role) return;
  role->FVitality = static_cast<int32_t>(qi);
  role->FInnerForce = static_cast<int32_t>(force);
  role->FInnerForceMax = static_cast<int32_t>(forceMax);
  // The last field is optional: with nothing left, FInnerValue keeps its old value. The test is
  // for one byte and not two, so that a single leftover byte goes to the 16-bit read instead of
  // being passed over unnoticed.
  if (r.Left() >= 1) {
    const uint16_t v = r.U16("the inner value");
    // 32,767 is stored and 32,768 ends the message. The qi and both force values are already in
    // the role by then, but the notice and the cursor animation do not follow.
    if (v >= 0x8000) OutOfRange(r, "the inner value", "above 32,767");
    role->FInnerValue = v;
  }
  Notice("内力:" + IntToStr(force));
  if (wb_Cursor) wb_Cursor->UseCursorFile(2, 15, "cursor\\cur33_02.ani");
}

void OnDrillProgress(TStageContext&, TPayloadReader& r) {
  const uint16_t points = r.U16("the learning points");
  const uint16_t essence = r.U16("the essence");
  const uint16_t art = r.U16("the art");
  const uint16_t level = r.U16("the level");
  const uint32_t exp = static_cast<uint32_t>(r.NonNegative32("the proficiency"));
  Twb_Role* role = wb_Role1;
  if (!role) return;
  // Points and essence are stored ahead of the window's check, so they hold even if the art turns
  // out not to be in the open window.
  role->FLearnPoints = points;
  role->FEssence = essence;
  TOzm_DrillWugon* drill = SessionSlot(&TMartialState::wb_DrillWugon);
  if (drill) {
    size_t i = 0;
    while (i < drill->FArtIds.size() && drill->FArtIds[i] != art) ++i;
    // The search stops at the list's size when the art is absent. Ending here keeps SetArtProgress
    // from recording an art the open window does not drill.
    if (i == drill->FArtIds.size()) OutOfRange(r, "the art", "not drilled in the open window");
    // The lists are matched by position: the art's index picks its level and proficiency. Each
    // list's length is tested separately, as either may be shorter than the list of arts.
    if (i < drill->FLevels.size()) drill->FLevels[i] = level;
    if (i < drill->FExps.size()) drill->FExps[i] = exp;
    // Essence items are used automatically only while the drill window exists and the work mode is
    // 1.
    if (role->ShouldAutoUseEssence(essence) && role->FAutoWorkMode == 1) role->AutoUseEssenceItems();
  }
  SetArtProgress(*role, art, level, exp);
  if (art == kJadeHeartArt) {
    Notice("修练玉女心经等级：" + IntToStr(level) + "，熟练度：" + IntToStr(exp));
    return;
  }
  if (!drill) return;
  // An unfinished drill plays the cursor animation and leaves the timer alone. When it is
  // finished, when there is no cursor, or when the cursor is in mode 1, the action timer is
  // stamped and set running instead.
  if (!drill->FFinished && wb_Cursor && wb_Cursor->CursorMode != 1) {
    wb_Cursor->UseCursorFile(2, 45, "cursor\\cur36_02.ani");
    return;
  }
  UiGame().StampActionTimer();
  UiGame().SetActionTimerRunning(true);
}

void OnSkillCastResult(TStageContext&, TPayloadReader& r) {
  const uint16_t essence = r.U16("the essence");
  const uint32_t qi = static_cast<uint32_t>(r.NonNegative32("the qi"));
  const uint16_t spirit = r.U16("the spirit");
  const uint32_t force = static_cast<uint32_t>(r.NonNegative32("the inner force"));
  const uint32_t exp = static_cast<uint32_t>(r.NonNegative32("the proficiency"));
  const uint16_t level = r.U16("the level");
  Twb_Role* role = wb_Role1;
  if (!role) return;
  role->FInnerForce = static_cast<int32_t>(force);
  // The notices compare the new values with the role's old ones, so they must come before the
  // three assignments below. A value that did not change gives no notice.
  if (essence != role->FEssence) Notice("施展结果  精回复到" + IntToStr(essence));
  if (static_cast<int32_t>(qi) != role->FVitality) Notice("施展结果  气回复到" + IntToStr(qi));
  if (spirit != role->FSpirit) Notice("施展结果  神回复到" + IntToStr(spirit));
  role->FEssence = essence;
  role->FVitality = static_cast<int32_t>(qi);
  role->FSpirit = spirit;
  // Looks for the record the level and proficiency belong to. Record number 0 is skipped, since it
  // would otherwise match when the chosen inner art is 0 as well. If none matches, those two
  // values are not used.
  for (TRoleArtRecord& a : role->FArts) {
    // The art cast is the internal art chosen for the inner-force use.
    if (a.ArtNo == 0 || a.ArtNo != role->FChosenInnerArt) continue;
    a.Value3 = exp, a.Level = level;
    const std::string name = wb_KFManager ? wb_KFManager->GetArtName(a.ArtNo, 0) : std::string();
    Notice(name + "等级" + IntToStr(level) + "熟练度" + IntToStr(exp));
    return;
  }
}

void OnRoleValues99(TStageContext&, TPayloadReader& r) {
  const uint16_t essenceMax = r.U16("the maximum essence");
  const uint32_t a = r.U32("a role value");
  const uint16_t b = r.U16("a role value");
  const uint8_t c = r.U8("a role value");
  if (!wb_Role1) return;
  wb_Role1->FEssenceMax = essenceMax;
  wb_Role1->FRoleValue99a = a, wb_Role1->FRoleValue99b = b, wb_Role1->FRoleValue99c = c;
}

// ---- 176: the attribute pills ----
struct TPillOpen {
  // Sub is compared with the message's sub-code, and Kind is what OpenKind is given.
  uint8_t Sub, Kind, Mode;
};
// The sub-codes that open the window: they are followed by seven attribute bytes, while the
// remaining ones up to 25 carry a result byte. Sub-code 15, for example, opens kind 8. The table
// is searched first, so a sub-code added here no longer reaches the result branches.
constexpr TPillOpen kPillOpens[] = {{1, 1, 0},  {4, 2, 0},  {15, 8, 0}, {19, 10, 0}, {21, 11, 0}, {23, 12, 0},
                                    {5, 5, 1},  {11, 6, 1}, {13, 7, 1}, {17, 9, 1},  {7, 3, 0},   {9, 4, 0}};

void OnAttributePillResult(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = r.U8("the sub-code");
  for (const TPillOpen& o : kPillOpens)
    if (o.Sub == sub) {
      TSCTransmigration::OpenKind(o.Kind, r.Bytes(7, "the attributes"));
      return;
    }
  if (sub == 0 || sub > 25) return;
  const uint8_t result = r.U8("the result");
  const char* text = nullptr;
  // Stays true for every sub-code but 2 and 3, so their results close the window even when there
  // is no text to show.
  bool closes = true;
  if (sub == 2 || sub == 3) {
    // Indexed by result - 1, so 3 reads the last entry. The first is null because the text for 1
    // depends on the sub-code and is chosen separately.
    static const char* const kTexts[3] = {nullptr, "您所设定的属性值不符合规定", "设定属性成功"};
    // For sub-codes 2 and 3 a result outside 1 to 3 leaves the window open and shows nothing.
    closes = result >= 1 && result <= 3;
    if (result == 1) text = sub == 2 ? "您已经使用过脱胎换骨丹" : "您已经使用过易筋洗髓丹";
    else if (closes) text = kTexts[result - 1];
  } else if (sub == 25) {
    static const char* const kTexts[4] = {"已使用过完美属性丹", "已拥有基本武功，无法使用此物品", "初始属性错误，不能使用",
                                          "已佩戴用于属性的装备，无法使用此物品"};
    if (result >= 1 && result <= 4) text = kTexts[result - 1];
  } else {
    if (result == 1) {
      if (sub == 6) text = "吃红蛋的数量太多";
      else if (sub == 8) text = "一生最多吃10颗";
      else if (sub != 16 && sub != 22 && sub != 24) text = "使用超过次数";
    }
    if (result == 2) text = "您所设定的属性值不符合规定";
    if (result == 3) text = "设定属性成功";
  }
  if (text) Notice(text);
  if (closes) TSCTransmigration::CloseWindow();
}

// ---- 179: the combined-skill partner ----
void OnCombinePartner(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = r.U8("the sub-code");
  // These sub-codes carry no character id, so they are dealt with before the id is read. 12 has
  // one harmony byte instead.
  switch (sub) {
    case 4: return Notice("使用感情培养指令成功");
    case 5: return Notice("合体对象不在线上");
    case 6: return Notice("配合度不足");
    case 7: return Notice("您没有合体对象");
    case 12: {
      const uint8_t harmony = r.U8("the harmony");
      if (wb_Role1) wb_Role1->FCooperation = harmony;
      return Notice("目前的配合度:" + IntToStr(harmony));
    }
    default: break;
  }
  // With 4 to 7 and 12 already answered, this leaves 1, 2, 3 and 8 to 11, which have an id next.
  if (sub < 1 || sub > 11) return;
  const int32_t id = r.I32("the character");
  // Handled ahead of the map lookup because its notice needs no name: a partner who is not on the
  // map is still recorded.
  if (sub == 11) {
    const uint8_t harmony = r.U8("the harmony");
    const uint8_t rapport = r.U8("the rapport");
    if (!wb_Role1) return;
    wb_Role1->FPartnerId = id;
    Notice("目前的配合度:" + IntToStr(harmony) + " " + "目前默契值:" + IntToStr(rapport));
    wb_Role1->FCooperation = harmony, wb_Role1->FTacit = rapport;
    return;
  }
  // Without game settings the switch counts as off. An unwanted invitation ends here, before the
  // lookup could log a missing character.
  if (sub == 1 && (!wb_GameSet || wb_GameSet->FOptions[kRapportSwitch] == 0)) return;
  // The names come from the characters on the map; one who left it cannot be named.
  const Twb_Man* man = ManOnMap(id);
  if (!man) {
    WriteErrorLog(Format("partner message %u: character %d is not on the map; dropped", sub, id));
    return;
  }
  const std::string name = man->GetName();
  switch (sub) {
    case 1:
      // Stored before the question is put, because the callback passes on only yes or no and not
      // who asked.
      SessionValue(&TMartialState::FCombineInviter) = id;
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, name + "想要邀你成为合体对象", [](bool ok, int32_t) {
          // The state is fetched again when the answer comes, not captured when the question is
          // asked, so an answer given after the state is gone does nothing.
          if (TMartialState* martial = MartialState()) martial->OnCombinePartnerAnswer(ok);
        });
      return;
    case 2: return Notice(name + "对你使用感情培养指令");
    case 3: return Notice(name + "与你取消合体关系");
    case 8: return Notice(name + "已有其他合体对象");
    case 9:
      if (wb_Role1) wb_Role1->FPartnerId = id;
      return Notice(name + "与您成为合体对象");
    case 10: return Notice("指定" + name + "成为合体对象失败");
    default: return;
  }
}

}  // namespace

// Messages 176 and 179 are added whole, without sub-codes: their handlers read the sub-code
// themselves as the first byte of the payload.
void RegisterArtHandlers(TDispatch& d) {
  d.Add(104, "OnStudyWugon", OnStudyWugon);
  d.Add(128, "OnLearnedSkillRecord", OnLearnedSkillRecord);
  d.Add(111, "OnInnerPower", OnInnerPower);
  d.Add(112, "OnDrillProgress", OnDrillProgress);
  d.Add(143, "OnSkillCastResult", OnSkillCastResult);
  d.Add(99, "OnRoleValues99", OnRoleValues99);
  d.Add(176, "OnAttributePillResult", OnAttributePillResult);
  d.Add(179, "OnCombinePartner", OnCombinePartner);
}
