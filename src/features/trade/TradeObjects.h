#pragma once
// The trade data of the game stage: the shop and the two mail lists, made when the
// stage begins and owned by it until the game is left. The controllers of a
// money-house visit, a secure trade and an auction live for one visit, trade or
// auction each; whichever is still under way goes with these.
#include <memory>

class TFep_Mail;
class TFep_Store;

struct TTradeObjects {
  // Makes them in the order below, lending each to its global (wb_Store, wb_MailList,
  // wb_MailRead).
  TTradeObjects();
  // Frees them in the reverse order and clears their globals.
  ~TTradeObjects();
  TTradeObjects(const TTradeObjects&) = delete;
  TTradeObjects& operator=(const TTradeObjects&) = delete;

  std::unique_ptr<TFep_Store> Store;
  std::unique_ptr<TFep_Mail> MailList, MailRead;
};
