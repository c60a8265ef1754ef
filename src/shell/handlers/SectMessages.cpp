// The player-founded sects (code 191, sub-codes up to 51): founding, masters, members
// joining and leaving, rank titles, elders, dissolution and the own sect's state
// bytes. Sub-codes from 61 on carry the children and go to their own handler. Every
// character id is refused from 2^31 on; the rest of such a message is dropped.
#include <string>

#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/stage/StageCtrl.h"
#include "world/FactionManager.h"
#include "world/Player.h"
#include "world/Role.h"

namespace {

using handlers::KnownPlayer;
using handlers::Notice;

constexpr uint8_t kFirstChildSubCode = 61;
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

}  // namespace

void Twb_StageCtrl::OnSectMessage(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint8_t sub = r.SubCode();
  if (sub >= kFirstChildSubCode) {
    // The sect's child records come with the sect features.
    ::NotBuilt("features/sects", "server message 191 (OnChildSectMessage)");
    return;
  }
  OnOwnSectMessage(sub, r);
}

void Twb_StageCtrl::OnOwnSectMessage(uint8_t Sub, TPayloadReader& r) {
  Twb_FactionManager* sects = wb_FactionManager;
  switch (Sub) {
    case 1: {  // a sect is founded
      const int32_t founder = r.NonNegative32("the founder");
      const uint16_t id = r.U16("the sect id");
      r.U8("the feature value");
      const std::string name = r.Rest();
      if (sects) sects->AddFaction(founder, id, name);
      if (Twb_Player* p = KnownPlayer(founder)) {
        p->FSectId = id;
        p->SetSectName(name);
      }
      if (founder == OwnId() && wb_Role1) {
        wb_Role1->FMoney = wb_Role1->FMoney < kFoundingCost ? 0 : wb_Role1->FMoney - kFoundingCost;
        NotBuilt("TOzm_MyFactionFeature");
      } else if (KnownPlayer(founder)) {
        Notice("恭贺" + NameOf(founder) + "创立了「" + name + "」门派");
      }
      break;
    }
    case 4: {  // the master hands over
      const int32_t from = r.NonNegative32("the old master");
      const int32_t to = r.NonNegative32("the new master");
      const uint16_t id = r.U16("the sect id");
      if (Twb_Faction* f = sects ? sects->Find(id) : nullptr) f->LeaderId = to;
      if (id != 0 && id == OwnSect()) Notice(NameOf(from) + "将掌门位置让给" + NameOf(to));
      break;
    }
    case 10: {  // a member joins (or leaves with sect 0)
      const int32_t member = r.NonNegative32("the member");
      const uint16_t id = r.U16("the sect id");
      JoinSect(member, id);
      if (member != OwnId()) break;
      if (wb_Role1) wb_Role1->SetSectId(id);
      SetOwnStatus(id != 0 ? 1 : 0);
      if (id != 0) Notice(NameOf(member) + "已经成为" + SectName(id) + "门派");
      break;
    }
    case 11: {  // a rank title changed by the master
      const int32_t member = r.NonNegative32("the member");
      const std::string title = r.Rest();
      Twb_Player* p = KnownPlayer(member);
      if (!p) break;
      p->SetSectRankTitle(title);
      const uint16_t own = OwnSect();
      if (own != 0 && p->FSectId == own && sects && sects->IsLeader(own, OwnId()))
        Notice(p->GetName() + "的门派封号已成功改变成" + title);
      break;
    }
    case 21: {  // the sect ends or its master is recalled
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
      break;
    }
    case 22: {  // the own sect as the server knows it
      const uint16_t id = r.U16("the sect id");
      if (!sects || !sects->Find(id)) break;
      if (wb_Role1) wb_Role1->SetSectId(id);
      JoinSect(OwnId(), id);
      break;
    }
    case 34: {  // a new master
      const int32_t master = r.NonNegative32("the new master");
      const uint16_t id = r.U16("the sect id");
      if (Twb_Faction* f = sects ? sects->Find(id) : nullptr) f->LeaderId = master;
      if (KnownPlayer(master)) Notice("恭贺" + NameOf(master) + "接掌" + SectName(id) + "门派");
      break;
    }
    case 35: {  // a newly joined member becomes a formal one
      const int32_t member = r.NonNegative32("the member");
      const uint16_t id = r.U16("the sect id");
      if (KnownPlayer(member)) Notice(NameOf(member) + "正式加入" + SectName(id) + "门派");
      if (member == OwnId()) SetOwnStatus(0);
      break;
    }
    case 36: {  // the own sect's state bytes
      const std::string b = r.Bytes(4, "the sect state");
      if (sects) {
        sects->InOwnSect = static_cast<uint8_t>(b[0]);
        sects->FoundedBefore = static_cast<uint8_t>(b[1]);
        sects->SectStateByte3 = static_cast<uint8_t>(b[2]);
      }
      if (wb_Role1) wb_Role1->FSectByte = static_cast<uint8_t>(b[3]);
      break;
    }
    case 42: {  // a rank title
      const int32_t member = r.NonNegative32("the member");
      const std::string title = r.Rest();
      if (Twb_Player* p = KnownPlayer(member)) p->SetSectRankTitle(title);
      break;
    }
    case 45:  // members expelled
      while (!r.AtEnd()) {
        const int32_t member = r.NonNegative32("an expelled member");
        const std::string name = r.Text8("the expelled member's name");
        JoinSect(member, 0);
        Notice(name + "已经被门派开除");
      }
      break;
    case 46: {  // the elders, slot by slot
      for (int32_t slot = 1; !r.AtEnd(); ++slot) {
        const int32_t elder = r.NonNegative32("an elder");
        if (sects && slot <= 8) sects->SetOfficer(slot, elder);
      }
      break;
    }
    case 50:  // rank titles of many members, after two unused bytes
      r.Skip(2, "the record count");
      if (wb_PlayerManager) wb_PlayerManager->SetSectRankTitles(std::string(2, '\0') + r.Rest());
      break;
    case 51: {
      const uint8_t value = r.U8("the sect byte");
      if (wb_Role1) wb_Role1->FSectByte = value;
      break;
    }
    case 0:
    case 9:
    case 52: case 53: case 54: case 55: case 56: case 57: case 58: case 59: case 60:
      break;  // no effect
    default:
      // Penalties, votes, mail, the sect's money and items and its windows.
      NotBuilt("OnSectMessage");
      break;
  }
}
