// The player-founded sects (code 191, sub-codes up to 51): founding, masters, members
// joining and leaving, rank titles, elders, dissolution, the own sect's state bytes,
// penalties, votes, mail, the sect's money and items, and what goes to the sect's
// windows, which the state opens; the handlers are the sects' state's and registered by
// the module. The children's sub-codes are the children's; the founding's question and
// vote (191/38, 39) stay with the stage, whose founding dialogue they hand over to.
// Every character id is refused from 2^31 on; the rest of such a message is dropped.
#include <string>

#include "engine/tables/ItemTable.h"
#include "features/sects/SectsState.h"
#include "hud/NoteForm.h"
#include "items/ListPops.h"
#include "net/PayloadReader.h"
#include "net/requests/ServiceRequests.h"
#include "world/FactionManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/HandlerKit.h"
#include "world/session/SessionContext.h"

namespace {

using handlers::KnownName;
using handlers::kWarningLetter;
using note_form::Notice;

// Founding a sect costs the founder this much money.
constexpr uint32_t kFoundingCost = 5'000'000;

uint16_t OwnSect(const TSessionContext& c) { return c.Role() ? c.Role()->GetSectId() : 0; }

std::string UnsignedText(uint64_t Value) { return std::to_string(Value); }

// A notice naming a player: none at all when the directory does not hold the player.
void NoticeNaming(int32_t Id, const std::string& Before, const std::string& After) {
  if (KnownPlayer(Id)) Notice(Before + KnownName(Id) + After);
}

// Chat lines with no speaker; the link check stays on.
void SectChat(const std::string& Text, int32_t Channel) {
  if (wb_NoteForm) wb_NoteForm->AddChatLine(Text, Channel, true, -1);
}

// The sect block at the head of 191/7, which is all the merge data.
constexpr size_t kMergeDataSize = 104;

// The sect main window takes a merge vote to the server when at least half of the
// members agree; a sect with no members never gets there.
bool MergeVotePasses(const TSectMergeState& State) {
  return State.Members != 0 && uint64_t{State.AgreeingVotes} * 2 >= State.Members;
}

}  // namespace

// 191/1: a sect is founded.
void TSectsState::OnSectFounded(TSessionContext& c, TPayloadReader& r) {
  const int32_t founder = r.NonNegative32("the founder");
  const uint16_t id = r.U16("the sect id");
  const uint8_t feature = r.U8("the feature value");
  const std::string name = r.Rest();
  if (FSects) FSects->AddFaction(founder, id, name);
  if (Twb_Player* p = KnownPlayer(founder)) {
    p->FSectId = id;
    p->SetSectName(name);
  }
  if (Twb_Role* role = c.Role(); founder == c.OwnId() && role) {
    role->FMoney = role->FMoney < kFoundingCost ? 0 : role->FMoney - kFoundingCost;
    ShowFoundingFeatures(feature);
  } else if (KnownPlayer(founder)) {
    Notice("恭贺" + KnownName(founder) + "创立了「" + name + "」门派");
  }
}

// 191/4: the master hands over.
void TSectsState::OnSectMasterHandover(TSessionContext& c, TPayloadReader& r) {
  Twb_FactionManager* sects = FSects;
  const int32_t from = r.NonNegative32("the old master");
  const int32_t to = r.NonNegative32("the new master");
  const uint16_t id = r.U16("the sect id");
  if (Twb_Faction* f = sects ? sects->Find(id) : nullptr) f->LeaderId = to;
  if (id != 0 && id == OwnSect(c)) Notice(KnownName(from) + "将掌门位置让给" + KnownName(to));
}

// 191/10: a member joins (or leaves with sect 0).
void TSectsState::OnSectMemberJoined(TSessionContext& c, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member");
  const uint16_t id = r.U16("the sect id");
  JoinSect(member, id);
  if (member != c.OwnId()) return;
  if (Twb_Role* role = c.Role()) role->SetSectId(id);
  SetOwnStatus(id != 0 ? 1 : 0);
  if (id != 0) Notice(KnownName(member) + "已经成为" + SectName(id) + "门派");
}

// 191/11: a rank title changed by the master.
void TSectsState::OnSectTitleChanged(TSessionContext& c, TPayloadReader& r) {
  Twb_FactionManager* sects = FSects;
  const int32_t member = r.NonNegative32("the member");
  const std::string title = r.Rest();
  Twb_Player* p = KnownPlayer(member);
  if (!p) return;
  p->SetSectRankTitle(title);
  const uint16_t own = OwnSect(c);
  if (own != 0 && p->FSectId == own && sects && sects->IsLeader(own, c.OwnId()))
    Notice(p->GetName() + "的门派封号已成功改变成" + title);
}

// 191/21: the sect ends or its master is recalled.
void TSectsState::OnSectEnded(TSessionContext& c, TPayloadReader& r) {
  Twb_FactionManager* sects = FSects;
  const uint16_t id = r.U16("the sect id");
  const uint8_t reason = r.U8("the reason");
  const bool keepsSect = reason == 1 || reason == 6;
  if (sects) {
    if (reason == 6)
      if (const int32_t master = sects->GetLeader(id); master > 0) JoinSect(master, 0);
    if (keepsSect) sects->ClearLeader(id);
  }
  if (id != 0 && id == OwnSect(c)) {
    static const char* const kReasons[] = {"掌门人被罢免成功", "门派被解散，因为门派缴不出钱", "门派被解散，因为门下无弟子",
                                           "门派被解散，因为门派持续现实1个月未满10人", "门派解散(server)"};
    if (reason >= 1 && reason <= 5) Notice(kReasons[reason - 1]);
    if (Twb_Role* role = c.Role(); !keepsSect && role) role->SetSectId(0);
  }
  if (!keepsSect && sects) sects->Remove(id);
}

// 191/22: the own sect as the server knows it.
void TSectsState::OnOwnSectKnown(TSessionContext& c, TPayloadReader& r) {
  Twb_FactionManager* sects = FSects;
  const uint16_t id = r.U16("the sect id");
  if (!sects || !sects->Find(id)) return;
  if (Twb_Role* role = c.Role()) role->SetSectId(id);
  JoinSect(c.OwnId(), id);
}

// 191/34: a new master.
void TSectsState::OnSectNewMaster(TSessionContext&, TPayloadReader& r) {
  Twb_FactionManager* sects = FSects;
  const int32_t master = r.NonNegative32("the new master");
  const uint16_t id = r.U16("the sect id");
  if (Twb_Faction* f = sects ? sects->Find(id) : nullptr) f->LeaderId = master;
  if (KnownPlayer(master)) Notice("恭贺" + KnownName(master) + "接掌" + SectName(id) + "门派");
}

// 191/35: a newly joined member becomes a formal one.
void TSectsState::OnSectFormalMember(TSessionContext& c, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member");
  const uint16_t id = r.U16("the sect id");
  if (KnownPlayer(member)) Notice(KnownName(member) + "正式加入" + SectName(id) + "门派");
  if (member == c.OwnId()) SetOwnStatus(0);
}

// 191/36: the own sect's state bytes.
void TSectsState::OnOwnSectState(TSessionContext& c, TPayloadReader& r) {
  const std::string b = r.Bytes(4, "the sect state");
  if (Twb_FactionManager* sects = FSects) {
    sects->InOwnSect = static_cast<uint8_t>(b[0]);
    sects->FoundedBefore = static_cast<uint8_t>(b[1]);
    sects->SectStateByte3 = static_cast<uint8_t>(b[2]);
  }
  if (Twb_Role* role = c.Role()) role->FSectByte = static_cast<uint8_t>(b[3]);
}

// 191/42: a rank title.
void TSectsState::OnSectRankTitle(TSessionContext&, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member");
  const std::string title = r.Rest();
  if (Twb_Player* p = KnownPlayer(member)) p->SetSectRankTitle(title);
}

// 191/45: members expelled.
void TSectsState::OnSectMembersExpelled(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const int32_t member = r.NonNegative32("an expelled member");
    const std::string name = r.Text8("the expelled member's name");
    JoinSect(member, 0);
    Notice(name + "已经被门派开除");
  }
}

// 191/46: the elders, slot by slot.
void TSectsState::OnSectElders(TSessionContext&, TPayloadReader& r) {
  Twb_FactionManager* sects = FSects;
  for (int32_t slot = 1; !r.AtEnd(); ++slot) {
    const int32_t elder = r.NonNegative32("an elder");
    if (sects && slot <= 8) sects->SetOfficer(slot, elder);
  }
}

// 191/50: rank titles of many members, after two unused bytes.
void TSectsState::OnSectRankTitles(TSessionContext&, TPayloadReader& r) {
  r.Skip(2, "the record count");
  if (wb_PlayerManager) wb_PlayerManager->SetSectRankTitles(std::string(2, '\0') + r.Rest());
}

// 191/51: the own sect byte.
void TSectsState::OnSectByte(TSessionContext& c, TPayloadReader& r) {
  const uint8_t value = r.U8("the sect byte");
  if (Twb_Role* role = c.Role()) role->FSectByte = value;
}

// 191/2: penalties the system gave.
void TSectsState::OnSectSystemPenalties(TSessionContext&, TPayloadReader& r) {
  Notice("系统已经处罚" + UnsignedText(r.U16("the count")) + "人");
}

// 191/3: the master's penalty, on the sect's channel.
void TSectsState::OnSectMasterPenalty(TSessionContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the penalty kind");
  const std::string points = UnsignedText(r.U8("the points"));
  std::string text;
  switch (kind) {
    case 1: text = "掌门人处罚你「关监狱」，处罚" + points + "分"; break;
    case 2: text = "掌门人处罚你「无法学习武功」，处罚" + points + "分"; break;
    case 3: text = "掌门人处罚你「无法使用门频」，处罚" + points + "分"; break;
    default: break;
  }
  SectChat("门派公告: " + text, 11);
}

// 191/5: a sect command granted or taken back.
void TSectsState::OnSectCommandGrant(TSessionContext&, TPayloadReader& r) {
  static const char* const kCommands[] = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
  const int32_t member = r.NonNegative32("the member");
  const uint8_t command = r.U8("the command");
  if (command < 1 || command > 4) throw TPayloadError(r.Code(), r.CurrentSubCode(), r.Offset() - 1, "the command", "outside 1..4");
  const uint8_t granted = r.U8("the grant");
  Notice(KnownName(member) + (granted == 1 ? "被授权使用指令「" : "被取消使用指令「") + kCommands[command - 1] + "」");
}

// List pop-ups of the sect's lists.
void TSectsState::OnSectList(TSessionContext&, TPayloadReader& r) {
  const uint8_t sub = r.CurrentSubCode();
  if (sub == 48)
    BuildOzmListPop(255, 107, r.Rest());
  else
    BuildOzmListPop(191, sub, r.Rest());
}

// 191/12: the own rank title changed.
void TSectsState::OnOwnSectTitle(TSessionContext&, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member");
  NoticeNaming(member, "", "改掉你的门派封号为" + r.Rest());
}

// 191/13: the own penalty pardoned.
void TSectsState::OnSectPardon(TSessionContext&, TPayloadReader& r) {
  NoticeNaming(r.NonNegative32("the player"), "", "特赦你的门派处罚");
}

// 191/14: sect mail sent.
void TSectsState::OnSectMailSent(TSessionContext&, TPayloadReader& r) {
  const uint32_t money = r.U32("the sect money");
  const uint16_t letters = r.U16("the letters");
  Notice("门派尚余金钱：" + UnsignedText(money) + "，成功寄发" + UnsignedText(letters) + "封");
}

// 191/15: items stored with the sect.
void TSectsState::OnSectItemStored(TSessionContext& c, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const uint16_t count = r.U16("the count");
  const uint32_t money = r.U32("the sect money");
  if (Twb_Role* role = c.Role()) role->RemoveBagItems(item, value, count, 0, tag);
  const std::string name = GetItemRecordIndex(item) != 0 ? GetItemRecord(item).NameText() : std::string();
  SectChat("你的" + name + "成功存入" + "，" + "门派尚余金钱：" + UnsignedText(money), 10);
}

// 191/16: items taken from the sect.
void TSectsState::OnSectItemTaken(TSessionContext& c, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const uint16_t count = r.U16("the count");
  if (Twb_Role* role = c.Role())
    for (uint16_t i = 0; i < count; ++i)
      if (!role->AddBagItem(item, value, 0, tag)) break;
}

// 191/18: the sect's feature value set.
void TSectsState::OnSectFeatureSet(TSessionContext&, TPayloadReader& r) {
  Notice(r.U8("the result") == 1 ? "设定门派特色值成功" : "设定门派特色值失败");
}

// 191/19: a vote against the master.
void TSectsState::OnSectRecallVote(TSessionContext&, TPayloadReader& r) {
  const uint16_t votes = r.U16("the votes");
  const uint8_t result = r.U8("the result");
  if (result == 1) Notice("投票成功，目前掌门的罢免票数：" + UnsignedText(votes));
  if (result == 2) Notice("已经投过");
}

// 191/23: the own sect penalty.
void TSectsState::OnSectPenalty(TSessionContext&, TPayloadReader& r) {
  static const char* const kPenalties[] = {"PK 值", "同门相残", "不准吃荤", "煞气", "善恶值"};
  const uint8_t penalty = r.U8("the penalty");
  if (penalty < 1 || penalty > 5) throw TPayloadError(r.Code(), r.CurrentSubCode(), r.Offset() - 1, "the penalty", "outside 1..5");
  const uint8_t minutes = r.U8("the minutes");
  Notice(std::string("你被门派以违反规定处罚") + kPenalties[penalty - 1] + "，尚余" + UnsignedText(minutes) + "分钟");
}

// 191/25: the sect's money.
void TSectsState::OnSectMoney(TSessionContext&, TPayloadReader& r) { Notice("门派尚余金钱：" + UnsignedText(r.U32("the sect money"))); }

// 191/26: the sect fee.
void TSectsState::OnSectFee(TSessionContext&, TPayloadReader& r) {
  if (r.AtEnd()) return;
  const uint8_t result = r.U8("the result");
  if (result == 1) Notice("扣缴门派费成功");
  if (result == 2) Notice("目前门派经费不足扣缴，请尽快汇款" + UnsignedText(r.U32("the amount")) + "钱补足");
}

// 191/28: warning letters someone holds.
void TSectsState::OnSectWarningsHeld(TSessionContext&, TPayloadReader& r) {
  const uint8_t count = r.U8("the count");
  Notice(r.Rest() + "已经收到" + UnsignedText(count) + "封警告函");
}

// 191/29: a member voted out.
void TSectsState::OnSectVotedOut(TSessionContext&, TPayloadReader& r) {
  r.NonNegative32("the member");
  Notice(r.Rest() + "已经被门派师辈们公投开除");
}

// 191/30: a second warning the same day.
void TSectsState::OnSectWarningRefused(TSessionContext&, TPayloadReader& r) {
  Notice("刚刚警告" + r.Rest() + "失败，因为一天内不能同时发二封警告函给同一人");
}

// 191/31: the own recommendation of a new master.
void TSectsState::OnSectRecommended(TSessionContext&, TPayloadReader& r) {
  const int32_t candidate = r.NonNegative32("the candidate");
  const uint8_t votes = r.U8("the votes");
  if (r.U8("the result") == 1)
    NoticeNaming(candidate, "推举", "当掌门，其得票数：" + UnsignedText(votes));
  else
    Notice("推举失败");
}

// 191/32: someone recommends the own character.
void TSectsState::OnSectRecommendsYou(TSessionContext&, TPayloadReader& r) {
  const int32_t player = r.NonNegative32("the player");
  NoticeNaming(player, "", "推举你当掌门，目前得票数：" + UnsignedText(r.U8("the votes")));
}

// 191/33: the own recommendation count.
void TSectsState::OnSectRecommendVotes(TSessionContext&, TPayloadReader& r) { Notice("目前推举票数：" + UnsignedText(r.U8("the votes"))); }

// 191/37: the master takes the warnings back.
void TSectsState::OnSectWarningsCancelled(TSessionContext& c, TPayloadReader& r) {
  const uint8_t tag = r.U8("the tag");
  if (Twb_Role* role = c.Role()) role->RemoveItemEntries(kWarningLetter, tag, INT32_MAX);
  Notice("掌门已经取消对你的警告");
}

// 191/40: someone's votes.
void TSectsState::OnSectVoteCount(TSessionContext&, TPayloadReader& r) {
  const int32_t player = r.NonNegative32("the player");
  NoticeNaming(player, "", "目前累积票数：" + UnsignedText(r.U16("the votes")));
}

// 191/41: someone supports the own founding.
void TSectsState::OnSectFoundingSupport(TSessionContext&, TPayloadReader& r) {
  const int32_t player = r.NonNegative32("the player");
  r.U8("an unused byte");
  NoticeNaming(player, "", "同意你创派，目前累积票数：" + UnsignedText(r.U16("the votes")));
}

// 191/44: the own expulsion vote.
void TSectsState::OnSectExpulsionVote(TSessionContext&, TPayloadReader& r) {
  r.NonNegative32("the player");
  Notice(r.U8("the result") == 1 ? "投同意开除票成功" : "投同意开除票失败");
}

// 191/47: a donation.
void TSectsState::OnSectDonation(TSessionContext&, TPayloadReader& r) {
  const int32_t player = r.NonNegative32("the player");
  NoticeNaming(player, "", "捐给门派" + UnsignedText(r.U32("the amount")) + "钱两");
}

// 191/6: the sect's rules.
void TSectsState::OnSectRules(TSessionContext& c, TPayloadReader& r) {
  ShowRules(OwnIsMaster(c) ? 1 : 2, r.Rest());
}

// 191/7: the merge data the main window waits for, or else the member list.
void TSectsState::OnSectMembersOrMerge(TSessionContext& c, TPayloadReader& r) {
  if (!MainWaitsForMergeData()) {
    ShowMembers(OwnIsMaster(c) ? 1 : 2, r.Rest());
    return;
  }
  const TSectMergeState merge = TakeMergeData(r.Bytes(kMergeDataSize, "the merge data"));
  if (!merge.UnderWay) {
    Notice("无并派状态");
    return;
  }
  if (MergeVotePasses(merge)) {
    c.Send(SendServiceCode3D);
    Notice("并派审核中...");
  } else {
    Notice("同意票未达半数 无法并派");
  }
  CloseMain();
}

// 191/20: the sect's features.
void TSectsState::OnSectFeatures(TSessionContext&, TPayloadReader& r) { ShowFeatures(r.Rest()); }

// 191/27: the sect's notes.
void TSectsState::OnSectNotes(TSessionContext&, TPayloadReader& r) { ShowNotes(r.Rest()); }

// 191/0, 9 and 52 to 60 have no effect.
void TSectsState::OnSectNoEffect(TSessionContext&, TPayloadReader&) {}
