// The play assistant's battle hotkeys: fifteen fields that record a key combination
// and, in battle, run their battle command or martial-art slot when it is pressed.
#include <cctype>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/mall/PlayAssistantWidgets.h"
#include "text/LocaleText.h"
#include "ui/Label.h"
#include "ui/TabStrip.h"
#include "ui/WindowLook.h"
#include "world/SceneState.h"

namespace {
constexpr uint16_t kShiftKey = 16, kCtrlKey = 17, kAltKey = 18;

struct THotkeyRow {
  const char* Label;
  // A battle command, or 0 for the martial-art slot below.
  uint8_t Command;
  uint8_t ArtSlot;
  // On the arena map a filled field stops the search (1) or is skipped (2).
  uint8_t Arena;
};
constexpr uint8_t kArenaStops = 1, kArenaSkipped = 2;
// Edit17 .. Edit31, in the order they are tried.
constexpr THotkeyRow kHotkeyRows[TForm3::kHotkeyCount] = {
    {"移动热键", 1, 0, 0},          {"特功热键", 3, 0, 0},          {"绝学热键-Ctrl+F", 27, 0, 0},
    {"逃离热键", 10, 0, kArenaStops}, {"防御热键", 7, 0, 0},          {"轻功热键", 18, 0, 0},
    {"放毒热键", 5, 0, kArenaStops},  {"封穴热键", 19, 0, 0},         {"内功热键", 17, 0, 0},
    {"医术热键", 6, 0, kArenaStops},  {"休息热键", 9, 0, kArenaStops}, {"绝学热键-Alt+F1", 0, 1, 0},
    {"绝学热键-Alt+F2", 0, 2, 0},   {"绝学热键-Alt+F3", 0, 3, 0},   {"暗器热键", 4, 0, kArenaSkipped}};

// "F1" .. "F3", "F5" .. "F12"; empty for any other key (F4 is the game's own).
std::string FunctionKeyName(uint16_t key) {
  // The VK_F codes are consecutive, so the subtraction gives the number: VK_F5 is VK_F1 + 4 and
  // yields "F5".
  if (key < VK_F1 || key > VK_F12 || key == VK_F4) return {};
  return "F" + std::to_string(key - VK_F1 + 1);
}

bool IsLetterOrDigit(uint16_t key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

// The empty result doubles as the test for "not a modifier" in RecordHotkey and HandleHotkey.
std::string ModifierName(uint16_t key) {
  return key == kShiftKey ? "Shift" : key == kCtrlKey ? "Ctrl" : key == kAltKey ? "Alt" : std::string();
}

// The names must be spelled as ModifierName and RecordHotkey write them; an unknown name counts as
// not held.
bool ModifierHeld(const std::string& name, TShiftState shift) {
  return (name == "Ctrl" && (shift & ssCtrl)) || (name == "Alt" && (shift & ssAlt)) ||
         (name == "Shift" && (shift & ssShift));
}
}  // namespace

void TForm3::BuildHotkeyPage() {
  Twb_Panel* page = TabSheet4;
  for (int32_t i = 0; i < kHotkeyCount; ++i) {
    // Eight fields to a column: i = 8 gives column 1, row 0, so left 280 and top 10.
    const int32_t column = i / 8, row = i % 8;
    const int32_t left = 10 + column * 270, top = 10 + row * 28;
    auto* label = new Twb_Label(page);
    label->Visible = true;
    label->Transparent = 1;
    label->SetFontColor(kWindowText);
    label->SetPosition(left, top + 2);
    label->SetCaption(LocalText(kHotkeyRows[i].Label));
    // The row i of kHotkeyRows, HotkeyEdits[i] and field number 17 + i must stay in step;
    // HotkeyField undoes the offset.
    auto* edit = new TPlugInHotkeyEdit(page, *this, 17 + i);
    edit->SetBounds(left + 130, top, 120, 18);
    edit->SetBackColor(0xFFFF);
    edit->SetFontColor(kWindowText);
    HotkeyEdits[static_cast<size_t>(i)] = edit;
  }
}

Twb_Editor* TForm3::HotkeyField(int32_t number) const {
  return number >= 17 && number < 17 + kHotkeyCount ? HotkeyEdits[static_cast<size_t>(number - 17)] : nullptr;
}

// Rewrites the field on each key press, so a combination grows as keys go down: Ctrl and then F
// ends as "Ctrl + F". The " + " between the names is the separator HandleHotkey splits at.
void TForm3::RecordHotkey(int32_t field, uint16_t key, TShiftState shift) {
  Twb_Editor* edit = HotkeyField(field);
  if (!edit) return;
  if (FFirstModifier == 0 && (key == kShiftKey || key == kCtrlKey || key == kAltKey)) FFirstModifier = key;
  // A second, different modifier makes a combination of its own, in the order pressed: Ctrl and
  // then Alt gives "Ctrl + Alt".
  if (FFirstModifier != 0 && FFirstModifier != key && !ModifierName(key).empty()) {
    edit->SetText(ModifierName(FFirstModifier) + " + " + ModifierName(key));
    return;
  }
  // Alt wins when Ctrl is held too. With neither held, as for a plain letter or Shift with a
  // letter, the field is emptied.
  const char* held = (shift & ssAlt) ? "Alt + " : (shift & ssCtrl) ? "Ctrl + " : nullptr;
  if (!held) {
    edit->SetText("");
    return;
  }
  // Any other key, F4 included, leaves the text as it was.
  if (IsLetterOrDigit(key))
    edit->SetText(held + std::string(1, static_cast<char>(key)));
  else if (!FunctionKeyName(key).empty())
    edit->SetText(held + FunctionKeyName(key));
}

// Stops at the first match: as KeyDown calls this after each recorded key, typed combinations have
// one other holder at most.
void TForm3::ClearDuplicateHotkey(const std::string& text, int32_t number) {
  for (int32_t n = 17; n < 17 + kHotkeyCount; ++n) {
    Twb_Editor* edit = HotkeyField(n);
    if (n == number || edit->Text.empty() || edit->Text != text) continue;
    edit->SetText("");
    return;
  }
}

// Takes the row index 0 .. 14, not the field number 17 .. 31. True tells HandleHotkey to stop; a
// martial-art slot returns false, so the remaining fields are still tried.
bool TForm3::RunHotkeyAction(int32_t field) {
  const THotkeyRow& row = kHotkeyRows[field];
  if (row.Command != 0) {
    TDZ_Fight* f = wb_DZ_Fight;
    f->FCmdState.Selection[0] = row.Command;
    f->FCmdState.HoverCommand = row.Command;
    f->RunSelectedCommand(true);
    return true;
  }
  if (TDZ* dz = wb_DZ) dz->UseSkillHotkey(0, row.ArtSlot);
  return false;
}

// Tries the fields in table order and returns whether the key was used. The first matching battle
// command ends the search, while art slots merely set handled.
bool TForm3::HandleHotkey(uint16_t key, TShiftState shift) {
  if (!wb_DZ_Fight) return false;
  const bool arena = CurrentMapNo() == kArenaMap;
  bool handled = false;
  for (int32_t i = 0; i < kHotkeyCount; ++i) {
    const std::string& text = HotkeyEdits[static_cast<size_t>(i)]->Text;
    if (text.empty()) continue;
    // The field stops the search by being filled, whatever its combination. If the fourth field
    // has text, the first three still work on the arena map and the later ones are not reached.
    if (arena && kHotkeyRows[i].Arena == kArenaStops) return false;
    if (arena && kHotkeyRows[i].Arena == kArenaSkipped) continue;
    const size_t plus = text.find(" + ");
    if (plus == std::string::npos || !ModifierHeld(text.substr(0, plus), shift)) continue;
    // The whole key name must match the key: "Alt + F1" is no hotkey of Alt and 1.
    const std::string name = text.substr(plus + 3);
    // Letter and digit key codes equal their characters, so name[0] can be compared directly. For
    // two modifiers the second one must be the key just pressed: "Ctrl + Alt" fires on Alt with
    // Ctrl held, not on Ctrl with Alt held.
    const bool hit = name == FunctionKeyName(key) ||
                     (name.size() == 1 && IsLetterOrDigit(key) && static_cast<uint16_t>(name[0]) == key) ||
                     (!ModifierName(key).empty() && name == ModifierName(key));
    if (!hit) continue;
    if (RunHotkeyAction(i)) return true;
    handled = true;
  }
  return handled;
}
