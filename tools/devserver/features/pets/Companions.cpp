// The player's companions on the local server. After the followers: the account's
// mercenaries (183/4 names the first as following, 183/9 shows it beside the
// character) and its pet's record (183/22) with what the pet carries (183/35). The
// mercenary merchant's requests: the list for collecting or for the mercenary window
// (97 03, 97 1A) answered with 183/3 and the follower's values (183/8), a hire (97 01)
// with 183/1. The pet keeper's: a purchase (97 07 02, or the shop's 97 07 01 and the
// kind) with 183/10, 183/14 and 183/24,
// healing and rest (97 13, 97 14) with their care lines (183/25, 183/26), a feeding
// (97 0D, 97 0F) with 183/17, the pet's record (97 19) with 183/24, spent growth points
// (97 12) with 183/16 and a new name (97 08) with 183/11. The pet out carries a sword
// (183/35) and 500 taels (183/39); items go onto it and come back (97 1C, 97 1D with
// 183/36, 183/37), money too (97 1F, 97 20 with 183/39); an errand (97 1E) is started
// (183/33) and ends at once (183/38), a life skill practised (97 1B) is started
// (183/33) and learned (183/34); a feeding cheers the sad pet up (183/24). Boarding the pet that
// follows (97 0A) is answered with 183/13 and the pet gone from the character (183/23); asking for the boarded ones (97 09) with their
// list (183/12, which opens the keeper's list); collecting one (97 0B) with the pet out
// again (183/14) and its record (183/24). A pet trade with a walker (97 15 and his id):
// the window opens (183/27), the player's offer of the pet is echoed (183/28) and the
// walker offers 800 taels and a fish and confirms (183/29, 183/28, 183/31/1); the
// player's confirmation completes it (183/30) and the pet goes (183/15, 183/23), his
// close cancels it (183/31/0).
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/pets/Pets.h"
#include "fixtures/demo/pets/PetsDemo.h"

namespace {

std::string U8s(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16s(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32s(uint32_t v) { return U16s(static_cast<uint16_t>(v)) + U16s(static_cast<uint16_t>(v >> 16)); }

constexpr uint16_t kFirstMercenary = 43001;

// One record of the list: catalogue number, name, level, experience, qi, maximum qi,
// attribute.
std::string MercenaryRecord(int number, const std::string& name) {
  return U8s(number) + U8s(static_cast<int>(name.size())) + name + U8s(10 + number) + U32s(1000u * number) +
         U32s(300) + U32s(500) + U8s(1);
}

}  // namespace

void TDevPets::SendFollowers(const TScenarioAccount& a) {
  for (const TScenarioWalker& w : FScenario.Walkers) {
    if (w.Escort != 0) Send(134, U32s(w.Id) + U16s(w.Escort));
    if (w.Mercenary != 0) {
      std::string name = w.MercenaryName;
      name.resize(10, '\0');
      Send(183, std::string(1, 9) + U32s(w.Id) + U16s(w.Mercenary) + name);
    }
  }
  if (a.Horse >= 0) {
    // The horse record: kind + 1, the name field, the third value, a spare value, the
    // stamina and its maximum (the kind's full stamina), the rest value.
    static constexpr uint16_t kStamina[6] = {1400, 800, 1000, 1200, 1400, 1600};
    std::string name = std::string(1, static_cast<char>(a.HorseName.size())) + a.HorseName;
    name.resize(11, '\0');
    const uint16_t stamina = kStamina[a.Horse];
    Send(172, std::string(1, 9) + std::string(1, 0) + std::string(1, static_cast<char>(a.Horse + 1)) + name +
                  U16s(0) + U16s(0) + U16s(stamina) + U16s(stamina) + std::string(1, 0));
  }
  if (a.Pet != 0) {
    Send(183, std::string(1, 23) + U32s(a.Id) + U16s(a.Pet) + a.PetName);
    // It is the first of the player's pets, well fed, a little tired and sad.
    Send(183, std::string(1, 14) + std::string(1, 1));
    Send(183, std::string(1, 24) + OwnPetRecord(a));
  }
  Log("   followers sent");
}

void TDevPets::SendCompanions(const TScenarioAccount& a) {
  if (!a.Mercenaries.empty()) {
    Send(183, U8s(4) + U8s(1));
    std::string name = a.Mercenaries[0];
    name.resize(10, '\0');
    Send(183, U8s(9) + U32s(a.Id) + U16s(kFirstMercenary) + name);
  }
  if (a.Pet != 0) {
    // The pet's record as the keeper's list gives it, then what it carries.
    std::string record = U8s(0) + U16s(a.Pet) + U8s(static_cast<int>(a.PetName.size())) + a.PetName + U8s(50) +
                         U32s(20000) + std::string{80, 30, 10, 10, 10, 10, 40, 0, 3} + U32s(0) + U32s(0);
    record += PetSkillValues();
    Send(183, U8s(22) + U8s(1) + record);
    // What it carries (a sword, or nothing) and the purse (the player's money and the
    // pet's).
    if (!a.PetCarries) FPetMoney = 0;
    Send(183, U8s(35) + (a.PetCarries ? U16s(10002) + U16s(0) + U8s(0) : std::string()));
    Send(183, U8s(39) + U32s(RoleMoney()) + U32s(FPetMoney));
  }
  if (a.Stores && a.Pet == 0) {
    // The pet keeper, whose event opens the pet shop.
    const std::string name = "Q\xB1\xA6\xB5\xEA\xD6\xF7";  // Q宝店主
    Send(185, devbytes::PlacedNpc(1, fixtures::DemoPetKeeperCellX, fixtures::DemoPetKeeperCellY, name,
                                  {fixtures::DemoPetKeeperEvent}));
  }
  SendHirelings(a);
  Log("   companions sent");
}

std::string TDevPets::OwnPetRecord(const TScenarioAccount& a) const {
  std::string values = U8s(50) + U32s(20000) + U8s(80) + U8s(30);
  for (uint8_t v : FPetGrowth) values += U8s(v);
  values += U8s(FPetMood) + U8s(0) + U8s(FPetPoints);
  return values + U16s(a.Pet) + U32s(0) + PetSkillValues() + (FPetRenamed.empty() ? a.PetName : FPetRenamed);
}

std::string TDevPets::PetValuesRecord(uint16_t kind) const {
  return U8s(50) + U32s(0) + std::string{100, 0, 10, 10, 10, 10, 80, 0, 0} + U16s(kind) + U32s(0) +
         std::string(24, '\0') + "Q\xB1\xA6";  // Q宝
}

uint16_t TDevPets::FollowingPet(const TScenarioAccount& a) const {
  if (FBoardedPet != 0 || FPetTradedAway) return 0;
  return FBoughtPet != 0 ? FBoughtPet : a.Pet;
}

void TDevPets::OnPetTradeRequest(const TScenarioAccount& a, const std::string& m) {
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x15) {
    if (m.size() < 6 || FollowingPet(a) == 0) return;
    const uint32_t id = static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8 |
                        static_cast<uint8_t>(m[4]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(m[5])) << 24;
    FPetTradePartner = id;
    Send(183, U8s(27) + U32s(a.Id) + U32s(id) + U8s(50) + U32s(20000) +
                  std::string{80, 30, 10, 10, 10, 10, 40, 0, 3} + U16s(FollowingPet(a)));
    Log("   a pet trade with " + std::to_string(id) + " opened");
    return;
  }
  if (FPetTradePartner == 0 || m.size() < 3) return;
  if (sub == 0x17 && m[2] == 0x01) {
    Send(183, U8s(28) + U32s(a.Id) + U8s(1) + m.substr(3));
    // The walker's side: money, a fish, and his confirmation.
    Send(183, U8s(29) + U32s(FPetTradePartner) + U32s(800));
    Send(183, U8s(28) + U32s(FPetTradePartner) + U8s(1) + U16s(20101) + U16s(0) + U8s(1) + U8s(0));
    Send(183, U8s(31) + U8s(1) + U32s(FPetTradePartner));
    return;
  }
  if (sub != 0x16) return;
  if (m[2] == 0x01) {
    Send(183, U8s(31) + U8s(1) + U32s(a.Id));
    Send(183, U8s(30));
    Send(183, U8s(15) + U8s(1));
    Send(183, U8s(23) + U32s(a.Id) + U16s(0));
    FPetTradedAway = true;
    MoneyLeft() += 800;
    Log("   the pet traded to " + std::to_string(FPetTradePartner));
    FPetTradePartner = 0;
  } else if (m[2] == 0x00) {
    Send(183, U8s(31) + U8s(0) + U32s(a.Id));
    FPetTradePartner = 0;
  }
}

void TDevPets::OnPetRequest(const std::string& m) {
  if (m.size() < 2 || OnLittleGhostRequest(m)) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a) return;
  switch (sub) {
    case 0x15:
    case 0x16:
    case 0x17: return OnPetTradeRequest(*a, m);
    case 0x03:
    case 0x1A: {
      std::string list = U8s(static_cast<int>(a->Mercenaries.size()));
      for (size_t i = 0; i < a->Mercenaries.size(); ++i)
        list += MercenaryRecord(static_cast<int>(i) + 1, a->Mercenaries[i]);
      Send(183, U8s(3) + list);
      if (!a->Mercenaries.empty()) Send(183, U8s(8) + U8s(11) + U32s(1000) + U32s(300) + U32s(500));
      Log("   the mercenary list with " + std::to_string(a->Mercenaries.size()) + " records");
      return;
    }
    case 0x04:
    case 0x05:
    case 0x06: {
      // Collecting makes the record follow, dismissal and a new mode succeed; each
      // brings the follower's values.
      const int value = m.size() >= 3 ? static_cast<uint8_t>(m[2]) : 0;
      if (sub == 0x04) Send(183, U8s(4) + U8s(value));
      if (sub == 0x05) Send(183, U8s(5) + U8s(value) + U8s(1));
      if (sub == 0x06) Send(183, U8s(6) + U8s(value) + U8s(1));
      Send(183, U8s(8) + U8s(11) + U32s(1000) + U32s(300) + U32s(500));
      Log(std::string(sub == 0x04 ? "   mercenary " : sub == 0x05 ? "   dismissed mercenary " : "   mercenary mode ") +
          std::to_string(value));
      return;
    }
    case 0x01:
      MoneyLeft() -= 1000;
      Send(183, U8s(1) + U8s(0) + U8s(1) + U32s(MoneyLeft()) + std::string("\xB0\xA2\xB8\xA3"));  // 阿福
      Send(183, U8s(8) + U8s(11) + U32s(1000) + U32s(300) + U32s(500));
      Log("   a mercenary of catalogue number " + std::to_string(m.size() >= 3 ? static_cast<uint8_t>(m[2]) : 0) +
          " hired");
      return;
    case 0x07:
      if (m.size() >= 4 && m[2] == 0x01) {
        // The pet shop: the kind's number after 52000; the pet follows at once.
        const auto kind = static_cast<uint16_t>(52000 + static_cast<uint8_t>(m[3]));
        MoneyLeft() -= 5000;
        FBoughtPet = kind;
        Send(183, U8s(10) + U8s(0) + U8s(1) + U32s(MoneyLeft()));
        Send(183, U8s(14) + U8s(1));
        Send(183, U8s(24) + PetValuesRecord(kind));
        Log("   a pet of kind " + std::to_string(kind) + " bought");
        return;
      }
      if (m.size() < 3 || m[2] != 0x02) return;
      MoneyLeft() -= 5000;
      FBoughtPet = 52003;
      Send(183, U8s(10) + U8s(0) + U8s(1) + U32s(MoneyLeft()));
      Send(183, U8s(14) + U8s(1));
      Send(183, U8s(24) + PetValuesRecord(52003));
      return;
    case 0x0A: {
      const uint16_t kind = FollowingPet(*a);
      if (kind == 0) {
        Send(183, U8s(13) + U8s(2));
        return;
      }
      FBoardedPet = kind;
      FBoardedAt = EntryClock();
      Send(183, U8s(13) + U8s(1));
      // The pet leaves the own character's side, as everyone on the map sees it.
      Send(183, U8s(23) + U32s(a->Id) + U16s(0));
      Log("   a pet of kind " + std::to_string(kind) + " boarded");
      return;
    }
    case 0x09: {
      if (FBoardedPet == 0) return;
      // The list's record: the shop pet's values, boarded on the entry's date; the days
      // and the fee the client counts from that date.
      const std::string name = FBoardedPet == a->Pet && !a->PetName.empty() ? a->PetName : "Q\xB1\xA6";  // Q宝
      std::string record = U8s(0) + U16s(FBoardedPet) + U8s(static_cast<int>(name.size())) + name + U8s(50) +
                           U32s(0) + std::string{100, 0, 10, 10, 10, 10, 80, 0, 0} + U32s(FBoardedAt) + U32s(0);
      record += std::string(24, '\0');
      Send(183, U8s(12) + U8s(1) + record);
      return;
    }
    case 0x0B: {
      if (m.size() < 3 || static_cast<uint8_t>(m[2]) != 1 || FBoardedPet == 0) return;
      // Collected on the day it was boarded: no fee to take.
      const uint16_t kind = FBoardedPet;
      FBoardedPet = 0;
      FBoughtPet = kind;
      Send(183, U8s(14) + U8s(1));
      Send(183, U8s(24) + PetValuesRecord(kind));
      Log("   a boarded pet of kind " + std::to_string(kind) + " collected");
      return;
    }
    case 0x13: Send(183, U8s(25) + U8s(1)); return;
    case 0x14: Send(183, U8s(26) + U8s(1)); return;
    case 0x0D:
    case 0x0F:
      // A fed pet cheers up, and its record says so.
      Send(183, U8s(17) + U8s(1));
      FPetMood = static_cast<uint8_t>(std::min(100, FPetMood + 20));
      if (a->Pet != 0) Send(183, U8s(24) + OwnPetRecord(*a));
      return;
    case 0x19:
      if (a->Pet != 0) Send(183, U8s(24) + OwnPetRecord(*a));
      return;
    case 0x12: {
      // The points go where the pairs (value code 1..4, points added) say, while they last.
      std::string changed;
      for (size_t i = 2; i + 1 < m.size(); i += 2) {
        const auto code = static_cast<uint8_t>(m[i]);
        const auto added = static_cast<uint8_t>(m[i + 1]);
        if (code < 1 || code > 4 || added > FPetPoints) continue;
        FPetPoints = static_cast<uint8_t>(FPetPoints - added);
        FPetGrowth[code - 1u] = static_cast<uint8_t>(FPetGrowth[code - 1u] + added);
        changed += U8s(code) + U8s(FPetGrowth[code - 1u]);
      }
      Send(183, U8s(16) + U8s(1) + changed);
      Log("   the pet's growth points: " + std::to_string(FPetPoints) + " left");
      return;
    }
    case 0x08: {
      FPetRenamed = m.substr(2, 10);
      std::string field = FPetRenamed;
      field.resize(10, '\0');
      Send(183, U8s(11) + U8s(1) + field);
      return;
    }
    case 0x1C:
    case 0x1D:
      // The items go onto the pet or come back from it, all of them.
      Send(183, U8s(sub == 0x1C ? 36 : 37) + m.substr(2));
      return;
    case 0x1F:
    case 0x20: return OnPetMoney(sub == 0x1F, m);
    case 0x1E: return OnPetErrand(m);
    case 0x1B: {
      if (m.size() < 3) return;
      // The practice of a life skill: started and at once learned.
      const auto skill = static_cast<uint8_t>(m[2]);
      Send(183, U8s(33) + U32s(static_cast<uint32_t>(++FPetErrands)) + U8s(100 + skill));
      Send(183, U8s(34) + U8s(1) + U8s(skill));
      return;
    }
    default: return;
  }
}

std::string TDevPets::PetSkillValues() const {
  // Selling, buying, depositing, repairing, delivering and finding: the demo pet has
  // learned to buy and to find.
  return U32s(0) + U32s(30) + U32s(0) + U32s(0) + U32s(0) + U32s(6);
}

void TDevPets::OnPetMoney(bool Deposit, const std::string& m) {
  if (m.size() < 6) return;
  const uint32_t amount = static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8 |
                          static_cast<uint8_t>(m[4]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(m[5])) << 24;
  if (Deposit && amount <= RoleMoney()) RoleMoney() -= amount, FPetMoney += amount;
  else if (!Deposit && amount <= FPetMoney) FPetMoney -= amount, RoleMoney() += amount;
  else return Log("   pet money refused");
  Send(183, U8s(39) + U32s(RoleMoney()) + U32s(FPetMoney));
}

void TDevPets::OnPetErrand(const std::string& m) {
  if (m.size() < 3) return;
  const auto type = static_cast<uint8_t>(m[2]);
  if (type < 1 || type > 6 || (type >= 5 && m.size() < 7)) return;
  Send(183, U8s(33) + U32s(static_cast<uint32_t>(++FPetErrands)) + U8s(type));
  std::string items = m.substr(type >= 5 ? 7 : 3);
  items.resize(items.size() / 5 * 5);
  if (type == 6) {
    // Found where the own character stands.
    Send(183, U8s(38) + U8s(6) + U8s(1) + m.substr(3, 4) + U16s(static_cast<uint16_t>(FScenario.Map)) +
                  U32s(static_cast<uint32_t>(FScenario.MapX)) + U32s(static_cast<uint32_t>(FScenario.MapY)));
    return;
  }
  // Selling brings 300 a run; buying costs 30 a good.
  const uint32_t goods = static_cast<uint32_t>(items.size() / 5);
  if (type == 1) FPetMoney += 300;
  if (type == 2) FPetMoney -= std::min(FPetMoney, 30 * goods);
  std::string answer = U8s(38) + U8s(type) + U8s(1);
  if (type != 5) answer += U32s(FPetMoney);
  Send(183, answer + items);
}
