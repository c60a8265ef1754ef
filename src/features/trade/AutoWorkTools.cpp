#include "features/trade/AutoWorkTools.h"

#include <algorithm>

#include "net/requests/GamesRequests.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/session/SessionContext.h"

void PutItemsOnShortcutBar(uint16_t Item, int32_t Count) {
  Twb_Role* role = GameContext().Role();
  if (!role || Count < 1) return;
  const int page = RoleShownItemBarPage();
  const int s = Twb_Role::SectionOfItem(Item);
  if (s < 1 || s > 4) return;
  const TRoleBagSection& bag = role->Bag(s);
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  int32_t placed = 0;
  for (int32_t i = 0; i < used && placed < Count; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    // Free pieces only: a piece in use or already on the bar stays where it is; in
    // the third section a piece in state 4 counts as free.
    if (e.Item != Item || ((e.State & 0x7F) != 0 && !(s == 3 && e.State == 4))) continue;
    role->AddShortcutItem(s, i);
    ++placed;
  }
  // Filling may have walked the bar to another page: the player keeps the page he had.
  role->SaveItemBarPage();
  role->ShowItemBarPage(page);
}

void CheckAutoWorkTools(bool Rations, bool Tool) {
  const TSessionContext& c = GameContext();
  const Twb_Role* role = c.Role();
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!role || !own || role->FAutoWorkMode == 0) return;
  // The tool each work state needs, and the end kind that names it to the server.
  uint16_t need = 0;
  int endKind = 0;
  switch (own->FWorkState) {
    case 3: need = 45010, endKind = 2; break;
    case 4: need = 45001, endKind = 3; break;
    case 5: need = 45007, endKind = 1; break;
    default: return;
  }
  if (Rations && role->CountReservedBagItem(kAutoWorkRations) == 0) {
    if (role->CheckItemCount(kAutoWorkRations, 0, 2))
      PutItemsOnShortcutBar(kAutoWorkRations, 400);
    else
      c.Send(SendAutoWorkEnd, 4);
  }
  if (Tool && !role->CheckItemCount(need, 0, 2)) c.Send(SendAutoWorkEnd, endKind);
}
