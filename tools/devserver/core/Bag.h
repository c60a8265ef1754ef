#pragma once
// The bag's requests to the local server: a use takes the piece (11), a drop puts it
// on the map (13), a pick-up is confirmed (168), a piece put on or taken off is worn
// (23) or off (24), each granted at once with the answer
// the game server gives. After the piece is taken, the item-use hooks run (the effect
// of the item's own use, then the families'): an effect item of the demo
// (fixtures::DemoEffectItems, special handling 6 of its record) puts its timed effect
// on; no other item's use starts one.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevBag final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnUseItem(const std::string& m);
  void OnDropItem(const std::string& m);
  void OnPickUpItem(const std::string& m);
  // Equip (15) and take-off (16), answered with 23 and 24.
  void OnEquipment(const std::string& m);
  // The effect an item's own use starts.
  void SendItemEffect(uint16_t item);
};
