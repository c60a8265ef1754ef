#pragma once
// The map clicks that put an object on the ground: a campfire, a pumpkin, a peace
// tree, a snowman or a sandcastle. Each reads the click point (view origin + mouse),
// checks the ground around it, the objects already there and the distance to the own
// figure, and sends the placement request with the point alone; the server creates
// the object and reports it as a placed object.
#include <cstdint>

#include "platform/Types.h"

namespace placement {

enum class TPlaced : uint8_t { Campfire, Pumpkin, Tree, Snowman, Sandcastle };

// One click of the placement cursor. True when the request went out.
bool Place(TPlaced What);

}  // namespace placement

void PlaceCampfire();
void PlacePumpkin();
void PlaceTree();
void PlaceSnowman();
void PlaceSandcastle();
// The roasting cursor of the second campfire item: its clicks belong to the cursor's
// campfire kind, so its own action does nothing.
void CampfireSecondClick();

// Arms the cursor's click action for one kind of object.
void ArmPlacement(placement::TPlaced What, bool FromShortcut);
