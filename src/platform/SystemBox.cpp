/*
 * Converts both strings to UTF-8 and tests the converted caption for emptiness; WindowTitle is
 * UTF-8 already and is copied unchanged.
 */
#include "platform/SystemBox.h"

#include "platform/CodePage.h"

TSystemBoxTexts SystemBoxTexts(std::string_view Text, std::string_view Caption, std::string_view WindowTitle) {
  TSystemBoxTexts out{SystemTextToUtf8(Text), SystemTextToUtf8(Caption)};
  if (out.Caption.empty()) out.Caption = WindowTitle.empty() ? std::string("wbclient") : std::string(WindowTitle);
  return out;
}
