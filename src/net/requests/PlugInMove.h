#pragma once
// The play assistant's move request: C1 03 02, the fixed token 0x5E27C4A1, the
// record's index (u32), Target1 (u16), Target2 and Target3 (u32), all low byte first.
#include <cstdint>
#include <string>

// The request's bytes; a value outside its field raises std::out_of_range.
std::string BuildPlugInMove(int64_t index, int64_t target1, int64_t target2, int64_t target3);
// Queues it on the connection; a value outside its field sends nothing (raises).
void SendPlugInMove(int64_t index, int64_t target1, int64_t target2, int64_t target3);
