#pragma once
// The travel routes of the children. Created and freed with the game stage's world.
class TChild_Route {};

// Present from the world's creation to its release.
inline TChild_Route* wb_ChildRoute = nullptr;
