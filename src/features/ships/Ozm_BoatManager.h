#pragma once
// The ships of the sea maps. It exists only while the ship system is loaded; the
// world's release frees whatever instance the global then holds.
class TOzm_BoatManager {};

// Null while the ship system is not loaded.
inline TOzm_BoatManager* wb_BoatManager = nullptr;
