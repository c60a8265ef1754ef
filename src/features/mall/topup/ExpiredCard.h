#pragma once
// The expired account's top-up: what its confirmation does with the typed card number
// and password. C and P are both cut or padded with spaces to 10 bytes; a code is a
// two-byte head (in upper case) and the rest of C read as a whole number.
#include <cstdint>
#include <string>
#include <string_view>

struct TExpiredCardStep {
  enum TKind {
    SendTyped,        // a text longer than 10 bytes goes out as typed
    PromotionChoice,  // the time-or-points choice (list 255, ChoiceKind) for Code
    SendCard,         // C and P go out at once
    GiftChoice,       // the gift window with GiftList
    OtherAccount,     // the other-account form keeps Code and P
    SendWaiting,      // C and P go out, and the login waits for the answer
  };
  TKind Kind = SendWaiting;
  std::string Card, Password;
  std::string Code;
  uint8_t ChoiceKind = 0;
  int GiftList = 0;
};

// The first of the rules in their order that applies.
TExpiredCardStep RouteExpiredCard(std::string_view card, std::string_view password);

// The text cut or padded with spaces on the right to exactly 10 bytes.
std::string CardField(std::string_view text);

// The gift names of the gift window's lists 1 and 2, two each.
const char* GiftChoiceItem(int list, int option);
