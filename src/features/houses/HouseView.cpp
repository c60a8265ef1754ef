#include "features/houses/HouseView.h"

#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"

namespace {

// The furniture models come from the stored layout of the house on show.
class TLayoutHouseView : public THouseView {
 public:
  int32_t FurnitureModel(uint8_t Slot) override {
    if (!wb_HouseDraw) return THouseView::FurnitureModel(Slot);
    return wb_HouseDraw->Layouts().StoredModel(static_cast<int32_t>(Slot) - 1);
  }
};

THouseView& Standard() {
  static TLayoutHouseView view;
  return view;
}
THouseView* g_View = nullptr;

}  // namespace

THouseView& HouseView() { return g_View ? *g_View : Standard(); }
void SetHouseView(THouseView* View) { g_View = View; }
