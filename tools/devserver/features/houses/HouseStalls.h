#pragma once
// The own house's stalls, storage furniture, names lists and game table on the local
// server (HouseStalls.cpp): the buying and selling stalls (9E 0A, 10 .. 12, 14 .. 16),
// the cabinet and the bookcase (9D 05 .. 08, 0A, 0E), the names lists (9E 07) and a
// visitor's game table (9E 21, 24).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevHouseStalls final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // True when a request was one of theirs.
  bool OnHouseStallRequest(const std::string& message);
  bool OnStorageFurnitureRequest(const std::string& message);

 private:
  std::string PurchaseStallList() const;
  std::string SellingStallList() const;
  struct TDevOrder {
    uint8_t Slot = 0;
    uint16_t Item = 0, Count = 0;
    uint32_t Money = 0;
  };
  std::vector<TDevOrder> FStallOrders{{1, 10001, 5, 120}};
  struct TDevStallRow {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
    uint32_t Price = 0;
  };
  std::vector<TDevStallRow> FStallRows{{10001, 0, 0, 150}};
  // The cabinet's and the bookcase's records (item, value, tag) by piece: the cabinet
  // (piece 1) starts with a cloth and two herbs.
  std::map<uint8_t, std::string> FFurnitureContents;
  bool FFurnitureSeeded = false;
};
