#pragma once
// The trade data of the game stage: the two mail lists, made when the stage begins and
// owned by it until the game is left. The shop and the controllers of a money-house
// visit, a secure trade and an auction live in the session's trade state.
#include <memory>

class TFep_Mail;

struct TTradeObjects {
  // Makes them in the order below, lending each to its global (wb_MailList, wb_MailRead).
  TTradeObjects();
  // Frees them in the reverse order and clears their globals.
  ~TTradeObjects();
  TTradeObjects(const TTradeObjects&) = delete;
  TTradeObjects& operator=(const TTradeObjects&) = delete;

  std::unique_ptr<TFep_Mail> MailList, MailRead;
};
