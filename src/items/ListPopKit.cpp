/*
 * Prepares the shared choice dialog and turns raw values into row text for the list builders. Bad
 * input is reported by throwing TListRefused, so these helpers work inside Build, which catches it
 * and logs the reason through LogRefused. A builder calls Begin first, because that is where a
 * dialog already showing is turned down before any of its fields change.
 */
#include "items/ListPopKit.h"

#include <cstdio>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"

namespace listpop {

TOzm_Form& Begin(TOzm_Form& f, const TLook& look, const std::string& title, bool big, int32_t rowLeft,
                 uint16_t titleColor, uint16_t rowColor) {
  // An open list would keep its place and take the new rows under its own title.
  if (f.FShown) throw TListRefused("the choice list is open");
  f.SetBounds(look.Left, look.Top, look.Width, look.Height);
  f.FPicKey = look.Picture;
  f.FTitle = title;
  f.FBigTitle = big;
  f.FTitleColor = titleColor;
  f.FRowColor = rowColor;
  f.FRowLeft = rowLeft;
  return f;
}

void SubTitle(TOzm_Form& f, const std::string& text, uint16_t color, int32_t left, int32_t top) {
  f.FSubTitle = text;
  f.FSubTitleColor = color;
  f.FSubTitleLeft = left;
  f.FSubTitleTop = top;
}

void FootTitle(TOzm_Form& f, const std::string& text, uint16_t color, int32_t left, int32_t top) {
  f.FFootTitle = text;
  f.FFootColor = color;
  f.FFootLeft = left;
  f.FFootTop = top;
}

std::string ItemName(uint16_t itemNo) {
  // The index is tested before the record is fetched, so a bad item number ends the list instead
  // of reaching the table.
  if (GetItemRecordIndex(itemNo) > 30'000) throw TListRefused("item " + Num(itemNo) + " past the item table");
  return GetItemRecord(itemNo).NameText();
}

uint8_t ItemStackSize(uint16_t itemNo) {
  if (GetItemRecordIndex(itemNo) > 30'000) throw TListRefused("item " + Num(itemNo) + " past the item table");
  return GetItemRecord(itemNo).FullValue;
}

int32_t Decimal(const std::string& text) {
  size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  // Refuses an empty text and a lone minus. Eleven characters just fit "-2147483648", and the cap
  // also keeps v far from overflowing 64 bits before the range test below.
  if (i == text.size() || text.size() > 11) throw TListRefused("not a number: \"" + text + "\"");
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') throw TListRefused("not a number: \"" + text + "\"");
    v = v * 10 + (text[i] - '0');
  }
  if (text[0] == '-') v = -v;
  if (v < INT32_MIN || v > INT32_MAX) throw TListRefused("number out of range: " + text);
  return static_cast<int32_t>(v);
}

std::string Pad(const char* pattern, const std::string& text) {
  // The first call only measures; the second writes the text, its terminator landing on the
  // string's own.
  const int n = std::snprintf(nullptr, 0, pattern, text.c_str());
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(out.data(), out.size() + 1, pattern, text.c_str());
  return out;
}

std::string Pad(const char* pattern, int64_t number) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, static_cast<long long>(number));
  return buf;
}

std::string Num(int64_t n) { return std::to_string(n); }

void LogRefused(const std::string& what, const std::string& why) { WriteLog("choice list " + what + " not shown: " + why); }

}  // namespace listpop
