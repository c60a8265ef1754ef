// The tile world map from any map entry, sea mask and component table: the map is
// loaded as the game loads it, then walked as a player's walk asks of it (walk and sea
// tests along a path, the fight ground of each step, the rescue point) and drawn at a
// few view origins. Whatever the files hold, the map stays within 640 x 480 tiles and
// 3,600 entries a list, and nothing reads or writes outside its tables (the sanitizers
// watch).
//
// Input: a flags byte (bit 0: the map entry is taken as is, else the target packs the
// next part as the unpacked map), the map part, the sea mask part, the component
// index and record parts, then the walk: a start point and up to 64 steps.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/LzssEncoder.h"
#include "fixtures/MrgWriter.h"
#include "scene/Fep_Draw.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  CreateScreenPictures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 400000) return 0;
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const fuzz::TScratch& s = fuzz::TScratch::Get();
  const uint8_t flags = in.Byte();
  const std::string map = in.Part();
  const std::string entry = (flags & 1) ? map : fixtures::LzssEncode(map);
  s.Put("pic/MapMrg15.mrg", fixtures::BuildMrg({{"1000", entry}}));
  s.Put("dat/SeaBK.mrg", fixtures::BuildMrg({{"1000", in.Part()}}));
  s.Put("pic/Comt2.Pos", in.Part());
  s.Put("pic/S02.pak", in.Part());

  TFep_Draw draw;
  draw.LoadMap("1000");
  FUZZ_CHECK(draw.FWidth >= 0 && draw.FWidth <= TFep_Draw::kMaxCols);
  FUZZ_CHECK(draw.FHeight >= 0 && draw.FHeight <= TFep_Draw::kMaxRows);
  for (int32_t n : draw.FObjectCount) FUZZ_CHECK(n >= 0 && n <= TFep_Draw::kListSize);

  int32_t x = in.Between(-200, 31000), y = in.Between(-200, 23200);
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    x += in.Between(-64, 64);
    y += in.Between(-64, 64);
    draw.IsBlocked(x / 16, y / 16);
    draw.IsSea(x, y);
    draw.ComputeFightGround(static_cast<uint16_t>(x), static_cast<uint16_t>(y), in.Byte());
    int32_t rx = x, ry = y;
    draw.RescuePoint(1000 * static_cast<int32_t>(in.Below(7)), rx, ry);
    if (in.Below(16) == 0) {
      TFep_ComArray standing;
      const int32_t vx = x - 400, vy = y - 300;
      draw.DrawMap(vx, vy, standing);
      for (size_t i = 0; i < standing.size() && i < 64; ++i)
        draw.DrawStandingObject(vx, vy, standing[i], static_cast<int32_t>(i));
      draw.DrawOverObjects();
      draw.DrawTopObjects();
    }
  }
  return 0;
}
