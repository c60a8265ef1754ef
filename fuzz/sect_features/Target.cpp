// The sect's features (191/20) of any length and content, then presses read from the
// input: no value ever below the one received, and the points left plus the raises
// always the points received.
//
// Input: a length byte, that many bytes of payload, then one byte per press (its low
// four bits the feature, the rest the kind of press).
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/sects/SectBooks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string bytes = in.Rest();
  const size_t length = bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]);
  const std::string payload = bytes.substr(bytes.empty() ? 0 : 1, length);
  TSectFeaturePoints p;
  p.FromPayload(payload);
  const auto start = p.Received;
  for (size_t i = 1 + payload.size(); i < bytes.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    const size_t feature = b & 0x0F;
    switch (b >> 4 & 3) {
      case 0: p.Raise(feature); break;
      case 1: p.Lower(feature); break;
      case 2: p.Reset(); break;
      default: break;
    }
    int32_t raised = 0;
    for (size_t f = 0; f < kSectFeatures; ++f) {
      FUZZ_CHECK(p.Edited[f] >= start[f]);
      raised += p.Edited[f] - start[f];
    }
    FUZZ_CHECK(raised + p.Remaining == p.Initial);
  }
  FUZZ_CHECK(p.Bytes().size() == 21);
  return 0;
}
