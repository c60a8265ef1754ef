// The quiz host's module of the local server: the activity token, the quiz challenge,
// the ten-question quiz, the pumpkin riddle and the lantern riddles.
#include "devserver/features/contests/Quiz.h"

void RegisterDevQuiz(TDevModules& m) {
  m.State<TDevQuiz>();
  m.TickBefore("ticks", &TDevQuiz::TickActivityToken);
  m.Event(&TDevQuiz::OnQuizEvent);
  m.Event(&TDevQuiz::OnQuizHostEvent);
  // A party's name shares the code with the token's reply.
  m.Request(0x26, &TDevQuiz::OnActivityTokenReply);
  m.Request(0x31, &TDevQuiz::OnQuizPointsRequest);
  m.Request(0x98, &TDevQuiz::OnPumpkinAnswer);
  m.Request(0x94, 0x0E, &TDevQuiz::OnStitchQuizResult);
  m.Request(0x94, 0x0F, &TDevQuiz::OnRiddleLanternClick);
  m.Request(0x94, 0x10, &TDevQuiz::OnRiddleAnswer);
}
