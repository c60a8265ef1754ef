// The demo's auction house and stored-value card market. Entering the auction (34)
// brings its four channels (55): buns on channel 1 bid up by the waiter, a hat on
// channel 2 bid up by the smith with two batches queued, nothing on channel 3 and a
// wooden sword on channel 4. A bid (36) comes back as the highest (58); a batch (35)
// sells at once at its starting price (56/4), except on channel 4, which is full
// (56/2), and except the waist pouch: it is queued on its channel (56/8) and ten
// seconds later its auction ends without a buyer (56/5). The rank query (94 13) lists three batches of the player's (181/32). Leaving
// (24 02) is logged. The card market's offers (169/105) come after the world for an
// account with "cards = yes", and again after each offer, withdrawal or purchase.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/trade/Trade.h"

namespace {

using devbytes::Byte;
using devbytes::Le;

constexpr uint8_t kDevAuctionList = 55, kDevAuctionResult = 56, kDevAuctionBid = 58;
constexpr uint8_t kDevAuctionSold = 4, kDevAuctionFull = 2, kDevAuctionFullChannel = 4;
constexpr uint32_t kDevWaiter = 20001, kDevSmith = 20002;
constexpr uint8_t kDevAuctionFailed = 5, kDevAuctionQueued = 8;
constexpr uint64_t kDevPouchAuctionMs = 10'000;
constexpr uint16_t kDevBun = 10004, kDevHat = 10005, kDevSword = 10002, kDevStone = 10003, kDevPouch = 40943;

struct TDevLot {
  uint16_t Item = 0, Value = 0;
  uint8_t Tag = 0, Count = 0;
};

std::string DevAuctionLot(const TDevLot& l) { return Le(l.Item, 2) + Le(l.Value, 2) + Byte(l.Tag) + Byte(l.Count); }

std::string DevAuctionChannel(uint8_t Channel, const TDevLot& Now, uint32_t Bidder, uint8_t Calls, uint32_t Price,
                              std::initializer_list<TDevLot> Queue) {
  std::string p = Byte(Channel) + DevAuctionLot(Now) + Le(Bidder, 4) + Byte(Calls) + Le(Price, 4);
  for (const TDevLot& q : Queue) p += DevAuctionLot(q);
  return p;
}

uint32_t DevRead(const std::string& m, size_t At, int Bytes) {
  uint32_t v = 0;
  for (int i = Bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(m[At + static_cast<size_t>(i)]);
  return v;
}

// Seller, points, days, money, item count, item, value, tag, the name's length and its
// 16-byte field, the card kind.
std::string DevCardRecord(uint32_t Seller, uint16_t Points, uint16_t Days, int32_t Money, uint16_t Count, uint16_t Item,
                          const std::string& Name, uint8_t Kind) {
  const std::string name = Name.substr(0, 16);
  std::string field = name;
  field.resize(16, '\0');
  return Le(Seller, 4) + Le(Points, 2) + Le(Days, 2) + Le(static_cast<uint32_t>(Money), 4) + Le(Count, 2) + Le(Item, 2) +
         Le(0, 2) + Byte(Item ? 1 : 0) + Byte(static_cast<int>(name.size())) + field + Byte(Kind);
}

}  // namespace

void TDevTrade::OnAuctionRequest(const std::string& m) {
  if (!InWorld() || m.empty()) return;
  switch (static_cast<uint8_t>(m[0])) {
    case 0x34:
      Send(kDevAuctionList, DevAuctionChannel(1, {kDevBun, 0, 1, 5}, kDevWaiter, 2, 1'200, {{kDevStone, 0, 1, 3}}));
      Send(kDevAuctionList, DevAuctionChannel(2, {kDevHat, 0, 10, 1}, kDevSmith, 0, 5'000,
                                              {{kDevBun, 0, 1, 2}, {kDevSword, 0, 10, 1}}));
      Send(kDevAuctionList, DevAuctionChannel(3, {}, 0, 0, 0, {}));
      Send(kDevAuctionList, DevAuctionChannel(4, {kDevSword, 0, 10, 1}, kDevWaiter, 1, 800, {{kDevHat, 0, 10, 1}}));
      Log("   the auction's four channels");
      return;
    case 0x36: {
      // Channel, amount, check.
      if (m.size() < 7) return Log("   a short auction bid");
      const uint8_t channel = static_cast<uint8_t>(m[1]);
      const uint32_t amount = DevRead(m, 2, 4);
      Send(kDevAuctionBid, Le(OwnId(), 4) + Byte(channel) + Le(amount, 4));
      Log("   a bid of " + std::to_string(amount) + " on channel " + std::to_string(channel));
      return;
    }
    case 0x35: {
      // Channel, item, value, tag, count, price, check.
      if (m.size() < 12) return Log("   a short auction batch");
      const uint8_t channel = static_cast<uint8_t>(m[1]);
      const TDevLot lot{static_cast<uint16_t>(DevRead(m, 2, 2)), static_cast<uint16_t>(DevRead(m, 4, 2)),
                        static_cast<uint8_t>(m[6]), static_cast<uint8_t>(m[7])};
      const uint32_t price = DevRead(m, 8, 4);
      const bool full = channel == kDevAuctionFullChannel, queued = !full && lot.Item == kDevPouch;
      if (!full && !queued) RoleMoney() += price;
      const uint8_t result = full ? kDevAuctionFull : queued ? kDevAuctionQueued : kDevAuctionSold;
      Send(kDevAuctionResult, Byte(result) + Byte(channel) + DevAuctionLot(lot) + Le(RoleMoney(), 4));
      if (queued) FUnsoldLot = {true, 0, channel, lot.Item, lot.Value, lot.Tag, lot.Count};
      Log("   a batch of " + std::to_string(lot.Count) + " x " + std::to_string(lot.Item) + " at " +
          std::to_string(price) + " on channel " + std::to_string(channel) +
          (full ? ": the channel is full" : queued ? ": queued, to find no buyer" : ": sold"));
      return;
    }
    case 0x24: Log("   the auction left"); return;
    default: return;
  }
}

void TDevTrade::SendDueAuctionEnd(uint64_t NowMs) {
  TDevUnsoldLot& u = FUnsoldLot;
  if (!u.Active || !InWorld()) return;
  if (u.DueMs == 0) u.DueMs = NowMs + kDevPouchAuctionMs;
  if (NowMs < u.DueMs) return;
  u.Active = false;
  Send(kDevAuctionResult, Byte(kDevAuctionFailed) + Byte(u.Channel) +
                              DevAuctionLot({u.Item, u.Value, u.Tag, u.Count}) + Le(RoleMoney(), 4));
  Log("   the auction of " + std::to_string(u.Item) + " on channel " + std::to_string(u.Channel) + " ends unsold");
}

void TDevTrade::SendAuctionRanks() {
  Send(181, Byte(32) + Byte(1) + Le(kDevStone, 2) + Byte(2) + Byte(2) + Le(kDevBun, 2) + Byte(0) + Byte(2) +
                Le(kDevSword, 2) + Byte(3));
  Log("   the ranks of three own batches");
}

void TDevTrade::SendCardMarket(const TScenarioAccount& a) {
  if (!a.Cards) return;
  if (!FCardOffersMade) {
    FCardOffersMade = true;
    // GBK: 店小二, 铁匠.
    FCardOffers = {{kDevWaiter, 800, 0, 30'000, 0, 0, "\xB5\xEA\xD0\xA1\xB6\xFE", 0},
                   {kDevSmith, 0, 30, -1, 2, kDevBun, "\xCC\xFA\xBD\xB3", 1}};
  }
  std::string p = Byte(105);
  for (const TDevCardOffer& o : FCardOffers) p += DevCardRecord(o.Seller, o.Points, o.Days, o.Money, o.Count, o.Item, o.Name, o.Kind);
  Send(169, p);
  Log("   the card market: " + std::to_string(FCardOffers.size()) + " offers");
}

bool TDevTrade::OnCardMarketRequest(const std::string& m) {
  if (!InWorld() || m.size() < 2) return false;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  const auto sub = static_cast<uint8_t>(m[1]);
  switch (sub) {
    case 0x3B:
    case 0x41: {
      // Own id, number, the password as typed, then money, count, item, a zero word
      // and the stack byte: the fixed fields are read from the end.
      const size_t number = sub == 0x41 ? 16 : 10;
      if (m.size() < 6 + number + 11) {
        Log("   a card offer of " + std::to_string(m.size()) + " bytes");
        return true;
      }
      const size_t at = m.size() - 11;
      TDevCardOffer o{OwnId(), 500, 0, static_cast<int32_t>(DevRead(m, at, 4)), static_cast<uint16_t>(DevRead(m, at + 4, 2)),
                      static_cast<uint16_t>(DevRead(m, at + 6, 2)), a ? a->Character : std::string(),
                      static_cast<uint8_t>(sub == 0x41 ? 1 : 0)};
      if (o.Money == 0 && o.Item != 0) o.Money = -1;
      FCardOffers.push_back(o);
      Log("   a card offered: number " + m.substr(6, sub == 0x41 ? 16 : 10) + ", " + std::to_string(o.Money) + " money, " +
          std::to_string(o.Count) + " x " + std::to_string(o.Item));
      break;
    }
    case 0x3C:
    case 0x42:
      std::erase_if(FCardOffers, [&](const TDevCardOffer& o) { return o.Seller == OwnId(); });
      Log("   the own card offers withdrawn");
      break;
    case 0x3D:
    case 0x43: {
      if (m.size() < 6) return true;
      const uint32_t seller = DevRead(m, 2, 4);
      std::erase_if(FCardOffers, [&](const TDevCardOffer& o) { return o.Seller == seller; });
      Log("   the card of " + std::to_string(seller) + " bought");
      break;
    }
    default: return false;
  }
  if (a) SendCardMarket(*a);
  return true;
}
