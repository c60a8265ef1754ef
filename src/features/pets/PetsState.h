#pragma once
// What the pets keep for one stay in the world: the item lists (5-byte item
// references) of the last put-on-pet and take-from-pet requests, kept until the
// server's answer settles them. Made at world entry by the game session.
#include <cstdint>
#include <string>

#include "features/pets/PrisonList.h"
#include "world/session/GameSession.h"
#include "world/session/SessionSlots.h"

class TB_DevilForm;
class TPayloadReader;
class TSessionContext;
class Tcs_ItemSelectForm;
class Tcs_MercenaryForm;
class Tcs_PetForm;
class Tcs_PetListForm;
class Tcs_PetPointForm;
class Tcs_PetStoreForm;
class Tcs_PetTradeForm;
class Tcs_PureListForm;
class Tqor_InputEditForm;
class Tqor_PetBankForm;
class Tqor_PetLifeSkillForm;
class Twb_HorseForm;
class Twb_HorseNameForm;
class Twix_CutBBInfoForm;
class Twix_PetSkillForm;
class Twix_SelSkillForm;

struct TPetsState : TFeatureState {
  std::string FPutItems;
  std::string FTakeItems;

  // The pet windows, lent by the session while they live.
  // The live window, or null.
  Tcs_PetTradeForm* wb_PetTradeForm = nullptr;
  // The live window, or null.
  Tcs_PetForm* wb_PetForm = nullptr;
  // The live window, or null.
  Tcs_MercenaryForm* wb_MercenaryForm = nullptr;
  // The live window, or null.
  Tqor_PetLifeSkillForm* wb_PetLifeSkillForm = nullptr;
  // The live window, or null.
  TB_DevilForm* wb_DevilForm = nullptr;
  // The live window, or null.
  Tcs_PureListForm* wb_PrisonListForm = nullptr;
  // The live windows, or null.
  Tqor_PetBankForm* wb_PetBankForm = nullptr;
  Tqor_InputEditForm* wb_PetMoneyForm = nullptr;
  // The live window, or null.
  Tcs_PetStoreForm* wb_PetStoreForm = nullptr;
  Twix_CutBBInfoForm* wb_CutBBInfoForm = nullptr;
  // The live window, or null.
  Tcs_ItemSelectForm* wb_ItemSelectForm = nullptr;
  // The live window, or null.
  Tcs_PetListForm* wb_PetListForm = nullptr;
  // The live windows, or null.
  Twix_PetSkillForm* wb_PetSkillForm = nullptr;
  Twix_SelSkillForm* wb_SelSkillForm = nullptr;
  Twb_HorseForm* wb_HorseForm = nullptr;
  Twb_HorseNameForm* wb_HorseNameForm = nullptr;
  // The live window, or null.
  Tcs_PetPointForm* wb_PetPointForm = nullptr;
  // The prison's inmate list as the last list message of the stay left it.
  TPrisonList wb_PrisonList;

  // The companion pets' messages (183/10-39, 43, 44) and the little ghost's (183/50, 51), registered by the module.
  void OnPetBought(TSessionContext& c, TPayloadReader& r);
  void OnPetRenamed(TSessionContext& c, TPayloadReader& r);
  void OnPetList(TSessionContext& c, TPayloadReader& r);
  void OnPetFostered(TSessionContext& c, TPayloadReader& r);
  void OnPetDiscarded(TSessionContext& c, TPayloadReader& r);
  void OnPetGrowFailed(TSessionContext& c, TPayloadReader& r);
  void OnPetCare(TSessionContext& c, TPayloadReader& r);
  void OnPetState32(TSessionContext& c, TPayloadReader& r);
  void OnPetTradeOpen(TSessionContext& c, TPayloadReader& r);
  void OnPetTradeItems(TSessionContext& c, TPayloadReader& r);
  void OnPetTradeMoney(TSessionContext& c, TPayloadReader& r);
  void OnPetTradeDone(TSessionContext& c, TPayloadReader& r);
  void OnPetTradeState(TSessionContext& c, TPayloadReader& r);
  void OnPetCarriedItems(TSessionContext& c, TPayloadReader& r);
  void OnPetItemStored(TSessionContext& c, TPayloadReader& r);
  void OnPetItemTaken(TSessionContext& c, TPayloadReader& r);
  void OnPetErrandResult(TSessionContext& c, TPayloadReader& r);
  void OnPetMoneyResult(TSessionContext& c, TPayloadReader& r);
  void OnPetTrainingResult(TSessionContext& c, TPayloadReader& r);
  void OnPetTrainingMark(TSessionContext& c, TPayloadReader& r);
  void OnPetPlayerValue(TSessionContext& c, TPayloadReader& r);
  void OnLittleGhostWindow(TSessionContext& c, TPayloadReader& r);
};

// The pets' state of the current session; null outside the world.
inline TPetsState* PetsState() { return SessionState<TPetsState>(); }

// The prison list of the current stay; outside the world a blank record of its own,
// which keeps nothing.
inline TPrisonList& PrisonList() { return SessionValue(&TPetsState::wb_PrisonList); }

// The pet bank's request of Kind (28 puts the listed items on the pet, 29 takes them,
// 31 and 32 the money): a list put or taken waits in the state for the server's answer.
void SendPetBank(int Kind, const std::string& Items, int64_t Amount);
