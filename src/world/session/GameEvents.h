#pragma once
// The named events of the game: what the world, the scene, the items, the fight and
// the hud tell the feature modules above them, each with its typed values. A module
// answers an event in its Register<Family> (TGameModule::On); a lower layer raises it
// on the session of the world (RaiseGameEvent). An event that asks (a window's state)
// carries its answer fields, which the answering module fills. Outside the world, or
// with no module answering, RaiseGameEvent is false and the raiser says what was not
// reached.
#include <cstdint>
#include <string>
#include <tuple>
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
// The crafting windows: the class choice a tool that makes equipment opens, and the
// recipe window of a crafting skill, workbench or tool code.
struct TCraftClassesAsked {
  int32_t Tool = 0;
};
struct TCraftRecipesAsked {
  int32_t Code = 0;
};
// The nursery's list asked for (1 visit, 2 take back): the visit window the server's
// list opens takes this mode.
struct TNurseryListAsked {
  uint8_t Choice = 0;
};
// The child menu's page (8: the battle aid page a child list's row opens).
struct TChildMenuPageAsked {
  uint8_t Page = 0;
};
// Whether an item is one of the allotment window's pills: the window's kind of it
// (the answer; -1 none); and the allotment window opened for a kind.
struct TAllotmentPillAsked {
  uint16_t Item = 0;
  int32_t Kind = -1;  // the answer
};
struct TAllotmentPillUsed {
  uint8_t Kind = 0;
};
// The companion's two switches, set through the shared OK/Cancel dialog (the items
// 63026 and 63027).
struct TCompanionSwitchesAsked {};
// The guardian god's window for the slot the item selected.
struct TGuardianGodAsked {};
// The practice window an item of practice opens, with the item.
struct TPracticeWindowAsked {
  uint16_t Item = 0;
};
// A new visit to a shop begins (the pet keeper's goods): the shop's data of the last
// one goes.
struct TShopVisitStarted {};

// ---- What the item rules ask of the command panel (hud) ----

// An item that stands for one of the panel's commands was used (Code: the command).
struct TItemCommandAsked {
  int32_t Code = 0;
};
// The castration question of the manual answered (OK runs the castration command).
struct TCastrationAnswered {
  bool Ok = false;
};
// The firework text typed for the text firework taken from the bag (Ok false: the
// question was cancelled).
struct TFireworkTextTyped {
  bool Ok = false;
  std::string Text;
};
// The duel card's cursor clicked on the ring map: the spar request of the panel.
struct TDuelCardClicked {};
// A member picked in a list becomes the control panel's whisper target.
struct TTalkTargetChosen {
  int32_t Id = 0;
};

// Every event above, in its order: the game's modules answer each one
// (tests/shell/GameSessionTest.cpp).
using TGameEvents = std::tuple<
    TOwnChildClicked, TBarbecueAsked, TLanternItemUsed, TFlowerItemUsed, TPetShopAsked, TOrgMergeAsked,
    TCraftClassesAsked, TCraftRecipesAsked, TNurseryListAsked, TChildMenuPageAsked, TAllotmentPillAsked,
    TAllotmentPillUsed, TCompanionSwitchesAsked, TGuardianGodAsked, TPracticeWindowAsked, TShopVisitStarted,
    TItemCommandAsked, TCastrationAnswered, TFireworkTextTyped, TDuelCardClicked, TTalkTargetChosen>;

// Raises Event on the session of the world: true when a module answered it (and filled
// its answer fields); false outside the world or when no module answers it.
template <class E>
bool RaiseGameEvent(E&& Event) {
  return wb_GameSession && wb_GameSession->Raise(static_cast<std::remove_reference_t<E>&>(Event));
}
