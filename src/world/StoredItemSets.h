#pragma once
// The two item sets the storing rules share: the items no store takes (the settings'
// unstorable check and the pet bank both refuse them) and the goods a pet may be sent
// to buy (the pet bank's errand list and the settings' choice list read the same set).
#include <cstdint>

bool NeverStoredItem(uint16_t Item);
bool PetBuyableItem(uint16_t Item);
