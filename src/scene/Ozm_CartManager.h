#pragma once
// The scheduled carts and ferries. Created and freed with the game stage's world.
class TOzm_CartManager {};

// Present from the world's creation to its release.
inline TOzm_CartManager* wb_CartManager = nullptr;
