#pragma once
// The little-ghost item (45030) used outside a battle, from the bag or the item bar,
// reaches the pet's window higher up through a named event that the pets module
// answers; outside the world the use is reported as not built.

void UseLittleGhostItem();
