#pragma once
// What the NPCs read of the stage: the login account that their refusal log lines
// name, asked of the stage through the game session; outside the world it is empty.
#include <string>

std::string NpcAccount();
