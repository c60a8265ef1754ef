// The client's overlay passes choose the drawing by the object's kind: an object of
// another class that carries a kind (a stand-in) is left undrawn, in every pass.
#include <gtest/gtest.h>

#include <vector>

#include "MapRecorder.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "scene/MapDrawOps.h"

namespace {

TEST(MapOverlayKinds, AStandInOfAnyKindIsLeftUndrawnInEveryPass) {
  Twb_PlainPic screen;
  ASSERT_TRUE(screen.SetSize(800, 600));
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) screen.At(x, y) = 0x1234;
  Twb_PlainPic* saved = wb_ScreenPic;
  wb_ScreenPic = &screen;
  for (int k = 0; k <= static_cast<int>(TMapObjectKind::WishLight); ++k) {
    const auto kind = static_cast<TMapObjectKind>(k);
    TNamedObject standIn(kind, "stand-in");
    for (int o = 0; o <= static_cast<int>(TMapOverlay::HeadMark); ++o)
      MapDrawOps().DrawOverlay(static_cast<TMapOverlay>(o), kind, standIn, 0, 0);
  }
  wb_ScreenPic = saved;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(screen.At(x, y), 0x1234) << x << "," << y;
}

}  // namespace
