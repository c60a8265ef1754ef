#pragma once
// The famous-sect war organiser's windows, which live with the contests above the
// scene: the event effect's parameter 2 opens the war-gold shop, 3 the fighter hire.
// The contests' module answers the session's event; outside the world the opening
// names itself as not built.
#include <cstdint>

void OpenFamousWarWindow(int32_t Parameter);
