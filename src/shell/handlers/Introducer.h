#pragma once
// The introducer prompts of 174 (20, 21): the account or the name of the player who
// brought this one into the game.
#include <string>

// The account prefix the introducer prompt fills in, by the client's region flags
// (A, B, C, D; the first set one counts).
std::string IntroducerAccountPrefix(bool a, bool b, bool c, bool d);
