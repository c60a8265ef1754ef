// The wish lanterns' messages (188 sub-codes 74 to 77) with any payload, in the game
// stage with the world entered, each followed by the lanterns' draw-list pass, their
// drawing and their names as on their own map: the set keeps its thirty-six lanterns
// at their numbers and nothing escapes a handler.
//
// Input: messages: a byte choosing the sub-code of 188, then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "world/SceneState.h"
#include "world/WishLights.h"

namespace {

constexpr uint8_t kSubs[] = {74, 75, 76, 77};

bool LanternsHold(std::string& why) {
  const Twix_WhishLightHandler* h = WishLanterns();
  if (!h) return true;
  for (int n = 1; n <= Twix_WhishLightHandler::kLanterns; ++n)
    if (h->Lantern(n).FNumber != n) why = "a lantern lost its number";
  return why.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  fuzz::RunWorldMessages(
      in, 260,
      [](fuzz::TInput& i) {
        const std::string sub(1, static_cast<char>(kSubs[i.Byte() % sizeof kSubs]));
        return std::pair<uint8_t, std::string>{188, sub + i.Part()};
      },
      [] {
        Twix_WhishLightHandler* h = WishLanterns();
        TSceneState* scene = wb_SceneState;
        if (!h || !scene) return;
        const uint16_t map = scene->FMapNo;
        scene->FMapNo = Twix_WishLight::kMap;
        h->CollectVisible(0, 400);
        for (const auto& l : h->FLanterns) l->Draw(0, 400);
        h->DrawNames(0, 400);
        scene->FMapNo = map;
      },
      LanternsHold);
  return 0;
}
