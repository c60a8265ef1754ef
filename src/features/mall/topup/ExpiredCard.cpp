/*
 * Decides from the typed card number and password how an expired account's top-up goes on.
 * RouteExpiredCard sends nothing itself: it returns a step that names the action and carries the
 * texts for it.
 */
#include "features/mall/topup/ExpiredCard.h"

#include "engine/util/StrUtils.h"
#include "platform/SysUtils.h"

namespace {

constexpr size_t kField = 10;

// The code's number: a negative one keeps its sign before eight digits.
std::string EightDigits(int n) {
  // 42 becomes "00000042" and -5 becomes "-00000005". Widening before the negation keeps the
  // smallest int from overflowing.
  return n < 0 ? "-" + Format("%08lld", -static_cast<long long>(n)) : Format("%08d", n);
}

}  // namespace

std::string CardField(std::string_view text) {
  std::string s(text.substr(0, kField));
  s.resize(kField, ' ');
  return s;
}

const char* GiftChoiceItem(int list, int option) {
  static const char* const kLists[2][2] = {{"无敌落跑鞋", "避晕药"}, {"迷宫记录仪", "无敌落跑鞋"}};
  if (list < 1 || list > 2 || option < 1 || option > 2) return "";
  return kLists[list - 1][option - 1];
}

TExpiredCardStep RouteExpiredCard(std::string_view card, std::string_view password) {
  TExpiredCardStep step;
  // Tested before CardField, which would cut the longer text.
  if (card.size() > kField || password.size() > kField) {
    step.Kind = TExpiredCardStep::SendTyped;
    step.Card = card;
    step.Password = password;
    return step;
  }
  const std::string c = CardField(card), p = CardField(password);
  step.Card = c;
  step.Password = p;
  const std::string head = UpperCaseLatin(c.substr(0, 2));
  int n = 0;
  const bool number = TryStrToInt(Trim(std::string_view(c).substr(2)), n);
  if (number && head == "GF") {
    step.Kind = TExpiredCardStep::PromotionChoice;
    step.Code = "GF" + EightDigits(n);
    step.ChoiceKind = 135;
  } else if (number && head == "GD" && n > 253100) {
    step.Kind = TExpiredCardStep::SendCard;
  } else if (number && head == "GD") {
    step.Kind = TExpiredCardStep::PromotionChoice;
    step.Code = "GD" + EightDigits(n);
    step.ChoiceKind = 134;
  } else if (number && head == "GH" && n > 426199 && n < 475596) {
    // (A "GF" code's gift list 1 is never reached: every "GF" number takes the
    // promotion choice above.)
    step.Kind = TExpiredCardStep::GiftChoice;
    step.GiftList = 2;
  } else if (number && (head == "TD" || head == "JF" || head == "TE")) {
    step.Kind = TExpiredCardStep::OtherAccount;
    step.Code = c.substr(0, 2) + EightDigits(n);
  } else {
    step.Kind = TExpiredCardStep::SendWaiting;
  }
  return step;
}
