// The players' tips file "dat\tip.dat": the records the command panel holds are the
// whole records the file carries (at most the count it announces), each text within
// its field; the list's options and the reading of any option never read past them.
//
// Input: the file as a part, then option numbers (one byte each).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "features/mall/Tol_NormalForm.h"
#include "hud/CommandForm.h"
#include "hud/TipFile.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"

void RegisterMall(TGameModule& m);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  fuzz::TInput in(data, size);
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  const std::string file = in.Part();
  scratch.Put("dat/tip.dat", file);
  wb_ProgramFolder = scratch.Client() + "\\";

  const std::vector<TTipRecord> parsed = tipfile::Parse(file);
  const size_t announced =
      file.size() < 4 ? 0 : static_cast<uint8_t>(file[2]) | static_cast<size_t>(static_cast<uint8_t>(file[3])) << 8;
  const size_t whole = file.size() < 4 ? 0 : (file.size() - 4) / tipfile::kRecordSize;
  FUZZ_CHECK(parsed.size() == std::min(announced, whole));
  for (const TTipRecord& tip : parsed) {
    FUZZ_CHECK(tip.Number.size() <= tipfile::kNumberLimit);
    FUZZ_CHECK(tip.Title.size() <= tipfile::kTitleLimit);
    FUZZ_CHECK(tip.Text.size() <= tipfile::kTextLimit);
  }

  // The reading window is the mall module's answer to the panel's tip event.
  TDispatch handlers;
  TGameModule modules{handlers};
  RegisterMall(modules);
  auto session = std::make_unique<TGameSession>(modules);
  TGameSession* const saved = wb_GameSession;
  wb_GameSession = session.get();
  Twb_CommandForm panel;
  FUZZ_CHECK(panel.LoadTips() == static_cast<int32_t>(parsed.size()));
  for (int round = 0; round < 4 && !in.Empty(); ++round) {
    const std::string part = in.Part();
    const int32_t option = part.empty() ? 0 : static_cast<int8_t>(part[0]);
    panel.ShowTip(option);
    const bool shown = option >= 1 && option <= static_cast<int32_t>(parsed.size()) &&
                       !parsed[static_cast<size_t>(option - 1)].Text.empty();
    if (shown) {
      FUZZ_CHECK(SessionSlot(&TMallState::wb_TolNormalForm) != nullptr);
      if (SessionSlot(&TMallState::wb_TolNormalForm)) FUZZ_CHECK(SessionSlot(&TMallState::wb_TolNormalForm)->FText == parsed[static_cast<size_t>(option - 1)].Text);
    }
  }
  if (SessionSlot(&TMallState::wb_TolNormalForm)) SessionSlot(&TMallState::wb_TolNormalForm)->Close();
  wb_GameSession = saved;
  return 0;
}
