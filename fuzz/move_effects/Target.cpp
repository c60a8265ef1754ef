// The move-effect records of "dat\KKF.dat", loaded through the effect cache and
// played. Whatever the record holds, the reader either takes it whole or refuses it
// (the effect is then empty, and the load is logged); a record it takes reads back
// the same once written again; the playback never shows a page past 79, keeps its
// path step inside the path and starts again from page 0 once an effect finishes.
//
// Input: the record as a part, then steps of (effect delay, attacker x, y, target x,
// y as i16, a frame clock step) until the input ends.
#include <string>

#include "battle/KFManager.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/util/FrameClock.h"
#include "fixtures/KFEffectWriter.h"
#include "fixtures/MrgWriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const std::string record = in.Part();
  TKFEffectRec read;
  std::string why;
  const bool whole = ReadEffectRecord(record, read, why);
  if (whole) {
    TKFEffectRec again;
    const std::string rewritten = fixtures::BuildEffectRecord(read);
    FUZZ_CHECK(ReadEffectRecord(rewritten, again, why));
    FUZZ_CHECK(fixtures::BuildEffectRecord(again) == rewritten);
  }
  fuzz::TScratch::Get().Put("dat/KKF.dat", fixtures::BuildMrg({{"100100", record}}));
  TSC_KFManager kf;
  int32_t kind = 0;
  const int32_t index = kf.LoadMoveEffect(100100, kind, 0, 0);
  TSC_KFHandle* h = kf.Handle(index);
  FUZZ_CHECK(h != nullptr);
  FUZZ_CHECK(whole ? h->Pages.size() == size_t{read.LastPage} + 1 : h->Pages.empty());
  for (int step = 0; step < 200 && !in.Empty(); ++step) {
    kf.EffectDelay = static_cast<uint8_t>(in.Below(11));
    const auto c = [&in] { return static_cast<int32_t>(static_cast<int16_t>(in.U16())); };
    const int32_t x1 = c(), y1 = c(), x2 = c(), y2 = c();
    wb_NowTime += in.Below(100);
    const bool ended = kf.DrawMoveEffect(x1, y1, x2, y2, index);
    FUZZ_CHECK(h->Page >= 0 && h->Page <= 79);
    FUZZ_CHECK(h->PathIndex >= 0 && static_cast<size_t>(h->PathIndex) <= h->PathX.size() + 6);
    if (ended) FUZZ_CHECK(h->Page == 0 && h->Opening && h->Recompute);
  }
  return 0;
}
