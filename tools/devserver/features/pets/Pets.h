#pragma once
// The companions on the local server: the walkers' escort followers and mercenaries,
// the own horse and pet after the entry, then the account's mercenaries (one
// following) and its pet's record with what the pet carries; the mercenary merchant's
// and the pet keeper's requests (97) answered with 183, the little ghost's (97 28 ..
// 97 2B); the stable and the own horse (9F 01, 03, 05, 06); the mercenary agent and
// the jail warden of an account with "hirelings = yes": placed after the world, the
// prison list (8B 01) lists eleven inmates, a rescue (8B 02) succeeds; a house
// purchase (9E 02) is logged for every account.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevPets final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // The walkers' escort followers and mercenaries, the own horse and pet.
  void SendFollowers(const TScenarioAccount& a);
  void SendCompanions(const TScenarioAccount& a);
  void OnPetRequest(const std::string& m);
  void OnHorseRequest(const std::string& m);
  bool OnHirelingRequest(const std::string& m);

 private:
  void SendHirelings(const TScenarioAccount& a);
  // The little ghost's requests (97 28 .. 97 2B; false for other pet requests).
  bool OnLittleGhostRequest(const std::string& m);
  // The own pet's record as 183/24 carries it: its values (a sad mood of 40 with three
  // growth points to spend), the species, experience and name.
  std::string OwnPetRecord(const TScenarioAccount& a) const;
  void OnPetTradeRequest(const TScenarioAccount& a, const std::string& m);
  uint16_t FollowingPet(const TScenarioAccount& a) const;
  std::string PetValuesRecord(uint16_t kind) const;
  void OnPetMoney(bool Deposit, const std::string& m);
  void OnPetErrand(const std::string& m);
  std::string PetSkillValues() const;

  int FPetErrands = 0;
  // The own pet's learning, strength, stamina and speed, its unspent growth points and
  // its name once renamed (97 12, 97 08).
  std::array<uint8_t, 4> FPetGrowth{10, 10, 10, 10};
  uint8_t FPetPoints = 3;
  std::string FPetRenamed;
  // The pet bought at the keeper (0: none yet), and the one boarded with him (0: none)
  // with the game date it was boarded on (97 0A, 97 09, 97 0B).
  uint16_t FBoughtPet = 0, FBoardedPet = 0;
  uint32_t FBoardedAt = 0;
  // The partner of a pet trade the player opened (97 15; 0: none), and whether the
  // pet has gone to a partner.
  uint32_t FPetTradePartner = 0;
  bool FPetTradedAway = false;
  // The pet's purse (97 1F, 97 20 answered with 183/39), its errands (97 1E answered
  // with the start 183/33 and the outcome 183/38), its mood (a feeding cheers it up)
  // and its six life-skill values.
  uint32_t FPetMoney = 500;
  uint8_t FPetMood = 40;
  // The stable's slots still kept.
  std::vector<uint8_t> FStableSlots{1, 2, 3};
  bool FHirelings = false;
};
