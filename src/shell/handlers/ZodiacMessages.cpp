// The contest message's festival zodiac guess (169/212): kind 1 confirms the player's
// pick (sign 0: none was taken), kind 2 is the draw of a sign, which the band plays,
// kind 3 marks the player a winner of the coming draw.
#include <string>

#include "engine/util/GameNotice.h"
#include "features/chance/ChanceRules.h"
#include "features/chance/ChanceState.h"
#include "features/chance/Tol_BallForm.h"
#include "hud/NoteForm2.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/session/GameSession.h"

namespace {

constexpr uint8_t kZodiacSubCode = 212;
// The second log's line kind of the draw's banner.
constexpr int32_t kBannerLine = 24;

uint8_t ZodiacSign(TPayloadReader& r, bool NoneAllowed) {
  const uint8_t sign = r.U8("the sign");
  if ((sign == 0 && !NoneAllowed) || sign > chance::kZodiacSigns) r.Fail("the sign", "not a zodiac sign");
  return sign;
}

void OnZodiacGuess(TStageContext&, TPayloadReader& r) {
  switch (r.U8("the kind")) {
    case 1: {
      const uint8_t sign = ZodiacSign(r, true);
      AddNotice(sign == 0 ? std::string("签注失败或没有签注") : "签注:" + chance::ZodiacPhrase(sign), 0);
      break;
    }
    case 2: {
      const uint8_t sign = ZodiacSign(r, false);
      if (wb_NoteForm2) wb_NoteForm2->AddChatLine("元宵生肖猜猜乐开奖了！", kBannerLine);
      StartZodiacDraw(sign);
      break;
    }
    case 3:
      if (TChanceState* s = SessionState<TChanceState>()) s->ZodiacWinner = true;
      break;
    default: break;
  }
}

}  // namespace

void RegisterZodiacHandlers(TDispatch& d) { d.AddSub(169, kZodiacSubCode, "HandleContestMessage", OnZodiacGuess); }
