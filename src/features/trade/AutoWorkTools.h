#pragma once
// What keeps automatic work going while its rations and tools last: the bag messages
// and the work-state message check them, and the porter's rations go onto the bar.
#include <cstdint>

// The rations automatic work eats.
constexpr uint16_t kAutoWorkRations = 28007;

// Puts up to Count free bag entries of the item onto the item short-cut bar, the page
// on show kept.
void PutItemsOnShortcutBar(uint16_t Item, int32_t Count);

// While the own figure works (work states 3 to 5) with automatic work on: the rations
// (28007) go onto the item bar while two or more are carried, else the server is told
// that the work ends for want of them (Rations); the tool of the work state is
// checked likewise (Tool).
void CheckAutoWorkTools(bool Rations, bool Tool);
