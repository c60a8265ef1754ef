// Items that send a request of another service than the use message: bag item
// actions, game-hall and event requests, the wedding item, the serial requests, the
// beggars' sect item and the little ghost's summon.
#include <string>

#include "world/FightState.h"
#include "items/CommandAsks.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemWorkRules.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/ServiceRequests.h"
#include "ui/Ozm_Grid.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using namespace itemkit;

}  // namespace

// The code tables are asked before the switch, so a number found there never reaches a case.
// Requests need the sender, but most local steps, such as hiding the bag, happen without it too.
TFamilyResult UseRequestItem(const TItemUse& u) {
  const uint16_t I = u.Item;
  Twb_MsgSender* sender = wb_MsgSender;
  // The bag action removes the entry at once; the server's bag message restores or
  // confirms it.
  if (const int code = workrules::BagActionCode(I, false); code >= 0) {
    // The braces build exactly three bytes: code, zero, tag. Written as a plain C string, the text
    // would end at the zero and lose the tag.
    if (sender) SendBagItemAction(*sender, std::string{static_cast<char>(code), '\x00', static_cast<char>(u.Tag)});
    // Removal comes before the grid reloads, otherwise the grid would still show the used entry.
    if (wb_Role1) wb_Role1->RemoveBagItem(I, u.Value, 0, u.Tag);
    if (u.Form && u.Form->Grid) u.Form->Grid->LoadBag();
    Hide(u);
    return kDone;
  }
  if (const int data = workrules::FestiveData(I); data >= 0) {
    // A string of length one keeps the byte even when the data is 0, which is a valid answer; only
    // negative means no festive item.
    if (sender) SendGameHallMsg(*sender, 3, std::string(1, static_cast<char>(data)));
    Hide(u);
    workrules::FlashView();
    return kDone;
  }
  switch (I) {
    case 40917:
      if (sender) SendGameHallMsg(*sender, 3, "\x03");
      Notice("祝端午节愉快...");
      workrules::FlashView();
      Hide(u);
      return kDone;
    case 40787:
      if (sender) SendGameHallMsg(*sender, 4, "");
      Hide(u);
      return kDone;
    case 37180: case 41014:
      if (sender) SendGameHallMsg(*sender, 8, workrules::ItemFields(I, u.Value, u.Tag));
      workrules::RememberPanelItem(I, u.Value, u.Tag);
      Hide(u);
      return kDone;
    case 48009:
      // A refusal here still hides the bag window, as does the one for item 40420.
      if (!workrules::CaptainAtSea()) Notice("在船上是船长才能使用");
      else if (sender) SendGameHallMsg(*sender, 10, workrules::ItemFields(I, u.Value, u.Tag));
      Hide(u);
      return kDone;
    case 40386:
      // The waiting time is tested before sending and noted after it, so a refused attempt does
      // not start the wait anew. The refusal leaves the bag open.
      if (workrules::WeddingItemTooSoon()) return kDone;
      if (sender) SendWeddingItem(*sender, I, u.Value, u.Tag);
      workrules::NoteWeddingItem();
      Hide(u);
      return kDone;
    case 48013: case 48014:
      if (InBattle()) return kDone;
      if (sender) {
        if (I == 48013) SendSerialRequest5(*sender);
        else SendSerialRequest6(*sender);
      }
      Hide(u);
      return kDone;
    case 40420:
      // A null answer means the item may be used on this map; otherwise the text is the notice and
      // nothing is sent.
      if (const char* refusal = workrules::BeggarItemRefusal(OwnMap())) Notice(refusal);
      else if (sender) SendTypedRequest(*sender, 4, 0, 0, "");
      Hide(u);
      return kDone;
    case 63063:
      if (sender) SendServiceCode18(*sender);
      command_asks::HouseTaxItemUsed();
      Hide(u);
      return kDone;
    case 58449:
      if (sender) SendServiceCode40(*sender);
      Hide(u);
      return kDone;
    default: return kNext;
  }
}

// Does nothing for other items or without a fight state, and reports nothing back to the caller.
void UseSummonInBattle(const TItemUse& u) {
  TFightState* fight = wb_FightState;
  if (u.Item != 45030 || !fight) return;
  const uint8_t kind = fight->FBattleKind;
  // In these four battle kinds the item is ignored silently: no notice, no request, and the
  // command state stays untouched.
  if (kind == 6 || kind == 9 || kind == 18 || kind == 32) return;
  // The pending command state is cleared before the summon goes out.
  fight->ResetCommandState();
  Hide(u);
  Notice("小鬼己经被召唤");
  if (wb_MsgSender) SendCompanionAction(*wb_MsgSender, ',', "", 0, 0);
}
