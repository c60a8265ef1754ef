#include "engine/pictures/LightMasks.h"

#include <memory>

#include "engine/MrgFile.h"

Twb_PlainPic* wb_LightMasks[5][2] = {};

namespace {
std::unique_ptr<Twb_PlainPic> gMasks[8];
}

void LoadLightMasks() {
  Twb_MrgFile archive("pic\\mask.mrg");
  for (int i = 0; i < 8; ++i) {
    gMasks[i] = std::make_unique<Twb_PlainPic>();
    gMasks[i]->LoadFromMrg(archive, i);
    wb_LightMasks[1 + i / 2][i % 2] = gMasks[i].get();
  }
}

void FreeLightMasks() {
  for (int i = 0; i < 8; ++i) {
    wb_LightMasks[1 + i / 2][i % 2] = nullptr;
    gMasks[i].reset();
  }
}
