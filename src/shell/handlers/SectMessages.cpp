// The player-founded sects (code 191, sub-codes up to 51): founding, masters, members
// joining and leaving, rank titles, elders, dissolution and the own sect's state
// bytes. The children's sub-codes are ChildMessages.cpp's; the sect's sub-codes not
// handled here (penalties, votes, mail, the sect's money and items and its windows,
// and its records of children from 61 on) come with the sect features. Every
// character id is refused from 2^31 on; the rest of such a message is dropped.
#include <string>

#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/FactionManager.h"
#include "world/Player.h"
#include "world/Role.h"

namespace {

using handlers::KnownPlayer;
using handlers::Notice;

// Founding a sect costs the founder this much money.
constexpr uint32_t kFoundingCost = 5'000'000;

uint16_t OwnSect() { return wb_Role1 ? wb_Role1->GetSectId() : 0; }

// The name of a listed player; empty for one the directory does not hold.
std::string NameOf(int32_t Id) {
  const Twb_Player* p = KnownPlayer(Id);
  return p ? p->GetName() : std::string();
}

std::string SectName(uint16_t SectId) {
  const Twb_Faction* f = wb_FactionManager ? wb_FactionManager->Find(SectId) : nullptr;
  return f ? f->Name : std::string();
}

// The player's records (the directory's, which the character on the map shares) take
// the sect id and name; sect 0 clears both.
void JoinSect(int32_t Id, uint16_t SectId) {
  Twb_Player* p = KnownPlayer(Id);
  if (!p) return;
  p->FSectId = SectId;
  p->SetSectName(SectId == 0 ? std::string() : SectName(SectId));
}

void SetOwnStatus(uint8_t Value) {
  if (wb_FactionManager) wb_FactionManager->InOwnSect = Value;
}

// 191/1: a sect is founded.
void OnSectFounded(TStageContext& Stage, TPayloadReader& r) {
  const int32_t founder = r.NonNegative32("the founder");
  const uint16_t id = r.U16("the sect id");
  r.U8("the feature value");
  const std::string name = r.Rest();
  if (Twb_FactionManager* sects = wb_FactionManager) sects->AddFaction(founder, id, name);
  if (Twb_Player* p = KnownPlayer(founder)) {
    p->FSectId = id;
    p->SetSectName(name);
  }
  if (founder == Stage.OwnId() && wb_Role1) {
    wb_Role1->FMoney = wb_Role1->FMoney < kFoundingCost ? 0 : wb_Role1->FMoney - kFoundingCost;
    NotBuilt("features/sects", "server message 191 (TOzm_MyFactionFeature)");
  } else if (KnownPlayer(founder)) {
    Notice("恭贺" + NameOf(founder) + "创立了「" + name + "」门派");
  }
}

// 191/4: the master hands over.
void OnSectMasterHandover(TStageContext&, TPayloadReader& r) {
  Twb_FactionManager* sects = wb_FactionManager;
  const int32_t from = r.NonNegative32("the old master");
  const int32_t to = r.NonNegative32("the new master");
  const uint16_t id = r.U16("the sect id");
  if (Twb_Faction* f = sects ? sects->Find(id) : nullptr) f->LeaderId = to;
  if (id != 0 && id == OwnSect()) Notice(NameOf(from) + "将掌门位置让给" + NameOf(to));
}

// 191/10: a member joins (or leaves with sect 0).
void OnSectMemberJoined(TStageContext& Stage, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member");
  const uint16_t id = r.U16("the sect id");
  JoinSect(member, id);
  if (member != Stage.OwnId()) return;
  if (wb_Role1) wb_Role1->SetSectId(id);
  SetOwnStatus(id != 0 ? 1 : 0);
  if (id != 0) Notice(NameOf(member) + "已经成为" + SectName(id) + "门派");
}

// 191/11: a rank title changed by the master.
void OnSectTitleChanged(TStageContext& Stage, TPayloadReader& r) {
  Twb_FactionManager* sects = wb_FactionManager;
  const int32_t member = r.NonNegative32("the member");
  const std::string title = r.Rest();
  Twb_Player* p = KnownPlayer(member);
  if (!p) return;
  p->SetSectRankTitle(title);
  const uint16_t own = OwnSect();
  if (own != 0 && p->FSectId == own && sects && sects->IsLeader(own, Stage.OwnId()))
    Notice(p->GetName() + "的门派封号已成功改变成" + title);
}

// 191/21: the sect ends or its master is recalled.
void OnSectEnded(TStageContext&, TPayloadReader& r) {
  Twb_FactionManager* sects = wb_FactionManager;
  const uint16_t id = r.U16("the sect id");
  const uint8_t reason = r.U8("the reason");
  const bool keepsSect = reason == 1 || reason == 6;
  if (sects) {
    if (reason == 6)
      if (const int32_t master = sects->GetLeader(id); master > 0) JoinSect(master, 0);
    if (keepsSect) sects->ClearLeader(id);
  }
  if (id != 0 && id == OwnSect()) {
    static const char* const kReasons[] = {"掌门人被罢免成功", "门派被解散，因为门派缴不出钱", "门派被解散，因为门下无弟子",
                                           "门派被解散，因为门派持续现实1个月未满10人", "门派解散(server)"};
    if (reason >= 1 && reason <= 5) Notice(kReasons[reason - 1]);
    if (!keepsSect && wb_Role1) wb_Role1->SetSectId(0);
  }
  if (!keepsSect && sects) sects->Remove(id);
}

// 191/22: the own sect as the server knows it.
void OnOwnSectKnown(TStageContext& Stage, TPayloadReader& r) {
  Twb_FactionManager* sects = wb_FactionManager;
  const uint16_t id = r.U16("the sect id");
  if (!sects || !sects->Find(id)) return;
  if (wb_Role1) wb_Role1->SetSectId(id);
  JoinSect(Stage.OwnId(), id);
}

// 191/34: a new master.
void OnSectNewMaster(TStageContext&, TPayloadReader& r) {
  Twb_FactionManager* sects = wb_FactionManager;
  const int32_t master = r.NonNegative32("the new master");
  const uint16_t id = r.U16("the sect id");
  if (Twb_Faction* f = sects ? sects->Find(id) : nullptr) f->LeaderId = master;
  if (KnownPlayer(master)) Notice("恭贺" + NameOf(master) + "接掌" + SectName(id) + "门派");
}

// 191/35: a newly joined member becomes a formal one.
void OnSectFormalMember(TStageContext& Stage, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member");
  const uint16_t id = r.U16("the sect id");
  if (KnownPlayer(member)) Notice(NameOf(member) + "正式加入" + SectName(id) + "门派");
  if (member == Stage.OwnId()) SetOwnStatus(0);
}

// 191/36: the own sect's state bytes.
void OnOwnSectState(TStageContext&, TPayloadReader& r) {
  const std::string b = r.Bytes(4, "the sect state");
  if (Twb_FactionManager* sects = wb_FactionManager) {
    sects->InOwnSect = static_cast<uint8_t>(b[0]);
    sects->FoundedBefore = static_cast<uint8_t>(b[1]);
    sects->SectStateByte3 = static_cast<uint8_t>(b[2]);
  }
  if (wb_Role1) wb_Role1->FSectByte = static_cast<uint8_t>(b[3]);
}

// 191/42: a rank title.
void OnSectRankTitle(TStageContext&, TPayloadReader& r) {
  const int32_t member = r.NonNegative32("the member");
  const std::string title = r.Rest();
  if (Twb_Player* p = KnownPlayer(member)) p->SetSectRankTitle(title);
}

// 191/45: members expelled.
void OnSectMembersExpelled(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const int32_t member = r.NonNegative32("an expelled member");
    const std::string name = r.Text8("the expelled member's name");
    JoinSect(member, 0);
    Notice(name + "已经被门派开除");
  }
}

// 191/46: the elders, slot by slot.
void OnSectElders(TStageContext&, TPayloadReader& r) {
  Twb_FactionManager* sects = wb_FactionManager;
  for (int32_t slot = 1; !r.AtEnd(); ++slot) {
    const int32_t elder = r.NonNegative32("an elder");
    if (sects && slot <= 8) sects->SetOfficer(slot, elder);
  }
}

// 191/50: rank titles of many members, after two unused bytes.
void OnSectRankTitles(TStageContext&, TPayloadReader& r) {
  r.Skip(2, "the record count");
  if (wb_PlayerManager) wb_PlayerManager->SetSectRankTitles(std::string(2, '\0') + r.Rest());
}

// 191/51: the own sect byte.
void OnSectByte(TStageContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the sect byte");
  if (wb_Role1) wb_Role1->FSectByte = value;
}

// 191/0, 9 and 52 to 60 have no effect.
void OnSectNoEffect(TStageContext&, TPayloadReader&) {}

}  // namespace

void RegisterSectHandlers(TDispatch& d) {
  // The children's sub-codes are ChildMessages.cpp's; all the others are known as the
  // sect's.
  d.AddSub(191, 1, "OnSectMessage", OnSectFounded);
  d.AddSub(191, 4, "OnSectMessage", OnSectMasterHandover);
  d.AddSub(191, 10, "OnSectMessage", OnSectMemberJoined);
  d.AddSub(191, 11, "OnSectMessage", OnSectTitleChanged);
  d.AddSub(191, 21, "OnSectMessage", OnSectEnded);
  d.AddSub(191, 22, "OnSectMessage", OnOwnSectKnown);
  d.AddSub(191, 34, "OnSectMessage", OnSectNewMaster);
  d.AddSub(191, 35, "OnSectMessage", OnSectFormalMember);
  d.AddSub(191, 36, "OnSectMessage", OnOwnSectState);
  d.AddSub(191, 42, "OnSectMessage", OnSectRankTitle);
  d.AddSub(191, 45, "OnSectMessage", OnSectMembersExpelled);
  d.AddSub(191, 46, "OnSectMessage", OnSectElders);
  d.AddSub(191, 50, "OnSectMessage", OnSectRankTitles);
  d.AddSub(191, 51, "OnSectMessage", OnSectByte);
  d.AddSub(191, 0, "OnSectMessage", OnSectNoEffect);
  d.AddSub(191, 9, "OnSectMessage", OnSectNoEffect);
  d.AddSubs(191, 52, 60, "OnSectMessage", OnSectNoEffect);
  // Penalties, votes, mail, the sect's money and items and its windows, and the
  // sect's records of children.
  d.RestNotBuilt(191, "OnSectMessage", "features/sects");
}
