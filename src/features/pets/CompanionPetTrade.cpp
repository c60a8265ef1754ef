// Trading a companion pet between two players (183/27-31): the trade opens with the
// pet's values, each side's items and the buyer's money come in, and the trade ends
// done, cancelled or refused. A payload that ends early stops the handler at the
// missing field.
#include <string>

#include "features/pets/cs_PetTradeForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/RoleSettings.h"
#include "features/pets/PetsState.h"
#include "world/session/SessionContext.h"

// Every field is read before Ensure is called, so a payload that ends early opens no window and
// leaves an open one as it was.
void TPetsState::OnPetTradeOpen(TSessionContext& Session, TPayloadReader& r) {
  if (!RoleOption(kOptionPetTrade)) return;
  const int32_t owner = r.I32("the owner");
  const int32_t other = r.I32("the other party");
  TPetTradeOffer offer;
  offer.Tameness = r.U8("the tameness");
  offer.Growth = r.I32("the growth");
  offer.Satiety = r.U8("the satiety");
  offer.Fatigue = r.U8("the fatigue");
  offer.Learning = r.U8("the learning");
  offer.Strength = r.U8("the strength");
  offer.Stamina = r.U8("the stamina");
  offer.Speed = r.U8("the speed");
  offer.Mood = r.U8("the mood");
  offer.Sick = r.U8("the sick flag");
  offer.GrowthPoints = r.U8("the growth points");
  offer.Species = r.U16("the species");
  Tcs_PetTradeForm& window = Tcs_PetTradeForm::Ensure();
  // The owner of the pet gets side 1 and puts the own pet up before that side opens. The other
  // party gets side 2 and only sees the offer set below.
  if (owner == Session.OwnId()) {
    window.OfferOwnPet();
    window.OpenSide(1);
  } else {
    window.OpenSide(2);
  }
  window.SetPetOffer(offer, KnownPlayerName(owner), KnownPlayerName(other));
}

void TPetsState::OnPetTradeItems(TSessionContext&, TPayloadReader& r) {
  // The id is not used, but it has to be read so that the kind is taken from the right place.
  r.U32("the player");
  const uint8_t kind = r.U8("the kind");
  // Entries run to the end of the payload, since no count is sent. Each takes 6 bytes (2 + 2 + 1 +
  // 1), so 18 bytes left give three entries.
  while (!r.AtEnd()) {
    TPetTradeItem e;
    e.Item = r.U16("the item");
    e.Value = r.U16("the value");
    e.Tag = r.U8("the tag");
    r.U8("the spare byte");
    Tcs_PetTradeForm* window = SessionSlot(&TPetsState::wb_PetTradeForm);
    // The entry is already read here, so the loop still reaches the end when no trade window is
    // open. Kinds other than 1 and 2 are read and dropped in the same way.
    if (!window) continue;
    if (kind == 1) window->AddEntry(e);
    else if (kind == 2) window->RemoveEntry(e);
  }
}

void TPetsState::OnPetTradeMoney(TSessionContext&, TPayloadReader& r) {
  r.U32("the player");
  const uint32_t money = r.U32("the money");
  if (SessionSlot(&TPetsState::wb_PetTradeForm)) SessionSlot(&TPetsState::wb_PetTradeForm)->SetMoney(money);
}

void TPetsState::OnPetTradeDone(TSessionContext&, TPayloadReader&) {
  if (Tcs_PetTradeForm* window = SessionSlot(&TPetsState::wb_PetTradeForm)) {
    window->CompleteTrade();
    window->CloseWindow();
  }
  if (wb_NoteForm) wb_NoteForm->AddMessage("完成Q宝交易!", 2);
}

void TPetsState::OnPetTradeState(TSessionContext& Session, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  // Only kinds 0 to 3 carry a player id. Reading one for kind 4 would stop the handler before its
  // notice.
  const int32_t id = kind <= 3 ? r.I32("the player") : 0;
  Tcs_PetTradeForm* window = SessionSlot(&TPetsState::wb_PetTradeForm);
  switch (kind) {
    case 0:
      if (window) {
        window->CancelTrade();
        window->CloseWindow();
      }
      return note_form::Notice("交易取消");
    case 1:
      // The player's own confirmation coming back must not mark the partner as confirmed, so it
      // changes nothing and shows no notice.
      if (id == Session.OwnId()) return;
      if (window) {
        // Confirming sets the two flags against each other and kind 3 turns both back. Refresh
        // comes after the pair is complete.
        window->FPartnerConfirmed = 1;
        window->FOfferAllowed = 0;
        window->Refresh();
      }
      return note_form::Notice(KnownPlayerName(id) + "已经确认交易");
    case 2:
      if (window) window->CancelTrade();
      return note_form::Notice("Server取消交易");
    case 3:
      if (!window) return;
      window->FPartnerConfirmed = 0;
      window->FOfferAllowed = 1;
      window->Refresh();
      return note_form::Notice(KnownPlayerName(id) + "已经取消交易");
    case 4: return note_form::Notice("对方可拥有的Q宝数量已满,无法进行Q宝交易");
    default: return;
  }
}
