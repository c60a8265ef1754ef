#pragma once
// The attribute texts of the stage controller's attribute weapons, shown by the item
// description pop-up: the first or second attribute of a record as "属性:" + the
// kind's name + its value, or "尚未设定武器属性" for a kind without a name.
#include <cstdint>
#include <string>

struct TItemInfoWeapon;

// Which 1 takes the record's first attribute, any other value its second.
std::string WeaponAttributeText(const TItemInfoWeapon& record, uint8_t which);
// Record 1 .. 4 of the named-weapon table; an index the table does not hold gives the
// text of an unset attribute.
std::string GetWeaponAttributeText(int index, uint8_t which);
// The same over the 40 records of the strengthened-weapon table.
std::string GetWeaponAttributeText2(int index, uint8_t which);
