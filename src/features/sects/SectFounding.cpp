#include "features/sects/SectFounding.h"

#include "engine/tables/SchoolTables.h"
#include "engine/util/WireBytes.h"
#include "hud/NoteForm.h"
#include "net/requests/OrgRequests.h"
#include "platform/SysUtils.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/session/CommandEvents.h"
#include "world/session/GameEvents.h"
#include "world/session/HandlerKit.h"
#include "world/session/HookEvents.h"
#include "world/session/SessionContext.h"

namespace {

using note_form::Notice;

const char* const kSectNamePrompt = "请输入要创立门派的名字";
// A sect's name is at most 8 bytes; the shared prompt's editor goes back to 16 after.
constexpr int32_t kSectNameBytes = 8;
constexpr int32_t kSchoolCount = 32;
// The sect tokens, one of each number.
constexpr uint16_t kFirstSectToken = 53818;
constexpr uint16_t kLastSectToken = 53842;

// The name rules and the word filter are the stage's (its server decides what is
// filtered); without its answer a name is refused.
bool NameRulesAllow(const std::string& Name) {
  TValidNameAsked ask{Name};
  if (RaiseGameEvent(ask)) return ask.Valid;
  NotBuilt("shell", "the name rules for a sect's name");
  return false;
}
bool Filtered(const std::string& Text) {
  TDirtyWordAsked ask{Text};
  if (RaiseGameEvent(ask)) return ask.Dirty;
  NotBuilt("shell", "the word filter for a sect's name");
  return false;
}

}  // namespace

void AnswerSectFoundingSupport(bool Accepted, int64_t Founder) {
  // Declining sends 0 here, not the 2 of the other questions.
  GameContext().Send(SendFactionMsg, 32, IntToBytes(static_cast<uint32_t>(Founder)) + std::string(1, Accepted ? 1 : 0));
}

void AskSectName() {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText(kSectNamePrompt, AnswerSectName);
  if (wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(kSectNameBytes);
}

void AnswerSectName(bool Accepted, const std::string& Text) {
  if (wb_TextInputForm && wb_TextInputForm->Editor)
    wb_TextInputForm->Editor->SetMaxLength(static_cast<int32_t>(handlers::kNameBytes));
  if (!Accepted) return;
  if (Text.empty()) {
    Notice("门派名称不能空白");
    return AskSectName();
  }
  if (Filtered(Text)) {
    Notice("请输入正确名称");
    return AskSectName();
  }
  const std::string name = Text.substr(0, kSectNameBytes);
  bool school = false;
  for (int32_t code = handlers::kFirstSchool; code < handlers::kFirstSchool + kSchoolCount; ++code)
    school |= Trim(name) == SchoolName(code);
  if (school || !NameRulesAllow(name)) return Notice("请输入适用名称");
  GameContext().Send(SendFactionMsg, 1, name);
}

void RemoveSectTokens() {
  Twb_Role* role = GameContext().Role();
  if (!role) return;
  for (uint16_t item = kFirstSectToken; item <= kLastSectToken; ++item) role->RemoveItemEntries(item, -1, 1);
}
