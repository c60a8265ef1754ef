// What finished and failed jobs bring: the reward (72), items handed out (75), goods
// consigned to the player (74), failed jobs and tools (107, 106), the bounty licence
// (116), skills deleted (122), the intimidation result (127), the fight mark (126),
// the good-mentor notice (145), the top-ten board (57) and the game master's list of
// locked players (156).
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/contests/PrizeHunter.h"
#include "features/martial/SC_DelSKillForm.h"
#include "features/pets/PetForm.h"
#include "hud/TalkForm.h"
#include "net/PayloadReader.h"
#include "world/session/HandlerKit.h"
#include "shell/handlers/RewardLines.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"
#include "hud/HudState.h"

using handlers::KnownName;
using handlers::KnownPlayer;

namespace {

// The three numbers are the new totals, not the gains. The notices show the difference from what
// the role held, so the old values must still be in place when the texts are built.
void OnRewardGained(TStageContext&, TPayloadReader& r) {
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  const uint32_t experience = static_cast<uint32_t>(r.NonNegative32("the experience"));
  const uint32_t fame = static_cast<uint32_t>(r.NonNegative32("the fame"));
  if (SessionSlot(&THudState::wb_TalkForm)) SessionSlot(&THudState::wb_TalkForm)->SetVisible(false);
  Twb_Role* role = wb_Role1;
  if (!role) return;
  // The difference is taken in signed 64 bits before the purse is overwritten: 1500 against 1200
  // held gives 300, and 1000 against 1200 gives -200 instead of wrapping round.
  const int64_t moneyGain = static_cast<int64_t>(money) - role->FMoney;
  role->FMoney = money;
  AddNotice("获得金钱" + std::to_string(moneyGain), 0);
  AddNotice("获得江湖历练" + std::to_string(static_cast<int64_t>(experience) - role->FJianghuExp), 0);
  AddNotice("获得名声" + std::to_string(static_cast<int64_t>(fame) - role->FFame), 0);
  role->FFame = fame;
  role->FJianghuExp = experience;
}

void OnItemCollected(TStageContext&, TPayloadReader& r) {
  // Records of five bytes follow each other up to the end of the message, with no count in front.
  // They are read even without a role, so the loop still reaches the end.
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint8_t tag = r.U8("the tag");
    if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
  }
  AddNotice("您已成功领取物品", 0);
}

void OnEscortEntrusted(TStageContext&, TPayloadReader& r) {
  const uint32_t player = static_cast<uint32_t>(r.NonNegative32("the consigning player"));
  const uint16_t flag = r.U16("the consignment flag");
  r.Skip(3, "the unused bytes");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  Twb_Role* role = wb_Role1;
  // The new total is taken over before the flag and the name are checked, so the purse is right
  // even when nothing is announced.
  if (role) role->FMoney = money;
  // Without a name in the directory there is nobody to announce.
  const Twb_Player* who = KnownPlayer(player);
  if (flag == 0 || !who || !role) return;
  // A consignment by the player himself is not announced; he is recognised by name, not by id.
  if (who->GetName() != KnownName(role->FId)) AddNotice(who->GetName() + "托镖给您", 0);
}

// One piece of the job item leaves the player: from the bag (free, bound to the item
// bar, taken off), else the worn piece.
void TakeJobItem(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag) {
  // The order decides which piece goes when several match: a free one first, a worn one last. The
  // first removal that succeeds ends the call, so no call takes more than one piece.
  for (const uint8_t state : {0, 20, 2})
    if (Role.RemoveBagItem(Item, Value, state, Tag)) return;
  Role.DiscardEquippedItem(Item, Value, Tag);
}

void OnJobFailed(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the job item");
    const uint16_t value = r.U16("the value");
    const uint8_t tag = r.U8("the tag");
    const uint8_t count = r.U8("the count");
    if (wb_Role1)
      for (uint8_t i = 0; i < count; ++i) TakeJobItem(*wb_Role1, item, value, tag);
    // The item number alone picks the text: 47040 falls in 47037 to 47072 and gives the failed
    // escort. A number outside the ranges gives an empty text and no notice.
    const std::string notice = JobFailedText(item);
    if (!notice.empty()) AddNotice(notice, 2);
  }
  // The pet status window's fodder follows the bag.
  RefillPetFodder();
}

void OnToolUseFailed(TStageContext&, TPayloadReader& r) {
  r.Skip(5, "the tool");
  if (r.U8("the result") == 2) AddNotice("使用工具失败", 0);
}

void OnBountyLicence(TStageContext&, TPayloadReader& r) {
  switch (r.U8("the result")) {
    case 1: {
      AddNotice("您已成功领取赏金猎人执照", 0);
      constexpr uint16_t kLicence = 40147;
      // Index 0 means the item table has no such record, so the full value is only read after that
      // check; otherwise the licence is added with 0.
      const uint8_t full = GetItemRecordIndex(kLicence) != 0 ? GetItemRecord(kLicence).FullValue : 0;
      if (wb_Role1) wb_Role1->AddBagItem(kLicence, 0, 0, full);
      break;
    }
    case 2: AddNotice("您身上已经有赏金猎人执照了", 0); break;
    case 3: AddNotice("无法领取", 0); break;
    default: break;
  }
  // Whatever the answer, the bounty counter's controller has served.
  FreePrizeHunter();
}

void OnSkillDeleted(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  Twb_Role* role = wb_Role1;
  // The record length depends on the kind: two bytes for kind 2, three for kind 3. Another kind
  // has its numbers read as two-byte records and dropped.
  while (!r.AtEnd()) {
    const uint16_t number = r.U16("the skill");
    if (kind == 2) {
      if (role) role->ForgetArt(number);
    } else if (kind == 3) {
      const uint8_t value = r.U8("the skill value");
      // The life-skill table has eleven entries; a larger number ends the message.
      if (number > 10) return;
      if (role) role->FLifeSkills[number] = {value, 0};
    }
  }
  if (TSC_DelSKillForm* w = SessionSlot(&TMartialState::wb_DelSKillForm)) {
    // The mode is set before the refresh so that the window is redrawn in that mode.
    w->FMode = 1;
    w->Refresh();
  }
  AddNotice("删除成功", 0);
}

void OnFightMark(TStageContext&, TPayloadReader& r) {
  const uint32_t id = static_cast<uint32_t>(r.NonNegative32("the character"));
  if (Twb_Man* man = handlers::ManOnMap(static_cast<int32_t>(id))) man->ShowFightMarker();
}

void OnIntimidateResult(TStageContext&, TPayloadReader& r) {
  if (r.U8("the result") != 1) {
    AddNotice("威吓失败", 0);
    if (wb_Cursor) wb_Cursor->Reset();
    return;
  }
  const uint16_t jing = r.U16("the jing");
  const uint16_t shen = r.U16("the shen");
  Twb_Role* role = wb_Role1;
  if (role) {
    // Both numbers replace the current values; they are what the role has left, not what the
    // attempt cost.
    role->FEssence = jing;
    role->FSpirit = shen;
  }
  // Success is announced only when items follow; a success without them just updates the two
  // values.
  if (!r.AtEnd()) AddNotice("威吓成功", 0);
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint8_t tag = r.U8("the tag");
    if (role) role->AddBagItem(item, value, 0, tag);
    // An item unknown to the table still goes into the bag but is not announced. The text is cut
    // to 70 bytes, not characters.
    if (GetItemRecordIndex(item) != 0) AddNotice(("已获得" + KnownItemName(item)).substr(0, 70), 0);
  }
}

void OnGoodMentor(TStageContext&, TPayloadReader& r) {
  const uint32_t loser = static_cast<uint32_t>(r.NonNegative32("the player"));
  const uint32_t mentor = static_cast<uint32_t>(r.NonNegative32("the mentor"));
  if (Twb_Role* role = wb_Role1) {
    // The two checks are independent: a player named in both places loses one point and gains one,
    // which leaves the count as it was.
    if (loser == role->FId) --role->FMentorPoints;
    if (mentor == role->FId) ++role->FMentorPoints;
  }
  AddNotice(KnownName(loser) + "推荐" + KnownName(mentor) + "为优良导师", 0);
}

}  // namespace

void RegisterRewardHandlers(TDispatch& d) {
  d.Add(72, "OnRewardGained", OnRewardGained);
  d.Add(75, "OnItemCollected", OnItemCollected);
  d.Add(74, "OnEscortEntrusted", OnEscortEntrusted);
  d.Add(107, "OnJobFailed", OnJobFailed);
  d.Add(106, "OnToolUseFailed", OnToolUseFailed);
  d.Add(116, "OnBountyLicence", OnBountyLicence);
  d.Add(122, "OnSkillDeleted", OnSkillDeleted);
  d.Add(126, "OnFightMark", OnFightMark);
  d.Add(127, "OnIntimidateResult", OnIntimidateResult);
  d.Add(145, "OnGoodMentor", OnGoodMentor);
}
