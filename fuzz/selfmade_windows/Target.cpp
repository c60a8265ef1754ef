// The self-made art messages (182) with any payload, in the game stage with the world
// entered: the creation window's openings (18, 7), the partner's art (8), the preview
// (9), the ends of a creation (10, 11), the re-edit (12) and the refusals (14), the
// windows drawn and the scene painted after each. Whatever they say, the creation
// window has a mode of 1..4 with its ids and levels side by side, the preview's frame
// ends grow by 6 or 12, the panel never lives without its board, and nothing escapes
// a handler.
//
// Input: messages: a byte choosing the sub-code, then the payload as a part.
#include <iterator>
#include <string>
#include <utility>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/martial/BuildLight.h"
#include "features/martial/EditLight.h"
#include "features/martial/LightForm.h"
#include "features/martial/MainWugon.h"
#include "features/martial/MartialState.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"

namespace {

constexpr uint8_t kSubCodes[] = {18, 7, 8, 9, 10, 11, 12, 14};

bool WindowsHold(std::string& why) {
  if (const TOzm_MainWugon* w = SessionSlot(&TMartialState::wb_MainWugon)) {
    if (w->FMode < 1 || w->FMode > 4) why = "a creation window of no mode";
    if (w->FArtIds.size() != w->FArtLevels.size()) why = "the art ids and levels disagree";
  }
  if (const TQOR_EditLight* e = EditLight()) {
    int32_t before = 0;
    for (int32_t end : e->FPlay.Ends) {
      if (end - before != 6 && end - before != 12) why = "a light picture of neither 6 nor 12 frames";
      before = end;
    }
  }
  if (SessionSlot(&TMartialState::wb_LightForm) && !BuildLight()) why = "the light panel without its board";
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
      in, 20,
      [](fuzz::TInput& i) {
        const uint8_t sub = kSubCodes[i.Byte() % std::size(kSubCodes)];
        return std::pair<uint8_t, std::string>{182, std::string(1, static_cast<char>(sub)) + i.Part()};
      },
      [] {
        if (wb_MenuHandler) wb_MenuHandler->DrawAll();
        if (wb_SceneCtrl) wb_SceneCtrl->Paint();
      },
      WindowsHold);
  return 0;
}
