#pragma once
// The answers of the trade messages' prompts.
#include <cstdint>

// The count prompt of a storage fee: asks whether to pay for that many pieces.
void OnBankStoreCount(bool accepted, int32_t count);
