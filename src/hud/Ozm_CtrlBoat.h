#pragma once
// The ship the player steers. It exists only while the player controls one; the
// world's release frees whatever instance the global then holds.
class TOzm_CtrlBoat {};

// Null while no ship is controlled.
inline TOzm_CtrlBoat* wb_CtrlBoat = nullptr;
