// The activity messages (50 from sub-code 12) with any payload in the game stage with
// the world entered: nothing escapes a handler, and the quiz window's texts stay within
// their limits.
//
// Input: messages, each a part: the sub-code byte, then the body.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/mall/activity/ActivityState.h"
#include "items/Ozm_Form.h"
#include "platform/Clock.h"

namespace {

bool ActivityHolds(std::string& why) {
  const TActivityState* s = ActivityState();
  if (!s) return true;
  if (s->FQuiz.Question.size() > activity::kQuestionBytes) why = "a question past its limit";
  for (const std::string& a : s->FQuiz.Answers)
    if (a.size() > activity::kAnswerBytes) why = "an answer past its limit";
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
  TManualClock clock;
  SetClock(&clock);
  fuzz::RunWorldMessages(
      in, 20, [&](fuzz::TInput& i) { return std::pair<uint8_t, std::string>{50, i.Part()}; },
      [&] {
        if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
      },
      ActivityHolds);
  SetClock(nullptr);
  return 0;
}
