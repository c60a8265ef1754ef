#pragma once
// The receive path's block transform from one place into another: To[i] is From[i]
// XOR To[i + 2] backwards from the keyed last two bytes, so that a block restored from
// the read it arrived in lands in the receive buffer in one pass. From and To may be
// the same place (Twb_Commute::UnscrambleBlock is that case) but no other overlap.
// It goes 64 bytes a step with AVX-512, 32 with AVX2, 16 with SSE2, else 8, within
// SimdLevel() and Twb_Commute::SetUnscrambleSteps.
#include <cstddef>

namespace wb_net {
void UnscrambleInto(const char* From, char* To, size_t Count);
// The front of a block whose later bytes are restored already: To[0 .. Count-1] from
// From, where To[Count] and To[Count + 1] hold the two restored bytes after them. A
// block's last piece can so be restored from the read that brings it, and its earlier
// pieces after it where they wait.
void UnscrambleFront(const char* From, char* To, size_t Count);
}  // namespace wb_net
