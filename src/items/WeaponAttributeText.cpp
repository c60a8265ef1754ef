/*
 * Formats one of a weapon record's two kind and value pairs as a display line; both index lookups
 * pass the record they find to one shared formatter, and a failed lookup reads the same as a
 * nameless kind.
 */
#include "items/WeaponAttributeText.h"

#include "items/ItemInfoReads.h"

namespace {
// One character by attribute kind; kinds 0, 5 .. 10 and above 17 have none.
const char* KindName(uint8_t kind) {
  switch (kind) {
    case 1: return "视";
    case 2: return "隐";
    case 3: return "召";
    case 4: return "唤";
    case 11: return "爆";
    case 12: return "回";
    case 13: return "吸";
    case 14: return "补";
    case 15: return "攻";
    case 16: return "防";
    case 17: return "反";
    default: return nullptr;
  }
}
}  // namespace

std::string WeaponAttributeText(const TItemInfoWeapon& record, uint8_t which) {
  const uint8_t kind = which == 1 ? record.KindA : record.KindB;
  const uint8_t value = which == 1 ? record.ValueA : record.ValueB;
  const char* name = KindName(kind);
  // Must come before the joins below: appending a null pointer to a std::string is undefined.
  if (!name) return "尚未设定武器属性";
  // The art belongs to the record, so either attribute of kind 11 shows the same one.
  if (kind == 11)
    return std::string("属性:") + name + " (" + item_info::ArtName(record.Art) + ") +" + std::to_string(value);
  // Kind 15 with value 3 gives "属性:攻 +3".
  return std::string("属性:") + name + " +" + std::to_string(value);
}

std::string GetWeaponAttributeText(int index, uint8_t which) {
  TItemInfoWeapon w;
  // The range test short-circuits, so the table is never asked for an index outside 1..4.
  if (index < 1 || index > 4 || !item_info::NamedWeapon(index, w)) return "尚未设定武器属性";
  return WeaponAttributeText(w, which);
}

std::string GetWeaponAttributeText2(int index, uint8_t which) {
  TItemInfoWeapon w;
  if (index < 1 || index > 40 || !item_info::StrengthenedWeapon(index, w)) return "尚未设定武器属性";
  return WeaponAttributeText(w, which);
}
