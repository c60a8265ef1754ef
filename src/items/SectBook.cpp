/*
 * Looks up which sect a manuscript item belongs to and sends the use request only when the own
 * character's sect matches; otherwise a notice is shown.
 */
#include "items/SectBook.h"

#include <string>

#include "engine/util/GameNotice.h"
#include "net/requests/SeaRequests.h"
#include "world/Role.h"

namespace {

// The sect a manuscript belongs to; 0 for an item that is none.
uint16_t SectOfManuscript(uint16_t Item) {
  struct TRow {
    uint16_t Item, Sect;
  };
  static constexpr TRow kRows[] = {{33542, 27}, {33617, 14}, {33781, 13}, {58184, 10}, {58185, 11}, {58186, 12},
                                   {58187, 15}, {58188, 23}, {58189, 25}, {58190, 19}, {58191, 32}, {58192, 36},
                                   {58193, 33}, {58194, 26}, {64806, 21}, {64807, 22}};
  for (const TRow& r : kRows)
    if (r.Item == Item) return r.Sect;
  return 0;
}

}  // namespace

void UseSectBook(uint16_t Item) {
  const uint16_t sect = SectOfManuscript(Item);
  // Zero is refused before the comparison, so an item outside the table cannot match a character
  // whose sect id is 0.
  if (sect == 0 || !wb_Role1 || wb_Role1->GetSectId() != sect) {
    AddNotice("此抄本非所属门派的物品", 0);
    return;
  }
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 1, std::string());
}
