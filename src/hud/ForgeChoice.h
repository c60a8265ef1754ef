#pragma once
// The special-weapon forge: a scripted effect lets the player choose between making
// a special weapon (the crafting recipe chooser) and strengthening one (the gem inlay
// window).
#include <cstdint>

// Fills the shared choice dialog with the two options and shows it.
void ShowForgeChoice();
// The dialog's option handler: 1 opens the recipe chooser for crafting skill 201, 2 a
// new inlay window in its strengthening mode; other options do nothing.
void ForgeChoiceDone(int32_t Option);
