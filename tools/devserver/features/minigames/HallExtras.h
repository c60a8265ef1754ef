#pragma once
// The hall messages (98) that none of the hall's tables takes: the pairing window's
// two items (logged), the snowball fight (Snowballs.cpp: a throw, 98 A0, and its
// report, 98 A1, answered with 184/160 and 184/161) and the storage pouch
// (StoragePouch.cpp: 98 AF answered with its list, 184/177; 98 AD stores, 184/178;
// 98 AE takes out, 184/179; 5-byte entries).
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevHallExtras final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // True when the message was a hall message (98 of the game hall's name).
  bool OnHallExtras(const std::string& m);
  bool OnThrowRequest(const std::string& m);
  void OnHolderRequest(const std::string& m);

 private:
  uint16_t FThrowsLastId = 0;
  std::string FHolderStore;
};
