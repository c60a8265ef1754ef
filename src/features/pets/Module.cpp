// The pets module: the own companion pets, trading them and what the pet that is out
// carries and runs errands for (183/10-39, 43, 44), the little ghost (183/50, 51), the pet list, pet trade, pet
// status and growth-point windows, the prison list, and the pets' state of a stay in
// the world.
#include "features/pets/B_DevilForm.h"
#include "features/pets/CostumeListForm.h"
#include "features/pets/HorseForms.h"
#include "features/pets/ItemSelectForm.h"
#include "features/pets/PetBankForm.h"
#include "features/pets/PetErrandForm.h"
#include "features/pets/PetSkillForm.h"
#include "features/pets/PetForm.h"
#include "features/pets/PetPointForm.h"
#include "features/pets/PetStoreForm.h"
#include "features/pets/PetsState.h"
#include "features/pets/PrisonList.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "ui/MenuHandler.h"
#include "features/pets/cs_PetListForm.h"
#include "features/pets/cs_PetTradeForm.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/StateHandlers.h"

// Connects the pets to the rest of the game in three ways: sub-codes of message 183 go to methods
// of TPetsState, window slots of TPetsState are made known to the module, and game events raised
// elsewhere open or hide the windows. Nothing is opened here; the handlers run later, when their
// message or event arrives.
void RegisterPets(TGameModule& m) {
  TStateHandlers<TPetsState> h(m);
  m.On<TPetStatusAsked>([](TPetStatusAsked&) { OpenPetStatusWindow(); });
  // Each sub-code is registered once, and the order of these lines follows no rule (32 stands
  // before 27). 14, 23, 24 and 33 get no handler here.
  h.Sub<&TPetsState::OnPetBought>(183, 10);
  h.Sub<&TPetsState::OnPetRenamed>(183, 11);
  // Shares its handler with 22, so a change to OnPetList affects both messages.
  h.Sub<&TPetsState::OnPetList>(183, 12);
  h.Sub<&TPetsState::OnPetFostered>(183, 13);
  h.Sub<&TPetsState::OnPetDiscarded>(183, 15);
  h.Sub<&TPetsState::OnPetGrowFailed>(183, 16);
  // Seven sub-codes, 17 to 21 and 25 and 26, end in this one handler; a change made for one of
  // them reaches the others too.
  h.Sub<&TPetsState::OnPetCare>(183, 17);
  h.Sub<&TPetsState::OnPetCare>(183, 18);
  h.Sub<&TPetsState::OnPetCare>(183, 19);
  h.Sub<&TPetsState::OnPetCare>(183, 20);
  h.Sub<&TPetsState::OnPetCare>(183, 21);
  h.Sub<&TPetsState::OnPetList>(183, 22);
  h.Sub<&TPetsState::OnPetCare>(183, 25);
  h.Sub<&TPetsState::OnPetCare>(183, 26);
  h.Sub<&TPetsState::OnPetState32>(183, 32);
  h.Sub<&TPetsState::OnPetTradeOpen>(183, 27);
  h.Sub<&TPetsState::OnPetTradeItems>(183, 28);
  h.Sub<&TPetsState::OnPetTradeMoney>(183, 29);
  h.Sub<&TPetsState::OnPetTradeDone>(183, 30);
  h.Sub<&TPetsState::OnPetTradeState>(183, 31);
  h.Sub<&TPetsState::OnPetTrainingResult>(183, 34);
  h.Sub<&TPetsState::OnPetCarriedItems>(183, 35);
  h.Sub<&TPetsState::OnPetItemStored>(183, 36);
  h.Sub<&TPetsState::OnPetItemTaken>(183, 37);
  h.Sub<&TPetsState::OnPetErrandResult>(183, 38);
  h.Sub<&TPetsState::OnPetMoneyResult>(183, 39);
  h.Sub<&TPetsState::OnPetTrainingMark>(183, 43);
  h.Sub<&TPetsState::OnPetPlayerValue>(183, 44);
  // One call for a range of sub-codes, with both ends included: 50 and 51.
  h.Subs<&TPetsState::OnLittleGhostWindow>(183, 50, 51);
  m.Window(&TPetsState::wb_PetListForm);
  m.Window(&TPetsState::wb_MercenaryForm);
  m.Window(&TPetsState::wb_PetTradeForm);
  m.Window(&TPetsState::wb_PetForm);
  m.Window(&TPetsState::wb_PetPointForm);
  m.Window(&TPetsState::wb_DevilForm);
  m.On<TLittleGhostItemUsed>([](TLittleGhostItemUsed&) { TB_DevilForm::UseGhostItem(); });
  m.State<TPetsState>();
  m.Window(&TPetsState::wb_PetStoreForm);
  m.On<TPetShopAsked>([](TPetShopAsked&) { Tcs_PetStoreForm::Ensure().Open(); });
  // The same slot that Tcs_ItemSelectForm::Ensure opens and its destructor gives up; all three
  // have to name the same member.
  m.Window(&TPetsState::wb_ItemSelectForm);
  m.Window(&TPetsState::wb_CutBBInfoForm);
  m.Window(&TPetsState::wb_HorseForm);
  m.Window(&TPetsState::wb_HorseNameForm);
  m.Window(&TPetsState::wb_PrisonListForm);
  m.Window(&TPetsState::wb_PetBankForm);
  m.Window(&TPetsState::wb_PetMoneyForm);
  m.Window(&TPetsState::wb_PetSkillForm);
  m.Window(&TPetsState::wb_SelSkillForm);
  m.Window(&TPetsState::wb_PetLifeSkillForm);
  // Of the pet windows, only the mercenary window and the prison list are hidden by this event;
  // the others stay as they are.
  m.On<TBusyActivitiesCancelled>([](TBusyActivitiesCancelled&) {
    // SessionSlot only looks the window up, so cancelling does not create one just to hide it. The
    // pointer is tested before Visible is read, as the slot may be empty.
    if (Tcs_MercenaryForm* mercenaries = SessionSlot(&TPetsState::wb_MercenaryForm); mercenaries && mercenaries->Visible && wb_MenuHandler)
      wb_MenuHandler->HideLater(mercenaries);
    if (Tcs_PureListForm* prison = SessionSlot(&TPetsState::wb_PrisonListForm); prison && prison->Visible && wb_MenuHandler)
      wb_MenuHandler->HideLater(prison);
  });
  m.On<TOwnMercenaryAsked>([](TOwnMercenaryAsked&) { ShowOwnMercenary(); });
  m.On<TMercenaryPageAsked>([](TMercenaryPageAsked& e) { OpenMercenaryMerchantPage(e.Page); });
  m.On<TMercenaryListAsked>([](TMercenaryListAsked&) { OpenMercenaryList(); });
  // The four values are handed on in the order OpenCostumeList takes them.
  m.On<TCostumeListAsked>([](TCostumeListAsked& e) { OpenCostumeList(e.Kind, e.Owner, e.Tag, e.ShortcutSlot); });
  // Opens the window that renames or discards the horse; the stable window is not opened from
  // here.
  m.On<THorseOptionsAsked>([](THorseOptionsAsked&) { OpenHorseOptions(); });
  m.On<TPetPracticeAsked>([](TPetPracticeAsked&) { Twix_SelSkillForm::OpenPractice(); });
  m.On<TPrisonListAsked>([](TPrisonListAsked& e) {
    Tcs_PureListForm& list = Tcs_PureListForm::Ensure();
    // Has to run before the mode and the jail are copied below, or the shared state would get the
    // values of the previous use.
    list.StartFromWarden(e.Effect, e.HasWarden, e.Sect);
    // The list and rescue messages read the mode and the jail from here.
    PrisonList().Created = true;
    PrisonList().Mode = list.FListMode;
    // The cast is unsigned, so a jail map of -1 would be stored as 4294967295; compare it in that
    // form.
    PrisonList().PrisonNo = static_cast<uint32_t>(list.FJailMap);
  });
}
