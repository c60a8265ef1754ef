#pragma once
// The client's own test of one event condition against what it knows of the player:
// attributes, skills, the bag, worn equipment, the game calendar, pets, sect standing
// and a few special states. The server decides in the end; this only filters.
#include "scene/Fep_EventPack.h"

class TFep_Check {
 public:
  // Whether the condition holds for the own character; kinds the client cannot test
  // hold (the server tests them).
  static bool Evaluate(const TFep_Condition& Condition);
  // A value compared with a bound by a code 1 >=, 2 <, 3 =, 4 <>; Other for any
  // other code.
  static bool CompareBy(int32_t Code, int64_t Value, int64_t Bound, bool Other);
};
