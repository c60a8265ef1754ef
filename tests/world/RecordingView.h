#pragma once
// A map view for the world's tests: it keeps the objects entered into its draw list and
// places nothing.
#include <vector>

#include "world/MapView.h"

class TRecordingView final : public TMapView {
 public:
  void AddDrawOrder(TMapObject* Object, int32_t, int32_t, int32_t) override { Entered.push_back(Object); }
  void CentreView(int32_t, int32_t) override {}
  void ForgetObject(const TObject*) override {}
  void BuildPlacementGridAroundOwn() override {}
  bool PlaceNear(int32_t&, int32_t&, int32_t) override { return false; }
  bool PlaceFollowerNear(int32_t&, int32_t&, int32_t) override { return false; }
  void ReserveCellNear(int32_t&, int32_t&, int32_t) override {}
  bool KeepNearInLayout(int32_t&, int32_t&, int32_t, int32_t) const override { return false; }
  void SnapToStandingPoint(int32_t&, int32_t&) const override {}
  std::vector<TMapObject*> Entered;
};
