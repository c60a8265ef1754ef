#pragma once
// The scene input of the self-made art windows: the preview's demo window takes
// presses and keys in scene kind 10, the light-picture board presses, releases and
// moves in scene kind 11.
#include <cstdint>

#include "shell/input/InputState.h"

void SelfMadeArtSceneInput(uint8_t SceneKind, const TUiInputEvent& e);
