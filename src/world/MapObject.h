#pragma once
// The base of every object that stands on the map and is entered into the map view's
// draw list: characters, children, NPCs, hunters, followers, pets, horses, carts,
// ground items, relics, boats, placed objects and lanterns. Its kind chooses, in each
// drawing pass, which of the object's operations draws it (and whether it is drawn at
// all in the current kind of scene).
//
// Such objects are referenced from outside their tables between frames: the window
// stack's hover, the cursor's held object, the two speakers of a scripted
// conversation, the sources of queued event effects and this frame's draw list.
// Freeing one takes it out of all of them (ForgetWorldObject), so that nothing is
// left pointing at it.
#include <cstdint>

#include "engine/Object.h"

enum class TMapObjectKind : uint8_t {
  Component,  // no object: a map component, scene element or layout object
  Man,
  Child,
  Npc,
  Hunter,
  Car,  // an escort cart or follower
  Pet,
  Horse,
  Cart,  // a scheduled carriage
  GroundItem,
  GushItem,
  Body,  // a relic
  Boat,
  NpcBoat,
  ItemNpc,  // a placed object
  SeaZoneEqu,
  GuessLight,
  WishLight,
};

class TMapObject : public TObject {
 public:
  ~TMapObject() override;
  virtual TMapObjectKind MapKind() const = 0;
};

// Clears every reference that outlives a frame to Object (see above); nothing for
// an object nothing refers to.
void ForgetWorldObject(const TObject* Object);
