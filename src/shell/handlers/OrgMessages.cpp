// Organisation messages: recommendation (78), founded (79), leadership handed over
// (80) and recalled (91), positions (81), money (82), titles (83), answers to
// invitations (85), expulsion (86), leaving (87), dissolved (133),
// diplomacy, merging and rank titles (173), the sea headquarters (194), the
// recall vote (90), whose sub-code 3 carries the attribute roll of character creation
// instead; the headquarters zones' bidding and cabinet (180); the forts and
// installations of the sea headquarters war (188/82-90).
#include <array>
#include <string>
#include <vector>

#include "engine/sound/SoundForm.h"
#include "engine/util/NotBuilt.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/OrgMembers.h"
#include "features/orgs/OrgRuleLines.h"
#include "features/orgs/OrgsNews.h"

#include "engine/tables/ItemTable.h"
#include "features/orgs/ZoneNames.h"
#include "features/orgs/ZoneStoreForm.h"
#include "features/orgs/ZoneWorkForm.h"
#include "features/ships/KRS_FeedStBeast.h"
#include "features/ships/KRS_InquireDepotForm.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Sea_Build.h"
#include "features/ships/ShipEffects.h"
#include "features/trade/BankForms.h"
#include "features/trade/SC_BankHandle.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "items/ListPops.h"
#include "net/requests/OrgRequests.h"
#include "world/session/HandlerKit.h"
#include "world/GameSet.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "net/PayloadReader.h"
#include "scene/Fep_KDraw.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "shell/stage/StageCtrl.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/trade/TradeState.h"
#include "features/orgs/OrgsState.h"
#include "features/ships/ShipsState.h"

using handlers::KnownPlayer;

namespace {

// Shows an organisation notice as a message of kind 0 in the note form. While that form does not
// exist the text is dropped, so the handlers call this without a test of their own.
void OrgNotice(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text, 0);
}

// Gives 0 without an own role, the same value OnOrgLeft and OnOrgExpelled write for a character
// that belongs to no organisation.
uint16_t OwnOrg() { return wb_Role1 ? wb_Role1->GetOrgId() : 0; }
// The result is null when the session has no organisation manager, so the handlers test it before
// they touch a record.
Twb_Organization* FindOrg(uint16_t Id) { return SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->Find(Id) : nullptr; }

// The own id is looked for first as recommender, then as recommended. For own id 7, the pair (7,
// 9) clears the flag and confirms the vote, while (9, 7) raises the own count.
void OnOrgRecommend(TStageContext&, TPayloadReader& r) {
  const int32_t recommender = r.NonNegative32("the recommender id");
  const int32_t recommended = r.NonNegative32("the recommended id");
  if (!wb_Role1) return;
  if (IsOwnRoleId(recommender)) {
    wb_Role1->FValue251 = 0;  // the own-recommendation flag
    OrgNotice("推举成功");
  } else if (IsOwnRoleId(recommended)) {
    // The count stops at 255. A further recommendation changes nothing and shows no notice.
    if (wb_Role1->FOrgRecommends == 255) return;
    ++wb_Role1->FOrgRecommends;
    // The count is raised before the text is built, so going from 4 to 5 shows 5.
    OrgNotice("有人推举你，目前举荐值是" + std::to_string(wb_Role1->FOrgRecommends));
  }
}

// Moves the leadership inside the stored record. An organisation that is not stored ends the
// handler before any notice, while an unknown player only suppresses the notice, after the seats
// have changed.
void OnOrgAbdicate(TStageContext&, TPayloadReader& r) {
  const int32_t oldLeader = r.NonNegative32("the old leader id");
  const int32_t newLeader = r.NonNegative32("the new leader id");
  Twb_Organization* org = FindOrg(r.U16("the organisation id"));
  if (!org) return;
  // The new leader's former seat must be emptied before seat 0 is written, or one member would
  // hold two seats. With ids 10, 20, 30 and new leader 30, the seats become 10, 20, 0 and then 30,
  // 20, 0. Only the id is cleared here; the seat keeps its position.
  for (Twb_Organization::TSeat& seat : org->Members)
    if (seat.Id == newLeader) seat.Id = 0;
  // Seat 0 is the leader's, as OnOrgCreated fills it. Overwriting the id also takes the old leader
  // out of that seat, and the seat's position carries over to the new one.
  org->Members[0].Id = newLeader;
  const Twb_Player* o = KnownPlayer(oldLeader);
  const Twb_Player* n = KnownPlayer(newLeader);
  if (o && n) OrgNotice("「" + org->Name + "」的" + o->GetName() + "将帮主的位置让给" + n->GetName());
}

// Brings three places into line with the message: the own role, the player directory and the seats
// of the organisation record. Each is updated only if it is there, so a missing one does not hold
// up the others.
void OnOrgRankChanged(TStageContext&, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member id");
  const uint8_t position = r.U8("the new position");
  const uint16_t orgId = r.U16("the organisation id");
  // Set before the comparison with OwnOrg() at the end, so a change that concerns the own
  // character is measured against its new organisation.
  if (IsOwnRoleId(member)) wb_Role1->SetOrgId(orgId);
  Twb_Player* p = KnownPlayer(member);
  if (p) p->FOrgId = orgId;
  if (Twb_Organization* org = FindOrg(orgId)) {
    // Set for position 5 as well. Otherwise the second loop would find the seat just emptied and
    // put the member straight back into it.
    bool held = false;
    for (Twb_Organization::TSeat& seat : org->Members) {
      if (seat.Id != member) continue;
      held = true;
      // A plain member holds no seat: the seat empties, its position stays.
      if (position == 5)
        seat.Id = 0;
      else
        seat.Position = position;
    }
    // A member who held no seat takes the first empty one. When none is empty the record stays as
    // it is.
    if (!held)
      for (Twb_Organization::TSeat& seat : org->Members)
        if (seat.Id == 0) {
          seat = {member, position};
          break;
        }
  }
  // The name comes from the directory if the player is known, else from the name kept in the
  // organisation manager, else it is empty. Only changes in the own organisation are announced.
  if (orgId == OwnOrg())
    OrgNotice((p ? p->GetName() : SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->FExpelName : std::string()) + "在帮里的位阶改变");
}

// The own money is an unsigned 32-bit number and is stored in the role. The organisation's is a
// signed 64-bit number that is only shown, not kept.
void OnOrgFunds(TStageContext&, TPayloadReader& r) {
  const uint32_t own = r.U32("the own money");
  const int64_t org = r.I64("the organisation money");
  if (wb_Role1) wb_Role1->FMoney = own;
  OrgNotice("目前尚余：" + std::to_string(own) + " " + "组织尚余：" + std::to_string(org));
}

// Purely a notice: no title is stored here. The title is whatever follows the two ids, and nothing
// appears unless both players are known.
void OnOrgTitleGranted(TStageContext&, TPayloadReader& r) {
  const Twb_Player* giver = KnownPlayer(r.NonNegative32("the giver id"));
  const Twb_Player* receiver = KnownPlayer(r.NonNegative32("the receiver id"));
  const std::string title = r.Rest();
  if (giver && receiver) OrgNotice(giver->GetName() + "赠与" + receiver->GetName() + "'" + title + "'" + "封号");
}

// Answer 0 is a refusal and changes no data. Answer 1 enters the player into the organisation,
// provided the directory knows the player; other answers have no effect.
void OnOrgJoinReply(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player id");
  const uint8_t answer = r.U8("the answer");
  const uint16_t orgId = r.U16("the organisation id");
  Twb_Player* p = KnownPlayer(id);
  if (answer == 0) {
    if (p) OrgNotice(p->GetName() + "拒绝加入组织");
  } else if (answer == 1 && p) {
    p->FOrgId = orgId;
    // This comes before the comparison below. If the own character joins organisation 12, OwnOrg()
    // is already 12 there, so the newcomer sees the notice too.
    if (IsOwnRoleId(id)) wb_Role1->SetOrgId(orgId);
    if (orgId == OwnOrg()) OrgNotice(p->GetName() + "同意加入组织");
  }
}

void OnOrgExpelled(TStageContext&, TPayloadReader& r) {
  const int32_t expeller = r.NonNegative32("the expeller id");
  const int32_t expelled = r.NonNegative32("the expelled id");
  const Twb_Player* by = KnownPlayer(expeller);
  Twb_Player* out = KnownPlayer(expelled);
  // The notice is decided before the ids are cleared further down. If the own character is the one
  // expelled, OwnOrg() would already be 0 after that and the comparison would fail.
  if (by && by->FOrgId == OwnOrg()) {
    if (out)
      OrgNotice(by->GetName() + "将" + out->GetName() + "逐出组织");
    else if (IsOwnRoleId(expeller) && SessionSlot(&TWorldState::wb_OrgManager))
      OrgNotice(by->GetName() + "将" + SessionSlot(&TWorldState::wb_OrgManager)->FExpelName + "逐出组织");
  }
  if (out) out->FOrgId = 0;
  if (IsOwnRoleId(expelled)) wb_Role1->SetOrgId(0);
}

// The player's FOrgId is the only hint to the organisation, since the message carries just the
// member. It is therefore used for the seats and the notice first and cleared last; an unknown
// player ends the handler at once.
void OnOrgLeft(TStageContext&, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member id");
  Twb_Player* p = KnownPlayer(member);
  if (!p) return;
  if (Twb_Organization* org = FindOrg(p->FOrgId))
    for (Twb_Organization::TSeat& seat : org->Members)
      if (seat.Id == member) seat = {};
  // Both sides of the comparison must still hold the old organisation, which is why the two resets
  // to 0 follow the notice.
  if (p->FOrgId == OwnOrg()) OrgNotice(p->GetName() + "已经脱离组织");
  p->FOrgId = 0;
  if (IsOwnRoleId(member)) wb_Role1->SetOrgId(0);
}

// Unlike OnOrgAbdicate, this finds the old leader's seat by id instead of taking seat 0, and
// writes the whole seat, position included.
void OnOrgLeaderRecalled(TStageContext&, TPayloadReader& r) {
  const int32_t oldLeader = r.NonNegative32("the old leader id");
  const int32_t successor = r.NonNegative32("the successor id");
  Twb_Organization* org = FindOrg(r.U16("the organisation id"));
  if (!org) return;
  // The successor's seat is emptied before the leader's is handed over. From {10, 1}, {20, 2} with
  // successor 20 this gives {20, 1} and an empty seat. In the reverse order the search for 20
  // would meet the new leader's seat first and clear that.
  for (Twb_Organization::TSeat& seat : org->Members)
    if (seat.Id == successor) {
      seat = {};
      break;
    }
  for (Twb_Organization::TSeat& seat : org->Members)
    if (seat.Id == oldLeader) {
      seat = {successor, 1};
      break;
    }
  const Twb_Player* o = KnownPlayer(oldLeader);
  const Twb_Player* n = KnownPlayer(successor);
  if (o && n) OrgNotice(o->GetName() + "的帮主位置被罢免，由" + n->GetName() + "来继任");
}

void OnOrgCreated(TStageContext&, TPayloadReader& r) {
  const int32_t founder = r.I32("the founder id");
  const uint16_t id = r.U16("the organisation id");
  const std::string name = r.Rest();
  // The id is read signed, while the role's own id is compared as unsigned, hence the cast.
  if (wb_Role1 && static_cast<uint32_t>(founder) == wb_Role1->FId) {
    wb_Role1->SetOrgId(id);
    // The recommendations counted by OnOrgRecommend start again from nothing once the organisation
    // is founded.
    wb_Role1->FOrgRecommends = 0;
  }
  Twb_Player* p = KnownPlayer(founder);
  if (p) p->FOrgId = id;
  // A full table stores no record; the rest goes on.
  if (SessionSlot(&TWorldState::wb_OrgManager))
    if (Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(SessionSlot(&TWorldState::wb_OrgManager)->Add(id))) {
      // The record keeps at most kNameLimit bytes of the name. The notice below still shows it in
      // full.
      org->Name = name.substr(0, Twb_Organization::kNameLimit);
      // The founder takes seat 0 with position 1, the leader's place that OnOrgAbdicate relies on.
      org->Members[0] = {founder, 1};
    }
  if (p) OrgNotice(p->GetName() + "创立" + name + "组织");
}

void OnOrgDissolved(TStageContext&, TPayloadReader& r) {
  const int32_t leader = r.I32("the leader id");
  const uint16_t id = r.U16("the organisation id");
  const std::string name = r.Rest();
  const Twb_Player* p = KnownPlayer(leader);
  if (!p) return;  // an unknown leader: the message has no effect
  // The name is copied before the records change, so the notice does not depend on what ClearOrg
  // does with the directory's entries.
  const std::string leaderName = p->GetName();
  // The organisation's record goes first, then the directory is told to clear the id from its
  // players. Each step is skipped if its manager is missing, and the notice still appears.
  if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->Remove(id);
  if (wb_PlayerManager) wb_PlayerManager->ClearOrg(id);
  OrgNotice(leaderName + "解散" + "了" + name + "组织");
}

void OnOrgRecallVote(TStageContext& Stage, TPayloadReader& r) {
  // Code 90 is registered as a whole, so the sub-code is taken from the payload here.
  // CurrentSubCode() below asks again for the one already read.
  switch (r.SubCode()) {
    case 1:
    case 2: {
      // 1 casts a vote and 2 takes it back; the two share one notice, which carries the own
      // character's name.
      const bool cast = r.CurrentSubCode() == 1;
      if (wb_Role1 && wb_NoteForm) wb_NoteForm->AddMessage(wb_Role1->GetName() + (cast ? "投下罢免票" : "撤销罢免"), 0);
      break;
    }
    case 3: {
      // A re-roll answers the creation window only while it is there.
      if (!StageNewRoleForm()) break;
      // The length asked for is the size of the target array, so the copy fills it exactly. The
      // new values are in place before the window is told to reset its attributes.
      const std::string roll = r.Bytes(Stage.FRolledAttributes.size(), "rolled attributes");
      std::copy(roll.begin(), roll.end(), Stage.FRolledAttributes.begin());
      StageNewRoleForm()->ResetAttributes();
      break;
    }
    default:
      break;
  }
}

// ---- Diplomacy between organisations (173) ----

// The settings switch that lets merge questions through.
constexpr size_t kMergeQuestionOption = 73;
// The leader whose merge question is open.
int32_t gMergeLeaderId = 0;

std::string OwnOrgName() {
  const Twb_Organization* org = FindOrg(OwnOrg());
  return org ? org->Name : std::string();
}

// The password typed for an accepted merge goes with the asking leader's id; Cancel
// refuses the merge.
void OnOrgMergePasswordInput(bool Ok, const std::string& Password) {
  // Sends 5 with the password to accept or 6 with an empty text to refuse. Both go to
  // gMergeLeaderId, which the callback of the question box sets just before this path starts.
  if (!wb_MsgSender) return;
  if (Ok)
    SendOrgMerge(*wb_MsgSender, 5, Password, gMergeLeaderId);
  else
    SendOrgMerge(*wb_MsgSender, 6, "", gMergeLeaderId);
}

// Refusing the question takes the same path as cancelling the password box, so either one sends
// the refusal. A yes sends nothing yet: the reply goes out once the password has been entered.
void OnOrgMergeAnswer(bool Ok, int32_t) {
  if (!Ok) return OnOrgMergePasswordInput(false, "");
  if (wb_TextInputForm) wb_TextInputForm->AskText("欲合并组织请输入密码", OnOrgMergePasswordInput);
}

void OnOrgMergeMessage(TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 11: {
      // With the option off, or before the settings exist, the question is dropped without a box
      // and without any reply to the asking leader.
      if (!wb_GameSet || wb_GameSet->FOptions[kMergeQuestionOption] == 0) return;
      const uint16_t count = r.U16("the member count");
      const int32_t leader = r.I32("the leader id");
      const std::string name = r.Rest();
      const Twb_Player* p = KnownPlayer(leader);
      const std::string text = name + "组织" + "(" + "人数" + ":" + std::to_string(count) + "人" + ")" + "的" + "帮主" +
                               (p ? p->GetName() : std::string()) + "询问你是否愿意合并组织?(合并后你的组织会消失!!!)";
      // A question that comes while another box waits shows in its turn: the leader
      // it asks for is kept with it and becomes the one answered when the player
      // answers it, so each answer goes to its own leader.
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, text, [leader](bool ok, int32_t tag) {
          // The leader is captured by value per question. Two waiting questions from leaders 5 and
          // 8 thus set 5 or 8 when they are answered, not when they arrive.
          gMergeLeaderId = leader;
          OnOrgMergeAnswer(ok, tag);
        });
      return;
    }
    case 12: {
      const uint16_t count = r.U16("the member count");
      const std::string name = r.Rest();
      return OrgNotice("你的组织与" + name + "(" + "人数" + ":" + std::to_string(count) + "人" + ")" + "组织" + "合并");
    }
    case 13: return OrgNotice("双方组织合并后的人数超过最大上限,合并失败!");
    case 14: return OrgNotice("对方帮主不在线上,无法合并组织");
    case 15: return OrgNotice(r.Rest() + "组织" + "拒绝与你们合并");
    case 17: {
      const uint16_t survivor = r.U16("the surviving organisation");
      const uint16_t absorbed = r.U16("the absorbed organisation");
      const Twb_Organization* kept = FindOrg(survivor);
      const Twb_Organization* gone = FindOrg(absorbed);
      // Both records must be known, otherwise neither the organisations nor the players are
      // changed.
      if (!kept || !gone) return;
      // Both names are copied out because the absorbed record is removed before the notice is put
      // together.
      const std::string keptName = kept->Name;
      const std::string goneName = gone->Name;
      SessionSlot(&TWorldState::wb_OrgManager)->Remove(absorbed);
      // Players of the absorbed organisation are moved to the surviving number instead of being
      // cleared, as they are when an organisation is dissolved.
      if (wb_PlayerManager) wb_PlayerManager->RenumberOrg(absorbed, survivor);
      return OrgNotice(keptName + "组织" + "合并" + "了" + goneName + "组织");
    }
    default: return;
  }
}

// Entries {rank, length, title} to the end, shown in the member list pop-up.
void ShowOrgRankTitles(TPayloadReader& r) {
  std::vector<std::string> lines;
  while (!r.AtEnd()) {
    // The rank is read in a statement of its own. Inside one + expression C++ does not fix which
    // operand is evaluated first, so the title might be read before the rank.
    const uint8_t rank = r.U8("the rank number");
    lines.push_back("第" + std::to_string(rank) + "位阶" + "  " + r.Text8("the title"));
  }
  SortRankTitleLines(lines);
  ShowOrgMemberList(lines);
}

// The members on line, asked for by the command panel.
void OnOrgOnlineList(TStageContext&, TPayloadReader& r) { OpenOrgOnlineList(r.Whole()); }

// Sorts the sub-codes of 173 by the shape of their payload. Merging (11 to 15 and 17), the two
// lists under 16 and the news (10) leave early; what remains is an optional answer byte followed
// by an organisation name.
void OnOrgWarRequest(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = r.SubCode();
  if (sub >= 11 && sub <= 17 && sub != 16) return OnOrgMergeMessage(r);
  if (sub == 16) {
    // The member list asked for expelling opens as the expel list.
    if (SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited) {
      // The mark serves one reply only. It is cleared at once so that the next 16 shows the rank
      // titles again.
      SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited = false;
      return BuildQorListPop(0, 14, r.Rest());
    }
    return ShowOrgRankTitles(r);
  }
  if (sub == 10) return OpenOrgsNews(r.Rest());
  // Only 4 to 7 and 18 upwards carry an answer byte. Reading one for the questions 1, 2, 3 and 8
  // or for 9 would swallow the first byte of the name.
  const bool answered = (sub >= 4 && sub <= 7) || sub >= 18;
  const uint8_t answer = answered ? r.U8("the answer") : 0;
  const std::string name = r.Rest();
  // Remembered before the flag is cleared below, because the answers 4 to 7 need it to tell whose
  // request was answered.
  const bool ownRequest = wb_CommandForm && wb_CommandForm->FFightDeclared;
  if (wb_CommandForm) {
    wb_CommandForm->FWarOrgName = name;
    // An answer or a new question ends the wait for the own request's answer.
    wb_CommandForm->FFightDeclared = false;
  }
  // Indexed by sub - 1, so it covers 1 to 3 only; the alliance question 8 has its text at the
  // place of use. The two tables below are indexed by sub - 4 and need four entries for 4 to 7.
  static constexpr const char* kQuestions[] = {"向我方宣战，是否接受？", "向我方求援，是否接受？", "向我方谈和，是否接受？"};
  static constexpr const char* kOwnRequest[] = {"我方宣战", "我方求援", "我方谈和", "和我方结盟"};
  static constexpr const char* kTheirRequest[] = {"宣战", "求援", "谈和", "结盟"};
  switch (sub) {
    case 1:
    case 2:
    case 3:
    case 8: {
      // The alliance question 8 is passed on as 4, so the box's tags run from 1 to 4.
      const int32_t tag = sub == 8 ? 4 : sub;
      const std::string question = sub == 8 ? std::string("向我方要求结盟，是否接受？") : kQuestions[sub - 1];
      // A question that waits its turn behind another box is answered to its own
      // organisation, whatever names came in between.
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(tag, name + question, [name](bool ok, int32_t kind) {
          if (wb_CommandForm) wb_CommandForm->FWarOrgName = name;
          Twb_CommandForm::OrgWarAnswered(ok, kind);
        });
      return;
    }
    case 4:
    case 5:
    case 6:
    case 7: {
      // Any answer other than 1 counts as a refusal. For sub-code 5, answer 1 and name X, the text
      // is "X接受我方求援" after an own request and "我方接受X求援" otherwise.
      const std::string word = answer == 1 ? "接受" : "不接受";
      return OrgNotice(ownRequest ? name + word + kOwnRequest[sub - 4] : "我方" + word + name + kTheirRequest[sub - 4]);
    }
    case 9:
      if (FindOrg(OwnOrg())) OrgNotice(name + "与" + OwnOrgName() + "解除同盟");
      return;
    default: return;  // the name is kept, nothing shown
  }
}

// ---- Zone bidding and the headquarters cabinet (180) ----

// Zones 1..8; any other number (empty name) drops the message.
std::string ReadZoneName(TPayloadReader& r) {
  const uint8_t zone = r.U8("the zone");
  // The number is checked before it is used as an index, and the table starts at 0: zone 3 takes
  // ZoneNames[2].
  return zone >= 1 && zone <= ZoneNames.size() ? std::string(ZoneNames[zone - 1]) : std::string();
}

// Record index 0 means the item table has no such item, which gives an empty name.
std::string PendingItemName(uint16_t Item) {
  return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string();
}

// The cabinet's records fill the list; one line a piece goes to the receive list.
void OnCabinetList(TPayloadReader& r) {
  // The cabinet number is not used, but it has to be read to bring the reader to the refusal byte.
  r.U8("the cabinet");
  // A refusal shows its notice and does not end the handler: the records after it are still read.
  if (r.U8("the refusal") == 1) OrgNotice("你无权使用此柜");
  TSC_BankHandle& bank = GetBankHandle();
  std::vector<TBankItem> records;
  while (!r.AtEnd()) {
    TBankItem b;
    b.Item = r.U16("the item");
    b.Value = r.U16("the value");
    b.Tag = r.U8("the tag");
    b.Count = r.U8("the count");
    // One record more than the limit drops the whole list. The records are gathered locally until
    // the end, so the bank's former items are untouched in that case.
    if (records.size() == static_cast<size_t>(TSC_BankHandle::kItemLimit)) return;
    records.push_back(b);
  }
  // Cleared first so that a shorter list leaves no old entries behind its last record.
  bank.FItems = {};
  for (size_t i = 0; i < records.size(); ++i) bank.FItems[i] = records[i];
  bank.FItemCount = static_cast<int32_t>(records.size());
  TBankState& state = BankState();
  state.Expanded.clear();
  state.ExpandedCount = 0;
  if (records.empty()) {
    OrgNotice("您没有任何物品");
    if (TSC_BankReciveObjForm* form = SessionSlot(&TTradeState::wb_BankReciveObjForm)) form->Shut();
    return;
  }
  for (const TBankItem& b : records) {
    if (b.Count == 0) return;  // the rest of the message is dropped
    // A record is repeated once for each piece: counts of 2 and 3 give five entries, and each copy
    // keeps the count of its record.
    for (int i = 0; i < b.Count; ++i) state.Expanded.push_back(b);
  }
  state.ExpandedCount = static_cast<int32_t>(state.Expanded.size());
  if (state.ExpandedCount > 0) ShowBankStoredItems();
}

void OnOrgBidding(TStageContext&, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 1: {
      const uint8_t zone = r.U8("the headquarters");
      // Checked by number here because the list is opened by zone number; the two cases below need
      // the name and go through ReadZoneName.
      if (zone < 1 || zone > 8) return;
      return OpenBiddingList(zone, r.Rest());
    }
    case 2: {
      const std::string zone = ReadZoneName(r);
      if (zone.empty()) return;
      const uint8_t result = r.U8("the result");
      const int64_t highest = r.I64("the highest bid");
      return OrgNotice("竞标「" + zone + "」" + (result == 1 ? "成功" : "失败") + "，目前最高标价：" + std::to_string(highest));
    }
    case 3: {
      const std::string zone = ReadZoneName(r);
      if (zone.empty()) return;
      const int64_t amount = r.I64("the returned bid");
      return OrgNotice("组织竞标「" + zone + "」" + "被取代，退回标价钱：" + std::to_string(amount));
    }
    case 10: return OnCabinetList(r);
    case 11: {
      // The reply does not name the item. It is taken from the pending fields of the bank handle,
      // so these must still describe the stored piece when the reply arrives.
      TSC_BankHandle& bank = GetBankHandle();
      OrgNotice("您已经成功存入" + PendingItemName(bank.FPendingItem));
      if (wb_Role1) wb_Role1->RemoveBagItem(bank.FPendingItem, bank.FPendingValue, 0, bank.FPendingTag);
      return;
    }
    case 12: return OrgNotice("您已经成功提出");
    default: return;
  }
}

// ---- The headquarters layout editor, store and cabinet (180/5, 6, 7, 9) ----

// 5: the editor opens with the stock records {code, u16 stock}, or another member is
// at it (a player the directory does not know drops the message).
void OnZoneEditor(TStageContext&, TPayloadReader& r) {
  switch (r.U8("the editor step")) {
    case 1: {
      std::vector<std::pair<uint8_t, uint16_t>> stock;
      while (!r.AtEnd()) {
        // Read before the call, because C++ leaves the order in which arguments are evaluated
        // open, and the code stands before the stock in the record.
        const uint8_t code = r.U8("the building code");
        stock.emplace_back(code, r.U16("the stock"));
      }
      return OpenZoneEditor(stock);
    }
    case 2: {
      const Twb_Player* player = KnownPlayer(r.NonNegative32("the player id"));
      if (!player) return;
      return ZoneEditorBusy(player->GetName());
    }
    default: return;
  }
}

void OnZoneEditorResult(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  // 1 reports success and 2 failure; other values are ignored.
  if (result == 1 || result == 2) ZoneEditorResult(result == 1);
}

// 7: the store of a map, after 4 bytes this client does not use: records {code, u16
// total, u16 used}.
void OnZoneStore(TStageContext&, TPayloadReader& r) {
  const uint16_t map = r.U16("the map");
  r.Skip(4, "the store's head");
  std::vector<TZoneStoreRecord> records;
  // An open window keeps its rows: the records are not read.
  while (!SessionSlot(&TOrgsState::wb_ZoneStoreForm) && !r.AtEnd()) {
    TZoneStoreRecord record;
    record.Code = r.U8("the building code");
    record.Total = r.U16("the total");
    record.Used = r.U16("the used");
    records.push_back(record);
  }
  // Called even if the window is already open. The list is then empty, since the loop above has
  // not run.
  ShowZoneStore(map, records);
}

void OnCabinetMenu(TStageContext&, TPayloadReader& r) {
  r.U8("the cabinet");
  OpenCabinetMenu(r.U8("the refusal") == 1);
}

// ---- The headquarters layout (180/8) ----

// The layout of the headquarters the character stands on: records of model, column and
// row (a record cut short is not read).
void OnOrgLayout(TStageContext&, TPayloadReader& r) {
  const std::string rest = r.Rest();
  if (TFep_KDraw* view = wb_KDraw) view->Layouts().ReceiveLayout(std::vector<uint8_t>(rest.begin(), rest.end()));
}

// ---- The sea headquarters (194) ----

void SeaMessageBox(const std::string& Text) {
  if (wb_MessageForm) wb_MessageForm->ShowMessage(Text);
}

void OnSeaHeadquarters(TStageContext&, TPayloadReader& r) {
  switch (r.SubCode()) {
    case 1:
      // The layout is stored first and then read from the store, because OnShipSides has it read
      // again later without a new message.
      if (TShipsState* ships = ShipsState()) ships->wb_SeaZoneLayout = r.Rest();
      return ReadKeptSeaZoneLayout();
    case 2: return ReadSeaStock(r.Rest());
    case 3:
      switch (r.U8("the editor step")) {
        case 1: return EnterSeaBaseEditor(SeaZoneLayout());
        case 2: return SeaMessageBox(std::to_string(r.U16("the number")) + "正在布置中!");
        case 3: return SeaMessageBox("布置总坛失败");
        case 4: return SeaMessageBox("布置总坛成功");
        default: return;
      }
    case 4: {
      // The level and the fed value get statements of their own, leaving a single read in the call
      // below, so the three fields are taken in payload order.
      const uint8_t level = r.U8("the beast level");
      const int32_t fed = r.I32("the fed value");
      return ReadSeaBeastState(level, fed, r.I32("the second value"));
    }
    case 5: {
      const int32_t value = r.NonNegative32("the contribution");
      if (wb_NoteForm) wb_NoteForm->AddMessage("此次贡献喂养值:" + std::to_string(value), 2);
      return;
    }
    case 6:
      if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->SetHeadquartersBonuses(r);
      return;
    default: return;
  }
}

// ---- Forts and installations of the sea headquarters war (188/82-90) ----

constexpr uint16_t kHeadquartersTarget = 10000;

// Null without a boat manager. A result that is not null therefore also proves the manager is
// there, which OnFortHitNumbers relies on when it paints a zone.
Twix_SeaZoneEqu* Installation(uint16_t Number) {
  return wb_BoatManager ? wb_BoatManager->Installation(Number) : nullptr;
}

// Uses the boat manager without a test of its own: the caller must have checked it, as
// OnHeadquartersHit does.
void MarkBurst(uint8_t Type, int32_t X, int32_t Y, const char* Sound) {
  wb_BoatManager->Effects().CreateFire(1, Type, X, Y, 0);
  PlaySoundEffect(Sound, true);
}

void OnFortShots(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint16_t shooter = r.U16("the shooter");
    const uint16_t x = r.U16("the target x");
    const uint16_t y = r.U16("the target y");
    // Shooter 0 ends the list, whatever follows it. An installation that is not known ends it as
    // well, a few lines down.
    if (shooter == 0) return;
    // The mark's shells fly in the shared projectile manager.
    if (shooter == kHeadquartersTarget) {
      if (TOzm_AmmuManager* m = TOzm_AmmuManager::Shared()) m->MarkShot(x, y);
      continue;
    }
    // Tested only after the mark's branch, because the mark's shells do not need the boat manager.
    if (!wb_BoatManager) return;
    Twix_SeaZoneEqu* equ = Installation(shooter);
    if (!equ) return;
    // Only a battery fires, from 100 pixels above its foot.
    equ->FireFrom(equ->FX, equ->FY - 100, x, y);
  }
}

void OnFortShotsLanding(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint16_t shooter = r.U16("the shooter");
    const uint16_t x = r.U16("the x");
    const uint16_t y = r.U16("the y");
    const uint8_t result = r.U8("the blast size");
    if (shooter == 0) return;
    // The mark's shell bursts in the shared projectile manager, made for it when the
    // map was changed since its shot.
    if (shooter == kHeadquartersTarget) {
      if (TOzm_AmmuManager* m = TOzm_AmmuManager::Shared()) m->MarkBurst(x, y, result);
      continue;
    }
    if (!wb_BoatManager) return;
    // Sizes 1 and 2 give the large burst with its own sound, anything else the small one. The
    // offsets shift the picture from the aimed point: a large burst for a shell aimed at (500,
    // 400) is placed at (370, 245).
    const bool large = result == 1 || result == 2;
    Twix_SeaZoneEqu* equ = Installation(shooter);
    if (!equ) return;
    // The burst is where the installation's own shell was aimed, not the record's point.
    if (large) equ->AttachEffect(2, 1, equ->FShotP - 130, equ->FShotQ - 155);
    else equ->AttachEffect(15, 1, equ->FShotP - 30, equ->FShotQ - 65);
    PlaySoundEffect(large ? "Ammu01" : "Ammu02", false);
  }
}

void OnFortHitNumbers(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    Twix_SeaZoneEqu* equ = Installation(r.U16("the installation"));
    // Read before the installation is tested, so the reader stands at the end of the entry in
    // either case. An unknown installation still ends the whole list.
    const uint32_t durability = r.U32("the durability");
    if (!equ) return;
    equ->FDurability = durability;
    // A fort whose durability reaches 0 has its region repainted with 0. Region 0 is skipped, as
    // are installations that are not forts.
    if (equ->FKind == Twix_SeaZoneEqu::kFort && durability == 0 && equ->FFortRegion != 0)
      wb_BoatManager->PaintFortZone(equ->FFortRegion, 0);
    if (equ->FNumberDisplay) equ->FNumberDisplay->Show(durability, equ->FX, equ->FY);
    equ->PictureOfValue(durability);
  }
}

// Plays the end of one installation: the picture for value 0, a burst and a sound. The stored
// durability is not written here but in OnFortHitNumbers.
void OnFortDestroyed(TStageContext&, TPayloadReader& r) {
  Twix_SeaZoneEqu* equ = Installation(r.U16("the installation"));
  if (!equ) return;
  equ->PictureOfValue(0);
  equ->AttachEffect(16, 1, equ->FX - 66, equ->FY - 130);
  PlaySoundEffect("Ammu02", false);
}

// Entries {ship id, side}: each known ship takes its side; the own one's side also
// decides the gates' barriers, so the layout is read again.
void OnShipSides(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint32_t id = r.U32("the ship id");
    const uint8_t side = r.U8("the side");
    TOzm_BoatManager* boats = wb_BoatManager;
    if (!boats) return;
    if (TOzm_Boat* ship = boats->GetBoat(boats->FindBoatIndex(id))) ship->FSide = side;
    // The steps below are for the own ship alone and do not need it to be in the ship table.
    if (!IsOwnRoleId(static_cast<int32_t>(id))) continue;
    // Must be set before the layout is read again, since the barriers depend on it.
    boats->FOwnSide = side;
    ReadKeptSeaZoneLayout();
  }
}

void OnFortEnterFailed(TStageContext&, TPayloadReader& r) {
  // Only result 2 is a failure that is shown; any other result leaves the own ship's request as it
  // is.
  if (r.U8("the result") != 2) return;
  OrgNotice("距离太远或碉堡空间已满无法进入");
  if (TOzm_Boat* own = wb_BoatManager ? wb_BoatManager->FOwnShip : nullptr) own->FRequestedBlockhouse = 0;
}

// Entries {ship id, value}: 1 puts the ship into a blockhouse, 2 takes it out.
void OnShipFortFlags(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint32_t id = r.U32("the ship id");
    const uint8_t value = r.U8("the value");
    TOzm_BoatManager* boats = wb_BoatManager;
    if (!boats) return;
    TOzm_Boat* ship = boats->GetBoat(boats->FindBoatIndex(id));
    // Values other than 1 and 2 leave the ship's flag as it was, and an unknown ship is passed
    // over without ending the list.
    if (ship && (value == 1 || value == 2)) ship->FInBlockhouse = value == 1 ? 1 : 0;
  }
}

// The mark's target explodes.
void OnHeadquartersHit(TStageContext&, TPayloadReader& r) {
  const uint16_t x = r.U16("the x");
  const uint16_t y = r.U16("the y");
  if (!wb_BoatManager) return;
  // The two bursts overlap around the point: (500, 400) gives corners at (400, 240) and (440,
  // 280). The subtraction is done in int, so a point close to the edge gives a negative coordinate
  // instead of wrapping.
  MarkBurst(2, x - 100, y - 160, "Ammu01");
  MarkBurst(16, x - 60, y - 120, "Ammu02");
}

void OnHeadquartersHitNumber(TStageContext&, TPayloadReader& r) {
  const uint32_t value = r.U32("the value");
  if (!wb_BoatManager) return;
  // The message carries no position, so the number appears at the mark's fixed point.
  constexpr TPoint at = Twix_SeaZoneMark::kNumberPoint;
  wb_BoatManager->FMark->FNumberDisplay.Show(value, at.X, at.Y);
}

}  // namespace

// Codes entered with Add come whole, and their handlers take any sub-code from the payload
// themselves. For 180 and 188 the dispatcher chooses by sub-code. 188 is shared with the map
// effects, which give it its name, so only this family's sub-codes are entered here.
void RegisterOrgHandlers(TDispatch& d) {
  d.Add(78, "OnOrgRecommend", OnOrgRecommend);
  d.Add(79, "OnOrgCreated", OnOrgCreated);
  d.Add(80, "OnOrgAbdicate", OnOrgAbdicate);
  d.Add(81, "OnOrgRankChanged", OnOrgRankChanged);
  d.Add(82, "OnOrgFunds", OnOrgFunds);
  d.Add(83, "OnOrgTitleGranted", OnOrgTitleGranted);
  d.Add(85, "OnOrgJoinReply", OnOrgJoinReply);
  d.Add(86, "OnOrgExpelled", OnOrgExpelled);
  d.Add(87, "OnOrgLeft", OnOrgLeft);
  d.Add(90, "OnOrgRecallVote", OnOrgRecallVote);
  d.Add(91, "OnOrgLeaderRecalled", OnOrgLeaderRecalled);
  d.Add(92, "OnOrgOnlineList", OnOrgOnlineList);
  d.Add(133, "OnOrgDissolved", OnOrgDissolved);
  d.Add(173, "OnOrgWarRequest", OnOrgWarRequest);
  d.Add(194, "OnSeaHeadquarters", OnSeaHeadquarters);
  d.Name(180, "OnOrgBidding");
  // These two ranges must match the cases in OnOrgBidding: a sub-code added only here would end in
  // its default branch and do nothing.
  d.AddSubs(180, 1, 3, "OnOrgBidding", OnOrgBidding);
  d.AddSubs(180, 10, 12, "OnOrgBidding", OnOrgBidding);
  d.AddSub(180, 8, "OnOrgBidding", OnOrgLayout);
  d.AddSub(180, 5, "OnOrgBidding", OnZoneEditor);
  d.AddSub(180, 6, "OnOrgBidding", OnZoneEditorResult);
  d.AddSub(180, 7, "OnOrgBidding", OnZoneStore);
  d.AddSub(180, 9, "OnOrgBidding", OnCabinetMenu);
  d.AddSub(188, 82, "OnFortAmmo82", OnFortShots);
  d.AddSub(188, 83, "OnFortAmmo83", OnFortShotsLanding);
  d.AddSub(188, 84, "OnFortHitNumbers", OnFortHitNumbers);
  d.AddSub(188, 85, "OnFortAmmo85", OnFortDestroyed);
  d.AddSub(188, 86, "OnFortState86", OnShipSides);
  d.AddSub(188, 87, "OnFortEnterFailed", OnFortEnterFailed);
  d.AddSub(188, 88, "OnFortState88", OnShipFortFlags);
  d.AddSub(188, 89, "OnFortAmmo89", OnHeadquartersHit);
  d.AddSub(188, 90, "OnFortHitNumber", OnHeadquartersHitNumber);
}
