/*
 * Keeps Value in step with Text: keys and typed digits go through the base editor first, and then
 * the whole text is parsed again.
 */
#include "features/ships/Ozm_Editor.h"

#include <charconv>
#include <string_view>

#include "ui/UiGame.h"

void TOzm_Editor::MouseDown(TShiftState, int, int) { UiGame().SupplyEditorPressed(Tag); }

void TOzm_Editor::KeyDown(uint16_t& key, TShiftState shift) {
  Twb_Editor::KeyDown(key, shift);
  UpdateValue();
}

void TOzm_Editor::InputChar(uint8_t ch) {
  if (ch < '0' || ch > '9') return;
  Twb_Editor::InputChar(ch);
  UpdateValue();
}

void TOzm_Editor::UpdateValue() {
  std::string_view text = Text;
  // Blanks and control bytes around the number do not count.
  while (!text.empty() && static_cast<uint8_t>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<uint8_t>(text.back()) <= ' ') text.remove_suffix(1);
  if (text.empty()) {
    Value = 0;
    return;
  }
  // from_chars accepts no leading plus, so it is cut here: "+5" gives 5, while "+" or "+-5" leaves
  // Value unchanged.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests matter: "12a" stops early and 2147483648 overflows, and either keeps the old Value.
  if (error == std::errc() && end == text.data() + text.size()) Value = value;
}
