// The stored-value card market's offers of server message 169/105 of any length and
// content: one offer per whole 37-byte record, each name within its 16-byte field and
// the bytes it was read from, the bytes after the last whole record left unread.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/trade/AuctionRules.h"
#include "net/PayloadReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string payload(reinterpret_cast<const char*>(data), size);
  TPayloadReader r(payload, 169);
  int cut = 0;
  const std::vector<auction::TCardOffer> offers = auction::ReadCardOffers(r, &cut);
  FUZZ_CHECK(offers.size() == size / auction::kCardOfferBytes);
  FUZZ_CHECK(r.Left() == size % auction::kCardOfferBytes);
  int long_names = 0;
  for (size_t i = 0; i < offers.size(); ++i) {
    const uint8_t* record = data + i * auction::kCardOfferBytes;
    const auction::TCardOffer& o = offers[i];
    FUZZ_CHECK(o.Name.size() <= 16);
    FUZZ_CHECK(o.Name == std::string(reinterpret_cast<const char*>(record + 20), o.Name.size()));
    if (record[19] > 16) ++long_names;
    FUZZ_CHECK(o.CardKind == record[36]);
    FUZZ_CHECK(static_cast<uint8_t>(o.Seller) == record[0]);
  }
  FUZZ_CHECK(cut == long_names);
  return 0;
}
