#pragma once
// The sky lanterns. Created with the game stage's world; a server message makes one
// again when the global is null. The world's release frees whatever instance the
// global then holds.
class Tcs_AirLightManager {};

inline Tcs_AirLightManager* wb_AirLightManager = nullptr;
