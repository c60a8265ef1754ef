#pragma once
// The sect manuscripts: copies of a sect's manual that only its members may use.
#include <cstdint>

// Sends the manuscript's use when the own character belongs to its sect, otherwise
// shows "此抄本非所属门派的物品".
void UseSectBook(uint16_t Item);
