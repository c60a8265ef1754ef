#pragma once
// The named events of the game: what the world, the scene, the items, the fight and
// the hud tell the feature modules above them, each with its typed values. A module
// answers an event in its Register<Family> (TGameModule::On); a lower layer raises it
// on the session of the world (RaiseGameEvent). An event that asks (a window's state)
// carries its answer fields, which the answering module fills. Outside the world, or
// with no module answering, RaiseGameEvent is false and the raiser says what was not
// reached.
#include <cstdint>
#include <type_traits>

#include "world/session/GameSession.h"

// ---- Windows a click or an item asks for ----

// A click on the own child on the map: its command menu.
struct TOwnChildClicked {};
// A click on a campfire asks whether the barbecue window is up (only then no new one).
struct TBarbecueAsked {
  bool Open = false;  // the answer
};
// A lantern item used: the window that launches it.
struct TLanternItemUsed {
  uint16_t Item = 0;
};
// A flower item used: the window that gives it.
struct TFlowerItemUsed {
  uint16_t Item = 0;
};
// The pet keeper's shop, its checks done by the raiser.
struct TPetShopAsked {};
// The organisation merge question, with the name prompt's organisation list.
struct TOrgMergeAsked {};

// Raises Event on the session of the world: true when a module answered it (and filled
// its answer fields); false outside the world or when no module answers it.
template <class E>
bool RaiseGameEvent(E&& Event) {
  return wb_GameSession && wb_GameSession->Raise(static_cast<std::remove_reference_t<E>&>(Event));
}
