#pragma once
// The stalls on the local server: the own goods (the scenario's at first) put in and
// taken back (A0 14/15, 29/2A), priced (16, 2B), the hawking lines (17, 2C), the
// personal stall set up and packed up (18, 19) where the character stands; the own
// stall's goods with the entry (189/41), the portable stall's money and term after the
// world (189/53, 54), its set-up (2D), pack-up (2E) and withdrawal (32); the walkers'
// stalls asked about (2F) and bought from (1B, 30).
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevStall final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // A stall's request: answered, true; false for the other A0 requests.
  bool OnStallRequest(const std::string& message);
  void SendOwnStall(const TScenarioAccount& a);
  void SendPortableStall(const TScenarioAccount& a);

 private:
  struct TStallGoods {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
    uint16_t Count = 0, PriceItem = 0, PriceCount = 0;
    uint32_t Money = 0;
  };
  struct TStall {
    bool Loaded = false;
    std::vector<TStallGoods> Goods;
    bool Up = false, PortableUp = false;
    uint32_t Money = 0;  // kept in the portable stall
  } FStall;
};
