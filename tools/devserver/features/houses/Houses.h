#pragma once
// The houses on the local server. The village of the scenario's [estate]: entering it
// brings its plot list (188/16), a land-tax notice (187/14) and the estate probes
// (188/97, 187/20), whose answers are checked, and the house services (the bed's fee
// question, a heart pill, the wish lanterns, the bank's goods and a sale from the own
// stall; the accepted fee, 9E 23, a night's rest, 188/42); its doors lead in and out.
// The house of the village's first plot: its door leads in and back out; entering it
// brings its pieces (187/3) and its store (187/4); asking (9D 01) or walking to the
// scenario's spot starts furnishing (187/1); a layout sent (9D 02) is kept and agreed
// (187/2). The own house of an account with "houses = yes": its plot in the village's
// list, a neighbour's rent offer once its house is entered, and the answers (188) to
// the housing requests (9E 03 .. 9E 20). The land plots of the second village: a
// spot of the first village leads in and one back; entering brings its plot list
// (188/16: a sold plot, a house with a signboard), a plot bought (9E 01) becomes the
// player's (188/34), the own plots asked for (9E 18) are listed (188/31); the door of
// the house leads back out below its plot.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevFeature.h"

class TDevHouses final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // The house owner's items: two cabinets and a bed to furnish with, the house-tax
  // item and a book for the bookcase.
  void AddHouseItems(const TScenarioAccount& a, TEnterWorldSpec& spec);
  void SendEstate(int map);
  void SendHouseFurniture(int map);
  void SendPlotVillage(int map);
  bool OnPlotVillageWalkEnd(int x, int y);
  // The village's doors and the house's; true when the walk ended at one.
  bool OnEstateWalkEnd(int x, int y);
  void OnEstateProbeReply(const std::string& m);
  void OnHouseServiceRequest(const std::string& m);
  bool OnHousingRequest(const std::string& m);
  void OnFurnishRequest(const std::string& m);
  bool OnPlotRequest(const std::string& m);
  // The account owns the village's first house.
  bool OwnsVillageHouse();
  // The estate probes' answers: those that came as they must, and the others.
  int EstateProbesAnswered() const { return FEstateProbesAnswered; }
  int EstateProbesWrong() const { return FEstateProbesWrong; }

 private:
  bool OnHouseWalkEnd(int x, int y);
  void SendHouseServices();
  void SendHousingOffer();
  bool OnFurnishWalkEnd(int x, int y);
  void StartFurnishing();

  int FEstateProbesAnswered = 0, FEstateProbesWrong = 0;
  bool FHousingOfferSent = false;
  uint8_t FHousingLoanLeft = 6;
  std::string FHouseLayout;  // the kept triples (model, column, row)
  bool FHouseLayoutKept = false;
  std::vector<std::pair<uint16_t, uint8_t>> FBoughtPlots;  // map, plot
};
