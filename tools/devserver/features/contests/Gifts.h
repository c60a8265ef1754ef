#pragma once
// The gift windows on the local server (Gifts.cpp): the demo character carries the
// collection cards and a prize coupon; the daily gift's claim (C1 04 02) and the card
// requests (0C 05 put-in, 0C 04 claim) are answered.
#include <string>

#include "devserver/DevFeature.h"

class TDevGifts final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void AddGiftItems(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // For an account with a login gift: the daily gift's value (keyed gift entry 5) and
  // the login values after the world, which offer the daily gift window.
  void SendLoginGift(const TScenarioAccount& a);
  void OnDailyGiftClaim(const std::string& message);
  // True when the message was a card request, not a probe's reply.
  bool OnCardRequest(const std::string& message);
};
