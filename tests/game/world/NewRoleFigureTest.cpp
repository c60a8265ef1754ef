// The character creation window paints its chosen figure through the composer.
#include <gtest/gtest.h>

#include "world/FigureWorld.h"
#include "engine/util/BackBuffer.h"
#include "fixtures/DemoFigures.h"
#include "platform/Surface.h"
#include "shell/login/NewRoleForm.h"

class NewRoleFigure : public TFigureWorld {};

TEST_F(NewRoleFigure, PaintsTheFigureAtItsScreenPoint) {
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoFigures(tmp.Real(), why)) << why;
  Make(true, false);
  TDirectDrawSurface back(800, 600);
  SetGameBackBuffer(&back);
  wb_MainRole = role.get();
  Twb_NewRoleForm form;
  form.FChoosingMap = 0;  // past the start map: the creation page
  const auto painted = [&](TRect r) {
    int n = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) n += back.Pixel(x, y) != 0 ? (r.Contains(x, y) ? 1 : 1000) : 0;
    return n;
  };
  for (const uint8_t figure : {1, 2, 3, 4, 6, 7, 8, 128, 129, 130, 132, 133, 134}) {
    back.Fill(0);
    form.FFigure = figure;
    form.FAnimFrame = 6;
    form.Paint();
    // The demo figures, 32 pixels wide and 60 high, stand on the point (a few lower).
    const int n = painted(TRect{564, 240, 596, 321});
    EXPECT_GT(n, 300) << int{figure};
    EXPECT_LT(n, 1000) << int{figure};
  }
  wb_MainRole = nullptr;
  SetGameBackBuffer(nullptr);
}
