#pragma once
// What the server-message handlers share, wherever their family lives (the shell's
// core, a feature module, the battle): the known player and the character on the map of
// an id (null when none), a one-line message box, the shared text prompt asked without
// a way out, the ride map's figure, the bound of a map position the server sends, the
// words of a card top-up's result, and the codes and numbers several families read. The one-line notice is the message log's own
// (note_form::Notice, hud/NoteForm.h).
#include <cstdint>
#include <string>

#include "engine/util/EngineLog.h"

#include "ui/Button.h"
#include "ui/MessageForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

// The mark a character's or child's state value shows: a few values share one mark,
// small values are mark codes (some renumbered), larger ones are NPC numbers whose
// sprite is the mark.
uint16_t MarkCodeOf(uint32_t Value);

namespace handlers {

using ::KnownPlayer;

inline Twb_Man* ManOnMap(int32_t id) {
  return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr;
}

// The name of a known player, empty when the id is not known.
inline std::string KnownName(int32_t id) { return KnownPlayerName(id); }

// A message box with one line; nothing while the box does not exist.
inline void ShowBox(const std::string& text) {
  if (wb_MessageForm) wb_MessageForm->ShowMessage(text);
}

inline std::string Num(int64_t n) { return std::to_string(n); }

// The shared text prompt's cancel button: hidden while the player must give an answer.
inline void ShowPromptCancel(bool Shown) {
  if (wb_TextInputForm && wb_TextInputForm->CancelButton) wb_TextInputForm->CancelButton->SetVisible(Shown);
}
// Asks the shared text prompt for an answer the player must give, without a way out;
// the answer shows the cancel button again once it takes the text.
inline void AskWithoutCancel(const char* Prompt, void (*Answer)(bool, const std::string&)) {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText(Prompt, Answer);
  ShowPromptCancel(false);
}

// Codes and numbers several handler families read.
constexpr int kCombinedSkillFight = 11002;
constexpr int kFightRandomBound = 99999;
constexpr int32_t kFirstSchool = 10;
constexpr size_t kNameBytes = 16;
// The most days a rent or a stall may run.
constexpr double kMostDays = 49710.0;
constexpr uint16_t kPointsAttribute = 60;
constexpr int kTradeSwitch = 67;
constexpr uint16_t kWarningLetter = 58137;
// The longest name of a battle unit.
constexpr int32_t kUnitNameLength = 20;

// Characters on this map ride the alternate figure.
inline void MarkRiderOnRideMap(Twb_Man& man, uint16_t map) {
  constexpr uint16_t kRideMap = 3345;
  constexpr uint16_t kRideFigure = 10102;
  if (map != kRideMap) return;
  man.FAltFigure = 1;
  man.FAltFigureCode = kRideFigure;
}

// Map positions are pixels of at most 0xFFFF, the u16 every other message carries them
// in. The few messages that send them as u32 are held to the same bound once, where
// they enter, so that no later sum with a view origin or a drawing offset can
// overflow: false, with one error-log line naming the message, for a position no map
// has (the message then places nothing).
inline constexpr uint32_t kLargestMapPixel = 0xFFFF;
inline bool OnSomeMap(uint32_t X, uint32_t Y, const char* Message) {
  if (X <= kLargestMapPixel && Y <= kLargestMapPixel) return true;
  EngineLogError(std::string(Message) + ": position (" + std::to_string(X) + ", " + std::to_string(Y) +
                ") lies on no map; refused");
  return false;
}

// The message box's words for a stored-value card's top-up result, which two messages
// report; empty for a result without words.
inline std::string CardTopUpText(uint8_t result, int64_t points, const std::string& card) {
  switch (result) {
    case 0: return "卡片<" + card + ">充值完成！共充值了" + std::to_string(points) + "点";
    case 1:
    case 4: return "卡片资料错误，请重新输入";
    case 2: return "卡号或密码错误";
    case 3: return "卡已使用过";
    case 5: return "充值失败";
    case 6: return "非指定卡号";
    case 7: return "卡号类别错误";
    case 8: return "操作太快";
    default: return std::string();
  }
}

// The maps where nobody may spar: an invitation there is always refused.
inline bool IsNoSparMap(int32_t map) {
  switch (map) {
    case 1206: case 2106: case 2206: case 2446: case 2505: case 3102: case 4103:
    case 4306: case 4385: case 5102: case 5202: case 6460: case 6461: case 6462: case 17108:
      return true;
    default:
      return false;
  }
}

}  // namespace handlers
