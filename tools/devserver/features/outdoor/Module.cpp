// The outdoor module of the local server: the campfire's barbecue, the campfire placed
// from the bag and the owl's searches.
#include "devserver/features/outdoor/Barbecue.h"
#include "devserver/features/outdoor/Campfire.h"

void RegisterDevOutdoor(TDevModules& m) {
  m.State<TDevBarbecue>();
  m.Request(0x98, &TDevBarbecue::OnBarbecueRequest);
  m.State<TDevCampfire>();
  m.Request(0x98, &TDevCampfire::OnCampfireRequest);
  m.Request(0x9E, &TDevCampfire::OnOwlRequest);
  // The entry's own fire burns out after the placed objects' timed steps.
  m.TickBefore("choices", &TDevCampfire::TickItemChoices);
}
