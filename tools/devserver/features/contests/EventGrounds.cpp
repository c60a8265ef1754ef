// The event grounds on the local server: the contest arena (map 2806) is at the
// demo's stage of its event on every arrival, and the quiz hall (map 1300) holds the
// quiz challenge: the own character takes part as it arrives, which the client keeps as
// the quiz event's flag until the quiz window is closed.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/Contests.h"
#include "fixtures/ActivityWriter.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "platform/CodePage.h"

namespace dev_grounds {

constexpr uint8_t kArenaCode = 169, kStageSub = 174;
constexpr uint8_t kQuizHallCode = 50, kQuizEventSub = 45;

}  // namespace dev_grounds

void TDevContests::OnEventGroundEntered(int map) {
  using namespace dev_grounds;
  if (map == fixtures::kDemoArenaMap) {
    Send(kArenaCode, devbytes::Byte(kStageSub) + devbytes::Byte(fixtures::DemoArenaStage));
    Log("   the contest arena is at stage " + std::to_string(fixtures::DemoArenaStage));
  } else if (map == fixtures::kDemoQuizHallMap) {
    Send(kQuizHallCode, fixtures::ActivityByteMessage(kQuizEventSub, 1));
    Send(kQuizHallCode, fixtures::QuizQuestionMessage(Utf8ToGbk("华山论剑在哪一座山？"),
                                                      {Utf8ToGbk("华山"), Utf8ToGbk("泰山"), Utf8ToGbk("嵩山"),
                                                       Utf8ToGbk("衡山")}));
    Log("   the quiz hall: the quiz event begins with its first question");
  }
}
