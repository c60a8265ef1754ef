#pragma once
// The little-ghost item (45030) used outside a battle, from the bag or the item bar,
// reaches the pet's window higher up through this link: the pets module fills it at
// start-up; without it the use is reported as not built.
#include <functional>

void SetLittleGhostItemUse(std::function<void()> Use);
void UseLittleGhostItem();
