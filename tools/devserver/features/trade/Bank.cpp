// The demo's money house and collection bag. The money house keeps 2,000 and two
// stored items at first; money goes in and out against the role's money, a remittance
// always reaches its player, storing costs 10 a unit. The collection bag is filled
// with three entries at its first refill and one more at each later one; a taken
// entry leaves it.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/trade/Trade.h"

using devbytes::Byte;
using devbytes::Le;

namespace {

// Sent as the first argument of each Send below. Kinds and subcodes go inside the body instead, so
// one code can carry several answers, as 93 does for both the bag's list and a taken entry.
constexpr uint8_t kDevBankResult = 38, kDevBankItemResult = 39, kDevBankList = 40, kDevBankFee = 136;
constexpr uint8_t kDevNoticeCode = 93;
constexpr uint32_t kDevBankFeePerUnit = 10;

// One bag row: four fields of 4 bytes make a 16-byte entry, and the 2-byte length in front brings
// it to 18. The length is taken from the built entry, so it stays right if a field is added.
std::string DevBagRecord(uint32_t key, uint16_t item, uint32_t count) {
  const std::string entry = Le(key, 4) + Le(0, 4) + Le(item, 4) + Le(count, 4);
  return Le(entry.size(), 2) + entry;
}

}  // namespace

void TDevTrade::OnMoneyHouseRequest(const std::string& m) {
  if (!InWorld()) return;
  // An empty message reads as code 0 here, since indexing a const string at its size gives a null
  // character, and no branch below matches it.
  const auto code = static_cast<uint8_t>(m[0]);
  if (code == 0x23) {
    std::string list = Le(FBankDeposit, 4);
    for (const TDevBankItem& b : FBankItems) list += Le(b.Item, 2) + Le(b.Value, 2) + Byte(b.Tag) + Le(b.Count, 2);
    Send(kDevBankList, list);
    Log("   the money house: " + std::to_string(FBankDeposit) + " and " + std::to_string(FBankItems.size()) + " items");
    return;
  }
  if (code == 0x21 && m.size() >= 6) {
    const auto kind = static_cast<uint8_t>(m[1]);
    const uint32_t amount = devbytes::U32At(m, 2);
    // After the kind, amount, serial and check byte: the remittance's name.
    const std::string name = m.size() > 11 ? m.substr(11) : std::string();
    // Both limits are checked before any balance changes, so a refusal leaves purse and deposit as
    // they were and sends nothing to the client, only a log line. An amount equal to the balance
    // passes and brings it to 0.
    if ((kind == 0 || kind == 2) && amount > RoleMoney()) return Log("   money refused: too little carried");
    if (kind == 1 && amount > FBankDeposit) return Log("   money refused: too little deposited");
    // The comma keeps both halves of the transfer under the one condition; splitting it at a
    // semicolon would run the second half for other kinds too.
    if (kind == 0) RoleMoney() -= amount, FBankDeposit += amount;
    if (kind == 1) RoleMoney() += amount, FBankDeposit -= amount;
    if (kind == 2) RoleMoney() -= amount;
    Send(kDevBankResult, Byte(kind) + Le(amount, 4) + Le(RoleMoney(), 4) + (kind == 2 ? name : std::string()));
    Log("   money house kind " + std::to_string(kind) + ": " + std::to_string(amount));
    return;
  }
  if (code == 0x22 && m.size() >= 9) {
    const auto kind = static_cast<uint8_t>(m[1]);
    const uint16_t item = devbytes::Le16At(m, 2), value = devbytes::Le16At(m, 4);
    const auto tag = static_cast<uint8_t>(m[6]);
    const uint16_t count = devbytes::Le16At(m, 7);
    // Goods are the same row only when item, value and tag all agree. The count is left out of the
    // match, so storing more of the same goods raises the row's count instead of adding a row.
    auto stored = std::find_if(FBankItems.begin(), FBankItems.end(),
                               [&](const TDevBankItem& b) { return b.Item == item && b.Value == value && b.Tag == tag; });
    if (kind == 0) {
      // A 16-bit count keeps the fee at 655,350 or less, well inside 32 bits. Storing 3 units
      // costs 30, so a role with 29 is refused before money or rows change.
      const uint32_t fee = kDevBankFeePerUnit * count;
      if (fee > RoleMoney()) return Log("   storing refused: the fee");
      RoleMoney() -= fee;
      if (stored == FBankItems.end()) FBankItems.push_back({item, value, tag, count});
      else stored->Count = static_cast<uint16_t>(stored->Count + count);
      Send(kDevBankItemResult, Byte(0) + Le(item, 2) + Le(value, 2) + Le(count, 2) + Le(RoleMoney(), 4) + Byte(tag));
      Log("   stored " + std::to_string(count) + " of item " + std::to_string(item));
      return;
    }
    // The test for a missing row must come before the count is read, because the end iterator
    // can't be dereferenced.
    if (kind != 1 || stored == FBankItems.end() || stored->Count < count || count == 0) return Log("   take refused");
    stored->Count = static_cast<uint16_t>(stored->Count - count);
    // Erasing invalidates the iterator, so the reply and the log use the values read from the
    // message.
    if (stored->Count == 0) FBankItems.erase(stored);
    Send(kDevBankItemResult, Byte(1) + Le(item, 2) + Le(value, 2) + Le(count, 2) + Le(0, 4));
    Log("   took " + std::to_string(count) + " of item " + std::to_string(item));
    return;
  }
  if (code == 0x71 && m.size() >= 6) {
    Send(kDevBankFee, m.substr(1, 5) + Le(kDevBankFeePerUnit, 4));
    Log("   the storage fee of item " + std::to_string(devbytes::Le16At(m, 1)));
  }
}

void TDevTrade::OnCollectionBagRequest(const std::string& m) {
  if (!InWorld() || m.size() < 3) return;
  const auto kind = static_cast<uint8_t>(m[2]);
  if (kind == 0x03) {
    // The first refill brings three entries, each later one a bun.
    if (FCollectionBagKeys == 100) {
      for (auto [item, count] : {std::pair<uint16_t, uint32_t>{10008, 5}, {10009, 2}, {10004, 3}})
        FCollectionBag.push_back({++FCollectionBagKeys, item, count});
    } else {
      FCollectionBag.push_back({++FCollectionBagKeys, 10004, 1});
    }
    std::string list = Byte(1) + Le(FCollectionBag.size(), 2);
    for (const TDevBagEntry& e : FCollectionBag) list += DevBagRecord(e.Key, e.Item, e.Count);
    Send(kDevNoticeCode, Byte(1) + Byte(1) + list);
    Log("   the collection bag holds " + std::to_string(FCollectionBag.size()));
    return;
  }
  if (kind == 0x02 && m.size() >= 7) {
    const uint32_t key = devbytes::U32At(m, 3);
    const auto gone = std::remove_if(FCollectionBag.begin(), FCollectionBag.end(),
                                     [&](const TDevBagEntry& e) { return e.Key == key; });
    // When no key matches, remove_if returns the end and the bag is unchanged, which serves as the
    // not-found test.
    if (gone == FCollectionBag.end()) return Log("   no bag entry " + std::to_string(key));
    FCollectionBag.erase(gone, FCollectionBag.end());
    Send(kDevNoticeCode, Byte(1) + Byte(3) + Le(key, 4) + Byte(0));
    Log("   bag entry " + std::to_string(key) + " taken");
  }
}
