#pragma once
// The rules of the top-up windows that need no window: the card fields, the menu's
// lines, their hot rectangles, captions and pages, the payment addresses and their
// picture files, and the batch window's card list and result texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

struct TTopUpSettings;

// A card number and a password are each 10 to 20 bytes long.
bool CardFieldsValid(std::string_view card, std::string_view password);

// ---- The top-up menu ----
constexpr int kTopUpMenuLines = 5;
// Line 1 .. 5 with its two-byte bullet.
const char* TopUpMenuLine(int line);
// The four lines of notes under the menu, 1 .. 4.
const char* TopUpNote(int line);
// Where line 1 .. 5 is drawn, from the window's top-left corner.
TPoint TopUpMenuPoint(int line);
// Its hot rectangle, from the window's top-left corner: 180 x 16 at its point, line
// 4 twice as high (its text wraps).
TRect TopUpMenuRect(int line);
// The line whose rectangle holds the point (from the window's corner), or -1.
int TopUpMenuLineAt(int32_t x, int32_t y);
// The browser window's caption of line 1 .. 5: the line without its bullet, up to and
// with its first space.
std::string TopUpPageCaption(int line);
// The address of line 1 .. 5; empty when its host is not set.
std::string TopUpPageAddress(const TTopUpSettings& settings, int line);

// ---- The payment pictures ----
struct TPaymentAddresses {
  std::string Alipay;
  std::string WeChat;
};
// The two addresses of the server group's band: 1 "/JsPay/", 2 and 0 "/Pay/", 3
// "/Jxpay/" with the group and the account filled in; band 4 has none.
TPaymentAddresses PaymentAddresses(std::string_view host, int32_t group, std::string_view user);
// The account as a part of a file name: path separators and ".." are dropped, so the
// picture stays in its folder whatever the account holds.
std::string AccountForFileName(std::string_view account);

// ---- The batch window ----
struct TBatchCard {
  std::string Card;
  std::string Password;
};
constexpr size_t kBatchMaxCards = 50;
// Per line: the card before the first space, the password between the first and the
// second; a line with either outside 10 to 20 bytes, or a card already listed, is
// skipped; at most 50 cards.
std::vector<TBatchCard> ParseBatchCards(const std::vector<std::string>& lines);
// The result's text of code 0 .. 7; empty for others (8 sends the card again).
std::string BatchResultText(uint8_t code);
