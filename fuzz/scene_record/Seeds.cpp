/*
 * Builds scene records, each wrapped as a part because the target reads the record first and takes
 * the bytes behind it as the walk.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/SceneRecordWriter.h"

namespace {

std::string SceneWalk(uint32_t x, uint32_t y) {
  std::string w = fuzz::U32(x) + fuzz::U32(y);
  // Five bytes a turn; the products pass 255 (39 * 13 = 507) and the cast keeps their low byte,
  // which varies the steps.
  for (int i = 0; i < 40; ++i) w += std::string{static_cast<char>(i * 7), static_cast<char>(i * 13), static_cast<char>(i % 16), 1, 2};
  return w;
}

}  // namespace

FUZZ_SEEDS(scene_record) {
  fixtures::TSceneRecordSpec s;
  s.Background = "ground1";
  s.PixelWidth = 800;
  s.PixelHeight = 600;
  s.Rows = 30;
  s.Cols = 40;
  s.Blocked.assign(30 * 40, 0);
  // Cells are stored row by row, so row 10 starts at 400; with column 20 blocked below, the walls
  // form a cross.
  for (int c = 0; c < 40; ++c) s.Blocked[static_cast<size_t>(10 * 40 + c)] = 1;
  for (int r = 0; r < 30; ++r) s.Blocked[static_cast<size_t>(r * 40 + 20)] = 1;
  fixtures::TSceneElementSpec e;
  e.Key = "21002";
  e.FrameWidth = 40;
  e.FrameHeight = 60;
  e.X = 100;
  e.Y = 200;
  e.Row = 12;
  e.FrameCount = 3;
  e.AnimMode = 1;
  for (auto& layer : s.Layers) layer = {e, e};
  s.Layers[1][1].X = 500;
  s.Areas = {{10, 10, 200, 200, 3, std::string(36, '\1')}, {400, 300, 700, 500, 2, std::string(16, '\0')}};
  seeds.Add("scene", fuzz::Part(fixtures::BuildSceneRecord(s)) + SceneWalk(150, 250));
  fixtures::TSceneRecordSpec full = s;
  full.Rows = full.Cols = 350;
  full.Blocked.assign(350 * 350, 1);
  // One free cell, row 175 and column 175, remains in a grid of the largest size the target
  // allows.
  full.Blocked[350 * 175 + 175] = 0;
  seeds.Add("walled", fuzz::Part(fixtures::BuildSceneRecord(full)) + SceneWalk(3000, 3000));
  seeds.Add("empty", fuzz::Part(std::string()));
}
