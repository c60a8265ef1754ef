// The outdoor module of the local server: the campfire's barbecue.
#include "devserver/features/outdoor/Barbecue.h"

void RegisterDevOutdoor(TDevModules& m) {
  m.State<TDevBarbecue>();
  m.Request(0x98, &TDevBarbecue::OnBarbecueRequest);
}
