#pragma once
// The scripted objects of the current map. Created and freed with the game stage's
// world.
class TFep_objArray {};

// Present from the world's creation to its release.
inline TFep_objArray* wb_ObjArray = nullptr;
