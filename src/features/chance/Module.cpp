// The festival zodiac guess (its pick window and draw band) and the three-number
// ticket: their windows and the winner's mark of the zodiac draw.
#include "features/chance/ChanceState.h"
#include "features/chance/SC_LotteryHandle.h"
#include "features/chance/Tol_BallForm.h"
#include "features/chance/Tol_SelBallForm.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

void RegisterChanceWindows(TGameModule& m) {
  m.State<TChanceState>();
  m.Window(&TChanceState::wb_TolSelBallForm);
  m.Window(&TChanceState::wb_TolBallForm);
  m.Window(&TChanceState::wb_LotteryHandle);
  m.On<TZodiacPickAsked>([](TZodiacPickAsked&) { OpenZodiacPick(); });
  m.On<TLotteryTicketAsked>([](TLotteryTicketAsked&) { OpenLotteryTicket(); });
  m.On<TPieceWeatherPaint>([](TPieceWeatherPaint&) {
    if (TB_WeatherManager* pieces = PieceWeather()) pieces->Draw();
  });
}
