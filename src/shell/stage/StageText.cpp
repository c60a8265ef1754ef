// The name checks of the stage controller's handlers: the conversion of a name into
// what the plates may show, and the test that a name holds nothing but plain
// characters.
#include "shell/stage/StageContext.h"
#include "text/ChineseOrder.h"
#include "text/DirtyWord.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"

namespace {
// The symbols a name may not hold: the conversion alphabet, but for '>'.
bool IsNameSymbol(uint8_t b) {
  switch (b) {
    case '!': case '#': case '$': case '%': case '&': case '(': case ')': case '+': case '/':
    case '<': case '=': case '?': case '[': case '\\': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

bool IsPlainPair(uint8_t lead, uint8_t trail) {
  if (IsForbiddenNameCode(2, lead, trail)) return false;
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  if (!IsBig5Pair(std::string_view(pair, 2))) return false;
  // Full-width punctuation, and the pairs past the common characters.
  if (lead == 0xA1 || lead == 0xFA) return false;
  if (lead == 0xC7 && trail >= 0x89) return false;
  if (lead == 0xC8 && trail >= 0x2B && trail <= 0xD3) return false;
  return true;
}
}  // namespace

std::string TStageContext::ConvertDoubleByteText(std::string_view text) { return Twb_ManManager::NormaliseName(text); }

bool TStageContext::IsPlainText(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b >= 0x80) {
      if (i + 1 >= text.size()) return false;  // a lead byte without its trail
      if (!IsPlainPair(b, static_cast<uint8_t>(text[i + 1]))) return false;
      i += 2;
    } else {
      if (IsForbiddenNameCode(1, b, 0) || IsNameSymbol(b)) return false;
      ++i;
    }
  }
  return true;
}
