// The stalls at the local game server: the own goods put in and taken back, priced,
// the hawking lines, the personal stall set up and packed up, the portable stall's
// money and term after the world, its set-up, pack-up and withdrawal; the walkers'
// stalls asked about and bought from.
#include <algorithm>
#include <cstring>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/trade/Stall.h"

namespace {

// The goods of the stalls beside the start (SendPlacedObjects): the older stall of
// 90002 and the newer one of 90003, by stall slot. The first costs two buns and 100
// money a piece, the others money only.
struct TStallOffer {
  uint32_t Owner;
  uint8_t Slot;
  uint16_t Item, Count, PriceItem, PriceCount;
  // Charged per piece: case 27/48 multiplies it by the count bought.
  uint32_t Money;
};
// The table is constant, so Count caps each single purchase and is not a stock that runs down.
constexpr TStallOffer kStallOffers[] = {{90002, 1, 10001, 5, 10004, 2, 100}, {90002, 2, 10002, 8, 0, 0, 30},
                                        {90003, 1, 10002, 3, 0, 0, 40},   {90003, 2, 10003, 6, 0, 0, 25}};
constexpr uint32_t kPortableStallMoney = 5000;
constexpr double kPortableStallDays = 30.0;

std::string StallByte(int v) { return devbytes::Byte(v); }

}  // namespace

// Puts the portable stall's money back to its starting sum whenever it runs. Until then
// FStall.Money is 0, and case 50 ignores a withdrawal of anything above that.
void TDevStall::SendPortableStall(const TScenarioAccount&) {
  FStall.Money = kPortableStallMoney;
  Send(189, StallByte(53) + IntToBytes(FStall.Money));
  // The term travels as the raw eight bytes of the double, not as the integer 30. memcpy takes the
  // bit pattern without breaking the aliasing rules.
  uint64_t bits = 0;
  static_assert(sizeof(double) == sizeof(bits));
  std::memcpy(&bits, &kPortableStallDays, sizeof(bits));
  Send(189, StallByte(54) + devbytes::Le(bits, 8));
}

// True means the request belongs to the stalls, even when it was too short or was ignored without
// an answer. False is left for messages under two bytes, a character not in the world, and
// sub-codes with no case below.
bool TDevStall::OnStallRequest(const std::string& m) {
  if (m.size() < 2 || !InWorld()) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  // Portable requests repeat the personal ones 21 higher: 41 pairs with 20, 46 with 25, 48 with
  // 27. Their answers mostly lie 20 higher, so goods put in are answered with 22 or 42.
  const bool portable = sub >= 41;
  // The answers of the stall's family: the older codes for the personal stall.
  const int family = portable ? 20 : 0;
  // The flag, not an empty list, decides the loading; otherwise a stall whose goods were all taken
  // back would fill up again at the next request.
  if (!FStall.Loaded) {
    FStall.Loaded = true;
    // These goods start with tag 1 and no price, so they stay out of the set-up list until a price
    // request reaches them.
    for (const TScenarioItems::TStallGoods& g : FScenario.Items.Stall) FStall.Goods.push_back({g.Item, g.Value, 1, g.Count});
  }
  // Item and value together identify the goods. The tag is not compared, so pieces put in under
  // another tag join the existing entry, which keeps its first tag.
  const auto find = [&](uint16_t item, uint16_t value) {
    return std::find_if(FStall.Goods.begin(), FStall.Goods.end(),
                        [&](const TStallGoods& g) { return g.Item == item && g.Value == value; });
  };
  switch (sub) {
    case 20: case 41: {
      if (m.size() < 9) return true;
      const uint16_t item = devbytes::Le16At(m, 2), value = devbytes::Le16At(m, 4), count = devbytes::Le16At(m, 7);
      const auto tag = static_cast<uint8_t>(m[6]);
      auto g = find(item, value);
      if (g == FStall.Goods.end()) {
        // A fifty-first kind is dropped without an answer; kinds already present can still grow.
        if (FStall.Goods.size() >= 50) return true;
        FStall.Goods.push_back({item, value, tag, 0});
        // push_back may move the vector's storage, so the iterator is taken anew.
        g = FStall.Goods.end() - 1;
      }
      // The sum is an int, so it cannot wrap before the cap applies: 995 and 10 more give 1000.
      g->Count = static_cast<uint16_t>(std::min(1000, g->Count + count));
      Send(189, StallByte(22 + family) + WordToBytes(item) + WordToBytes(value) + StallByte(tag) + WordToBytes(count));
      Log("   stall: " + std::to_string(count) + " of item " + std::to_string(item) + " put in");
      return true;
    }
    case 21: case 42: {
      if (m.size() < 8) return true;
      const uint16_t item = devbytes::Le16At(m, 2), value = devbytes::Le16At(m, 4);
      auto g = find(item, value);
      if (g == FStall.Goods.end()) return true;
      // No more comes back than is there: 8 asked of 5 gives 5, and the emptied entry goes.
      const uint16_t count = std::min(devbytes::Le16At(m, 6), g->Count);
      // Copied now because erase invalidates g, and the answer still needs the tag.
      const uint8_t tag = g->Tag;
      g->Count = static_cast<uint16_t>(g->Count - count);
      if (g->Count == 0) FStall.Goods.erase(g);
      Send(189, StallByte(23 + family) + WordToBytes(item) + WordToBytes(value) + StallByte(tag) + WordToBytes(count));
      Log("   stall: " + std::to_string(count) + " of item " + std::to_string(item) + " taken back");
      return true;
    }
    case 22: case 43: {
      if (m.size() < 14) return true;
      const uint16_t item = devbytes::Le16At(m, 2), value = devbytes::Le16At(m, 4);
      auto g = find(item, value);
      if (g != FStall.Goods.end()) {
        g->PriceItem = devbytes::Le16At(m, 6);
        g->PriceCount = devbytes::Le16At(m, 8);
        g->Money = devbytes::U32At(m, 10);
      }
      // 1 says the price was taken, 2 that no such goods are in the stall.
      Send(189, StallByte(24 + family) + WordToBytes(item) + WordToBytes(value) + StallByte(g != FStall.Goods.end() ? 1 : 2));
      Log("   stall: item " + std::to_string(item) + " priced at " + std::to_string(devbytes::U32At(m, 10)));
      return true;
    }
    case 23: case 44:
      if (m.size() < 3) return true;
      Send(189, StallByte(25 + family) + StallByte(static_cast<uint8_t>(m[2])) + StallByte(1));
      Log("   stall: hawking line " + std::to_string(static_cast<uint8_t>(m[2])) + " set");
      return true;
    case 24: case 45: {
      // The stall stands where the character last walked to, with the priced goods.
      const int x = StandX() != 0 ? StandX() : FScenario.MapX, y = StandY() != 0 ? StandY() : FScenario.MapY;
      std::string goods;
      int n = 0;
      // At most ten priced goods are listed. The leading byte is the position in the whole list:
      // with only entries 0 and 2 priced, the bytes are 0 and 2 while n is 2.
      for (size_t i = 0; i < FStall.Goods.size() && n < 10; ++i)
        if (FStall.Goods[i].PriceItem != 0 || FStall.Goods[i].Money != 0) {
          goods += StallByte(static_cast<int>(i)) + WordToBytes(FStall.Goods[i].Item);
          ++n;
        }
      Send(189, StallByte(26) + IntToBytes(OwnId()) + WordToBytes(static_cast<uint16_t>(x)) +
                    WordToBytes(static_cast<uint16_t>(y)) + StallByte(1) + StallByte(0) + StallByte(n) + goods);
      if (portable) Send(189, StallByte(56));
      // One stall stands at a time: setting up either kind clears the other's flag.
      FStall.Up = !portable;
      FStall.PortableUp = portable;
      Log(std::string("   the ") + (portable ? "portable" : "personal") + " stall is set up");
      // The portable stall comes with the carpet and keeper style its chooser picked.
      if (portable && m.size() >= 4)
        Log("   with carpet " + std::to_string(static_cast<uint8_t>(m[2])) + " and keeper style " +
            std::to_string(static_cast<uint8_t>(m[3])));
      // A passer-by buys one piece of the first priced goods at once.
      const auto sold = std::find_if(FStall.Goods.begin(), FStall.Goods.end(),
                                     [](const TStallGoods& g) { return g.PriceItem != 0 || g.Money != 0; });
      // The sale follows the set-up message, which therefore still lists goods whose last piece
      // goes here. Erasing an entry moves the later ones down a position.
      if (sold != FStall.Goods.end()) {
        Send(189, StallByte(29 + family) + StallByte(1) + WordToBytes(sold->Item) + WordToBytes(sold->Value) +
                      WordToBytes(1));
        Log("   a passer-by buys one of item " + std::to_string(sold->Item));
        // The money is read before the erase below can invalidate sold.
        Purse() += sold->Money;
        if (--sold->Count == 0) FStall.Goods.erase(sold);
      }
      return true;
    }
    case 25: case 46:
      // A map change packs up whatever stands; nothing to take down answers nothing.
      if (!FStall.Up && !FStall.PortableUp) return true;
      FStall.Up = FStall.PortableUp = false;
      Send(189, StallByte(27) + IntToBytes(OwnId()));
      Log("   the stall is packed up");
      return true;
    case 47: {
      if (m.size() < 7) return true;
      const uint32_t owner = devbytes::U32At(m, 2);
      const auto slot = static_cast<uint8_t>(m[6]);
      // An owner and slot that match no offer get no answer, yet the request counts as handled.
      for (const TStallOffer& o : kStallOffers) {
        if (o.Owner != owner || o.Slot != slot) continue;
        Send(189, StallByte(owner == 90002 ? 28 : 48) + WordToBytes(o.Item) + WordToBytes(0) + WordToBytes(o.Count) +
                      WordToBytes(o.PriceItem) + WordToBytes(o.PriceCount) + IntToBytes(o.Money));
        Log("   stall goods of " + std::to_string(owner) + " slot " + std::to_string(slot) + " shown");
      }
      return true;
    }
    case 27: case 48: {
      if (m.size() < 9) return true;
      const uint32_t owner = devbytes::U32At(m, 2);
      const auto slot = static_cast<uint8_t>(m[6]);
      const uint16_t count = devbytes::Le16At(m, 7);
      for (const TStallOffer& o : kStallOffers) {
        if (o.Owner != owner || o.Slot != slot) continue;
        // Even 65535 pieces at the highest price, 100, make 6,553,500, which fits 32 bits.
        const uint32_t cost = o.Money * count;
        // From 90002's slot 2, three pieces cost 90. Nine exceed the 8 on offer, so the purchase
        // is refused, the purse stays as it was and the answer carries count 0.
        const bool ok = count > 0 && count <= o.Count && cost <= Purse();
        if (ok) Purse() -= cost;
        Send(189, StallByte(29 + family) + StallByte(2) + WordToBytes(o.Item) + WordToBytes(0) +
                      WordToBytes(ok ? count : 0));
        Log("   stall purchase of " + std::to_string(count) + " of item " + std::to_string(o.Item) +
            (ok ? "" : " refused"));
      }
      return true;
    }
    case 50: {
      if (m.size() < 6) return true;
      const uint32_t amount = devbytes::U32At(m, 2);
      // This check keeps the unsigned subtraction from wrapping. Withdrawing 1200 of 5000 leaves
      // 3800.
      if (amount > FStall.Money) return true;
      FStall.Money -= amount;
      Purse() += amount;
      Send(189, StallByte(53) + IntToBytes(FStall.Money));
      Log("   " + std::to_string(amount) + " withdrawn from the portable stall");
      return true;
    }
    default: return false;
  }
}

// Reads the scenario's list rather than FStall.Goods, so changes made through requests do not show
// here.
void TDevStall::SendOwnStall(const TScenarioAccount&) {
  const std::vector<TScenarioItems::TStallGoods>& goods = FScenario.Items.Stall;
  if (goods.empty()) return;
  // Item, value, count and a byte the client does not read.
  std::string list(1, static_cast<char>(41));
  // The zero is added as a char; as a string literal it would end at once and add nothing.
  for (const TScenarioItems::TStallGoods& g : goods) list += WordToBytes(g.Item) + WordToBytes(g.Value) + WordToBytes(g.Count) + '\0';
  Send(189, list);
  Log("   the own stall's " + std::to_string(goods.size()) + " kinds of goods sent");
}
