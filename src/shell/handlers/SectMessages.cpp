// The founding of a player's sect as the stage leads it (code 191): a founder's
// question for support and the vote's result, which hand over to the stage's founding
// dialogue. The other sect messages are the sects module's (features/sects/). Every
// character id is refused from 2^31 on; the rest of such a message is dropped.
#include <string>

#include "features/sects/SectFounding.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Ozm_OKCancelForm.h"

namespace {

using handlers::KnownName;
using handlers::KnownPlayer;
using note_form::Notice;

// The founding vote passes from this many agreeing votes on.
constexpr uint16_t kFoundingVotes = 10;
constexpr int32_t kFoundingQuestionSeconds = 60;

std::string UnsignedText(uint64_t Value) { return std::to_string(Value); }

// 191/38: a founder asks for support.
void OnSectFoundingQuestion(TStageContext&, TPayloadReader& r) {
  const int32_t founder = r.NonNegative32("the founder");
  if (!KnownPlayer(founder)) return;
  if (TOzm_OKCancelForm* box = wb_OzmOKCancelForm) {
    box->ConfirmWithCountdown(founder, KnownName(founder) + "要求你要不要支持创派", kFoundingQuestionSeconds,
                              [](bool ok, int32_t tag) { AnswerSectFoundingSupport(ok, tag); });
    box->FSectQuestion = 1;
  }
}

// 191/39: the founding vote's result.
void OnSectFoundingVotes(TStageContext&, TPayloadReader& r) {
  const uint16_t votes = r.U16("the votes");
  if (votes < kFoundingVotes) {
    Notice("同意你的票数不足，无法创派");
    return;
  }
  Notice("同意你的票数有" + UnsignedText(votes) + "票，恭喜你可以创派了");
  AskSectName();
}

}  // namespace

void RegisterSectHandlers(TDispatch& d) {
  d.AddSub(191, 38, "OnSectMessage", OnSectFoundingQuestion);
  d.AddSub(191, 39, "OnSectMessage", OnSectFoundingVotes);
}
