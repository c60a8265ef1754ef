#pragma once
// The own portable stall's list as message 189 keeps it: goods listed, put in, taken
// back and priced, in the older family (sub-codes 21, 22, 23, 32) and the newer one
// (41, 42, 43, 52).
#include <cstdint>

class TPayloadReader;

// False for a sub-code that is not one of these; the reader stands after the sub-code.
bool HandleOwnStallMessage(uint8_t Sub, TPayloadReader& R);
