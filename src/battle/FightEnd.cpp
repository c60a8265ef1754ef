// The battle's end: when and how the end code goes to the server.
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"

void TDZ_Fight::SendEndRequest() { NotBuilt("battle", "TDZ_Fight.SendEndRequest"); }
