// The own guard fighting for the own unit, and the fleeing horses.
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"

void TDZ_Fight::CancelAutoByClick() { NotBuilt("battle", "CancelAutoByClick: a click ending the automatic fighting"); }
