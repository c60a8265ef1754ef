#pragma once
// What the two list builders share: the dialog's set-up in one call, the bounded
// reading of their data, the item names and the padded formatting of row texts.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "items/Ozm_Form.h"
#include "net/PayloadReader.h"

namespace listpop {

// A list that cannot be built (bad data, a selector outside its table): the builder
// stops and the dialog stays closed.
class TListRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The dialog's picture, place and the look every list sets after SetBounds.
struct TLook {
  const char* Picture;
  int32_t Left, Top, Width, Height;
};
inline constexpr TLook kAmuse{"amuse21", 280, 150, 353, 217};
inline constexpr TLook kCwugon2{"cwugon2", 285, 85, 295, 326};
inline constexpr TLook kCwugon1{"cwugon1", 290, 115, 274, 184};
inline constexpr TLook kChild02{"child02", 280, 120, 290, 340};
inline constexpr TLook kLote06{"lote06", 150, 50, 570, 449};
inline constexpr TLook kAdd010{"add010", 290, 85, 260, 350};
inline constexpr TLook kAdd003{"add003", 290, 160, 238, 200};
inline constexpr TLook kAdd004{"add004", 302, 228, 196, 144};
inline constexpr TLook kSghost{"sghost01", 175, 85, 500, 379};

inline constexpr uint16_t kBlue = 0x001F, kDark = 0x0841, kRed = 0xF800, kCyan = 0x07FF, kYellow = 0xFFE0,
                          kWhite = 0xFFFF, kGreen = 0x0540, kPink = 0xF81F;

// SetBounds with the look, then picture, title, title size and colours, row x.
TOzm_Form& Begin(TOzm_Form& f, const TLook& look, const std::string& title, bool big, int32_t rowLeft,
                 uint16_t titleColor, uint16_t rowColor);
void SubTitle(TOzm_Form& f, const std::string& text, uint16_t color, int32_t left, int32_t top = 65);
void FootTitle(TOzm_Form& f, const std::string& text, uint16_t color, int32_t left, int32_t top = 65);

// The name of an item's record; refused when its record index lies past the table.
std::string ItemName(uint16_t itemNo);
uint8_t ItemStackSize(uint16_t itemNo);
// A decimal number (an optional minus, then digits); refused otherwise.
int32_t Decimal(const std::string& text);
// printf-style padding of a text ("%-16s", "%9s") or a number ("%.5d").
std::string Pad(const char* pattern, const std::string& text);
std::string Pad(const char* pattern, int64_t number);
std::string Num(int64_t n);

// Runs a builder on the dialog; a refused list or a failed read leaves it closed and
// logs the reason.
template <typename Fn>
void Build(const std::string& what, Fn&& fn);
void LogRefused(const std::string& what, const std::string& why);

template <typename Fn>
void Build(const std::string& what, Fn&& fn) {
  TOzm_Form* f = wb_OzmForm;
  if (!f) return;
  try {
    fn(*f);
  } catch (const std::exception& e) {
    if (!f->FShown) f->SetBounds(f->Left, f->Top, f->Width, f->Height);
    LogRefused(what, e.what());
  }
}

}  // namespace listpop
