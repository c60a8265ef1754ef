#include "features/houses/HouseView.h"

namespace {
THouseView& Unbuilt() {
  static THouseView view;
  return view;
}
THouseView* g_View = nullptr;
}  // namespace

THouseView& HouseView() { return g_View ? *g_View : Unbuilt(); }
void SetHouseView(THouseView* View) { g_View = View; }
