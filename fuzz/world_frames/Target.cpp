// Every server code with any payload in the game stage with the world entered, the
// way the client meets them: through the receive queue, a tick, then a drawn frame,
// so that a fault a message leaves for the next frame (a position, a count, a picture
// it names) shows there. Nothing halts the client, escapes the tick or the frame, or
// drops the connection, and the queue ends empty.
//
// Input: messages: a code byte and the payload as a part; every few messages (the
// input says how many) a tick runs them and a frame is drawn.
#include <exception>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "engine/pictures/ScreenPics.h"
#include "net/Commute.h"
#include "platform/Application.h"
#include "platform/Surface.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  if (!wb_ScreenPic) CreateScreenPictures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  TDirectDrawSurface back(800, 600);
  {
    fuzz::TStageRun run;
    Twb_StageCtrl& ctrl = fuzz::EnterGameWorld(run);
    const int batch = 1 + static_cast<int>(in.Below(4));
    std::string why;
    for (int n = 0; n < 48 && !in.Empty(); ++n) {
      const uint8_t code = in.Byte();
      wb_Commute->FRecvCodes.push_back(code);
      wb_Commute->FRecvPayloads.push_back(in.Part());
      if ((n + 1) % batch == 0 || in.Empty()) {
        wb_NowTime += 40;
        FUZZ_CHECK_MSG(fuzz::TickStage(ctrl, &back, why), why + " (code " + std::to_string(code) + ")");
      }
    }
  }
  return 0;
}
