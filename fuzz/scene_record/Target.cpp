// The element scene from any scene record: loaded as the game loads a map's scene,
// then asked what a walk and a fight ask of it (walk tests along a path, a free spot
// for each step, the nearest battle area) and drawn at a few view origins. Whatever
// the record holds, the grid stays within 350 x 350 cells, the layers within 200
// elements and the battle areas within ten of at most 251 cells a side; a free spot
// found is a free cell; nothing reads or writes outside the tables (the sanitizers
// watch).
//
// Input: the record as a part, then the walk: a start point and up to 64 steps.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/MrgWriter.h"
#include "scene/ElmHandle.h"
#include "scene/SC_SceneHandle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  CreateScreenPictures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  fuzz::TScratch::Get().Put("dat/WSG.dat", fixtures::BuildMrg({{"1234", in.Part()}}));
  OpenScenePicArchive();
  {
    TSC_SceneHandle scene;
    const bool loaded = scene.LoadScene("1234");
    FUZZ_CHECK(scene.FRows <= TSC_SceneHandle::kGridSize && scene.FCols <= TSC_SceneHandle::kGridSize);
    for (int layer = 2; layer <= 5; ++layer) FUZZ_CHECK(scene.LayerCount(layer) <= TSC_SceneHandle::kLayerSize);
    FUZZ_CHECK(scene.FAreaCount >= 0 && scene.FAreaCount <= TSC_SceneHandle::kAreaCount);
    for (const TSC_BattleArea& a : scene.FAreas) FUZZ_CHECK(a.N >= 0 && a.N <= TSC_BattleArea::kSide);

    int32_t x = in.Between(-100, 7100), y = in.Between(-100, 7100);
    for (int step = 0; step < 64 && !in.Empty(); ++step) {
      x += in.Between(-40, 40);
      y += in.Between(-40, 40);
      scene.IsBlocked(y / TSC_SceneHandle::kCell, x / TSC_SceneHandle::kCell);
      int32_t fx = x, fy = y;
      if (scene.FindFreeSpot(fx, fy)) FUZZ_CHECK_MSG(!scene.IsBlocked(fy / TSC_SceneHandle::kCell, fx / TSC_SceneHandle::kCell), "a free spot on a blocked cell");
      const int32_t area = scene.NearestBattleArea(x, y);
      FUZZ_CHECK(area >= 0 && area < TSC_SceneHandle::kAreaCount);
      if (loaded && in.Below(16) == 0) {
        int32_t count = 0;
        TPTarray list;
        scene.GatherVisibleElements(x - 400, y - 300, count, list);
        for (int32_t i = 0; i < count && i < static_cast<int32_t>(list.size()); ++i)
          scene.DrawSceneElement(x - 400, y - 300, list[static_cast<size_t>(i)].Index, in.Byte(), in.Byte());
        scene.DrawOverlayLayers(x - 400, y - 300);
      }
    }
  }
  CloseScenePicArchive();
  return 0;
}
