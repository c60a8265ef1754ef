#pragma once
// The keyed copy of one row, the step under every window and most pictures: each
// source pixel that is not Key replaces the target pixel, the others leave it. It
// takes 32 pixels a step with AVX-512 (a masked store: the target is not read), 16
// with AVX2 and 8 with SSE2 (a blend with the target where a step mixes key and
// picture; steps of key only are passed over), within SimdLevel(); the plain loop
// otherwise and for the pixels after the last whole step. Nothing past the row's
// Count pixels is read or written.
#include <cstddef>
#include <cstdint>

void CopyKeyedRow(const uint16_t* Src, uint16_t* Dst, size_t Count, uint16_t Key);
