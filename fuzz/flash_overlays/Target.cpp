// The light overlays: any bytes read as "dat\SingleFlashPic.dat", and any bytes as the
// picture strip its records name, then a script of starts and draws. Whatever they
// hold, a strip is only kept with a frame size of at least one pixel that its picture
// holds at least once, its frame count fits the picture, and every draw's frame lies
// inside the strip.
//
// Input: the table's bytes (a part), the strip entry's bytes (a part), then steps of
// four bytes: a key (signed byte), seconds (a byte), and two bytes of elapsed time.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "fixtures/MrgWriter.h"
#include "world/FlashPicManager.h"
#include "world/SingleFlashPicDraw.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 300000) return 0;
  fuzz::TInput in(data, size);
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  scratch.Put("dat/SingleFlashPic.dat", in.Part());
  const std::string strip = in.Part();
  scratch.Put("pic/Flash.mrg", fixtures::BuildMrg({{"ring", strip}, {"ring2", strip}}));
  TFlashPicManager manager;
  manager.LoadFromFile(scratch.Real() + "/dat/SingleFlashPic.dat");
  // The world the tables are lent to.
  TDispatch handlers;
  TGameModule modules{handlers};
  TGameSession session{modules};
  wb_GameSession = &session;
  SessionValue(&TWorldState::wb_FlashPicManager) = &manager;
  Twb_PlainPic screen;
  screen.SetSize(800, 600);
  wb_ScreenPic = &screen;
  wb_NowTime = 1000;
  TSingleFlashPicDraw places[3];
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    const auto key = static_cast<int8_t>(in.Byte());
    const uint8_t seconds = in.Byte();
    wb_NowTime += in.U16() % 2000;
    TSingleFlashPicDraw& place = places[step % 3];
    if (seconds == 255) {
      place.Clear();
      continue;
    }
    const bool started = place.Start(key, seconds % 8);
    if (started) {
      const TSingleFlashPicMem* s = manager.Strip(place.GetPicture());
      FUZZ_CHECK(s != nullptr);
      FUZZ_CHECK(s->FFrameW >= 1 && s->FFrameH >= 1 && s->FFrameCount >= 1);
      FUZZ_CHECK(s->FFrameW <= s->FPicture.Width);
      if (s->FStripKind == 1) FUZZ_CHECK(int64_t{s->FFrameW} * s->FFrameCount <= s->FPicture.Width);
      if (s->FStripKind == 2) FUZZ_CHECK(int64_t{s->FFrameH} * s->FFrameCount <= s->FPicture.Height);
    }
    for (TSingleFlashPicDraw& p : places) {
      p.Draw(400, 300, step * 7 % 800, step * 5 % 600);
      const TSingleFlashPicMem* s = manager.Strip(p.GetPicture());
      if (s) FUZZ_CHECK(p.FFrame >= 0 && p.FFrame < s->FFrameCount);
      FUZZ_CHECK(!p.RemainingText().empty());
    }
  }
  wb_ScreenPic = nullptr;
  SessionValue(&TWorldState::wb_FlashPicManager) = nullptr;
  wb_GameSession = nullptr;
  return 0;
}
