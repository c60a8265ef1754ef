// The own house's stalls, storage furniture, names lists and game table: the buying
// stall (9E 0A 01 or its furniture, 9E 10) lists the orders kept here, a new order
// (9E 11) is placed and paid for and a withdrawn one (9E 12) paid back; the selling
// stall (9E 0A 02 or 9E 14) lists its goods, a priced bag item (9E 15) joins them and a
// row taken back (9E 16) leaves. The cabinet and the bookcase (9D 05) are granted,
// their contents sent (9D 06), stores (9D 07) and take-outs (9D 08) kept and answered;
// the names lists of the house (9E 07) and of a piece (9D 0A) name two friends; a
// visitor's game table (9E 21) asks the fee and, paid (9E 24), opens the chooser.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/HouseStalls.h"
#include "fixtures/HouseServiceWriter.h"
#include "platform/CodePage.h"

namespace {

using devbytes::Byte;
using devbytes::Le16At;
using devbytes::U32At;

constexpr uint32_t kStallsGameFee = 200;

// A names list: a length byte and the name each.
std::string StallsNames() {
  std::string out;
  for (const char* name : {"店小二", "阿福"}) {
    const std::string gbk = Utf8ToGbk(name);
    out += Byte(static_cast<int>(gbk.size())) + gbk;
  }
  return out;
}

}  // namespace

std::string TDevHouseStalls::PurchaseStallList() const {
  std::vector<fixtures::TPurchaseOrder> orders;
  for (const TDevOrder& o : FStallOrders) orders.push_back({o.Slot, o.Item, o.Count, o.Money});
  return fixtures::WritePurchaseStall(orders);
}

std::string TDevHouseStalls::SellingStallList() const {
  std::string out(1, 24);
  for (const TDevStallRow& r : FStallRows) out += WordToBytes(r.Item) + WordToBytes(r.Value) + Byte(r.Tag) + IntToBytes(r.Price);
  return out;
}

bool TDevHouseStalls::OnHouseStallRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::string rest = m.substr(2);
  const bool buying = sub == 0x10 || (sub == 0x0A && !rest.empty() && rest[0] == 1);
  const bool selling = sub == 0x14 || (sub == 0x0A && !rest.empty() && rest[0] == 2);
  if (buying) {
    Send(188, PurchaseStallList());
    Log("   the house's buying stall opened");
    return true;
  }
  if (selling) {
    Send(188, SellingStallList());
    Log("   the house's selling stall opened");
    return true;
  }
  switch (sub) {
    case 0x11: {
      if (rest.size() < 9) return true;
      const TDevOrder o{static_cast<uint8_t>(rest[0]), Le16At(rest, 1), Le16At(rest, 3), U32At(rest, 5)};
      const bool paid = o.Money <= RoleMoney();
      if (paid) {
        RoleMoney() -= o.Money;
        FStallOrders.push_back(o);
      }
      Send(188, Byte(18) + Byte(paid ? 1 : 2) + Byte(o.Slot) + WordToBytes(o.Item) + WordToBytes(o.Count) +
                    IntToBytes(RoleMoney()));
      Log("   a purchase order " + std::to_string(o.Slot) + " for " + std::to_string(o.Count) + " of item " +
          std::to_string(o.Item) + (paid ? " placed" : " refused"));
      return true;
    }
    case 0x12: {
      if (rest.empty()) return true;
      const auto slot = static_cast<uint8_t>(rest[0]);
      for (auto it = FStallOrders.begin(); it != FStallOrders.end(); ++it) {
        if (it->Slot != slot) continue;
        RoleMoney() += it->Money;
        FStallOrders.erase(it);
        break;
      }
      Send(188, Byte(19) + Byte(slot) + IntToBytes(RoleMoney()));
      Log("   purchase order " + std::to_string(slot) + " withdrawn");
      return true;
    }
    case 0x15: {
      if (rest.size() < 10) return true;
      const TDevStallRow r{Le16At(rest, 1), Le16At(rest, 3), static_cast<uint8_t>(rest[5]), U32At(rest, 6)};
      FStallRows.push_back(r);
      Send(188, Byte(26) + Byte(1) + Byte(0) + WordToBytes(r.Item) + WordToBytes(r.Value) + Byte(r.Tag) +
                    IntToBytes(r.Price));
      Log("   item " + std::to_string(r.Item) + " put on the selling stall for " + std::to_string(r.Price));
      return true;
    }
    case 0x16: {
      if (rest.empty()) return true;
      const size_t row = static_cast<uint8_t>(rest[0]);
      if (row < 1 || row > FStallRows.size()) return true;
      const TDevStallRow r = FStallRows[row - 1];
      FStallRows.erase(FStallRows.begin() + static_cast<std::ptrdiff_t>(row - 1));
      Send(188, Byte(27) + WordToBytes(r.Item) + WordToBytes(r.Value) + Byte(r.Tag) + Byte(0));
      Log("   row " + std::to_string(row) + " taken back from the selling stall");
      return true;
    }
    case 0x1C:
    case 0x1D: Log(sub == 0x1C ? "   the selling stall closed" : "   the buying stall closed"); return true;
    case 0x21:
      Send(188, Byte(38) + IntToBytes(kStallsGameFee));
      Log("   the game table's fee asked");
      return true;
    case 0x24: {
      const bool paid = RoleMoney() >= kStallsGameFee;
      if (paid) RoleMoney() -= kStallsGameFee;
      Send(188, Byte(43) + Byte(paid ? 1 : 2) + IntToBytes(RoleMoney()));
      Log(paid ? "   the game table opened" : "   no money for the game table");
      return true;
    }
    case 0x07:
      Send(188, Byte(7) + WordToBytes(static_cast<uint16_t>(MapNow())) + Byte(1) + StallsNames());
      Log("   the house's grants listed");
      return true;
    default: return false;
  }
}

bool TDevHouseStalls::OnStorageFurnitureRequest(const std::string& m) {
  if (m.size() < 3) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const auto piece = static_cast<uint8_t>(m[2]);
  if (!FFurnitureSeeded) {
    FFurnitureSeeded = true;
    FFurnitureContents[1] = WordToBytes(10001) + ByteString({0, 0, 1}) + WordToBytes(10002) + ByteString({0, 0, 2}) +
                            WordToBytes(10002) + ByteString({0, 0, 2});
  }
  std::string& kept = FFurnitureContents[piece];
  switch (sub) {
    case 0x05:
      Send(187, ByteString({5, piece, 1}));
      Log("   furniture piece " + std::to_string(piece) + " in use");
      return true;
    case 0x06:
      Send(187, ByteString({6, piece}) + kept);
      Log("   furniture piece " + std::to_string(piece) + " holds " + std::to_string(kept.size() / 5) + " items");
      return true;
    case 0x07:
      if (m.size() < 8) return true;
      if (kept.size() / 5 < 40) kept += m.substr(3, 5);
      Send(187, ByteString({7, piece}) + m.substr(3, 4));
      Log("   item " + std::to_string(Le16At(m, 3)) + " stored in piece " + std::to_string(piece));
      return true;
    case 0x08:
      if (m.size() < 8) return true;
      for (size_t at = 0; at + 5 <= kept.size(); at += 5) {
        if (kept.compare(at, 5, m, 3, 5) != 0) continue;
        kept.erase(at, 5);
        break;
      }
      Send(187, ByteString({8, piece}) + m.substr(3, 5));
      Log("   item " + std::to_string(Le16At(m, 3)) + " taken out of piece " + std::to_string(piece));
      return true;
    case 0x0A:
      Send(187, ByteString({9, piece, 0}) + StallsNames());
      Log("   the grants of piece " + std::to_string(piece) + " listed");
      return true;
    case 0x0E: Log("   furniture piece " + std::to_string(piece) + " closed"); return true;
    default: return false;
  }
}
