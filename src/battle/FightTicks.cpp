// The action ticks of the acting units and the filling of the action gauges.
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"

void TDZ_Fight::RunActionTicks() { NotBuilt("battle", "TDZ_Fight.RunActionTicks"); }

void TDZ_Fight::FillGauges() { NotBuilt("battle", "TDZ_Fight.FillGauges"); }
