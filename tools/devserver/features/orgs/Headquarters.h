#pragma once
// The organisation headquarters on the local server (the scenario's [headquarters],
// Headquarters.cpp): a spot of the demo scene leads onto the ground, which gets its
// layout (or the one last agreed); the editor (93 04) with the stock, a layout sent (05)
// agreed and kept, the store (06), a cancel (07), the cabinets (09, 0A); the material
// stock (180/4) on the ground's spot and after each donation (93 02, 93 0E), whose
// pieces leave the bag; the medicine box's contents (98 97 asks, 184/151 answers) and
// what is stored in it (98 98: counts of two bytes, or one item with a one-byte count).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevFeature.h"

class TDevHeadquarters final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // The headquarters layout: the one kept from the editor, else the demo's.
  std::string HeadquartersLayout() const;
  bool OnHeadquartersWalkEnd(int x, int y);
  void OnHeadquartersRequest(const std::string& message);
  // True when the request was the medicine box's (98 97, 98 98).
  bool OnMedicineBoxRequest(const std::string& message);

 private:
  void SendHeadquartersStock();
  std::string FHeadquartersLayout;  // the kept triples (model, column, row)
  bool FHeadquartersLayoutKept = false;
  std::vector<std::pair<uint16_t, uint16_t>> FMedicineBox;
};
