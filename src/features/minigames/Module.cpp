// The mini-games module: the game hall with its film window, the number lottery's
// windows and the lottery words (GameHallModule.cpp). This is the family's one entry.
#include "world/session/GameModule.h"

void RegisterGameHall(TGameModule& m);

void RegisterMinigames(TGameModule& m) { RegisterGameHall(m); }
