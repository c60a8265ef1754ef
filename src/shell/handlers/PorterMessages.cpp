// The porter's delivery (188/45): the hired porter brings rations or a gathering tool
// into the bag, and the rations go onto the item bar, where the automatic use of
// essence items finds them while the character works.
#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "net/PayloadReader.h"
#include "shell/handlers/AutoWorkTools.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"
#include "world/RoleSettings.h"

namespace {

constexpr uint16_t kRations = 28007;

// Pieces a delivery brings: five rations, three of a tool, nothing of anything else.
int32_t DeliveredCount(uint16_t Item) {
  if (Item == kRations) return 5;
  switch (Item) {
    case 45001: case 45007: case 45010: case 45401: case 45403: case 45421: case 45423: return 3;
    default: return 0;
  }
}

void OnPorterDelivery(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  if (GetItemRecordIndex(item) == 0) return;
  const int32_t count = DeliveredCount(item);
  AddNotice("脚夫帮你送来" + std::to_string(count) + "个" + GetItemRecord(item).NameText(), 0);
  if (!wb_Role1) return;
  wb_Role1->ChangeItemCount(item, count, 0);
  if (item == kRations) PutItemsOnShortcutBar(kRations, 400);
}

}  // namespace

void PutItemsOnShortcutBar(uint16_t Item, int32_t Count) {
  Twb_Role* role = wb_Role1;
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

void RegisterPorterHandlers(TDispatch& d) { d.AddSub(188, 45, "OnPorterDelivery", OnPorterDelivery); }
