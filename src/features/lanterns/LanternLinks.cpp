/*
 * Bridges the lantern code to game-wide objects that may be absent, so each reach into them is
 * tested for null first and a missing one means a neutral result or no action. Nothing is stored
 * here; the map pick hands its action to the cursor, which holds it until the click.
 */
#include "features/lanterns/LanternLinks.h"

#include <utility>

#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "net/requests/ChatItemLinks.h"
#include "net/requests/ChatRequests.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/EditorItemLink.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace lantern_links {

namespace {
// The cursor's look while a recipient is picked on the map.
constexpr int32_t kLanternPickCursor = 7;
}  // namespace

// No directory and no matching player both give -1, so a caller can't tell them apart.
int32_t KnownPlayerId(const std::string& Name) {
  if (!wb_PlayerManager) return -1;
  const Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(Name));
  return p ? p->FId : -1;
}

std::string OwnName() { return GameContext().Role() ? GameContext().Role()->GetName() : std::string(); }
// Without a role the id is 0, which matches no recipient of the lantern window, since that sends
// to ids above 0 only.
int32_t OwnId() { return GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0; }

// The links come from the chat editor, not from Text. With no chat editor, or links that don't
// unpack, the line still goes out with an empty set.
void SendNote(int32_t Channel, const std::string& Text) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  TChatItemLinks links;
  if (const Twb_Editor* editor = wb_ControlForm ? wb_ControlForm->FChatEditor : nullptr)
    links = TChatItemLinks::FromPacked(PackEditorItemLinks(*editor)).value_or(TChatItemLinks{});
  SendChat(*rq, Channel, Text, links);
}

void EchoLine(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddChatLine(Text, kEchoChannel, true, -1);
}

void Notice(const std::string& Text) { note_form::Notice(Text); }

// Id and Name are written only on success; a null hover fails the cast like a hover over something
// else.
bool HoveredCharacter(int32_t& Id, std::string& Name) {
  const auto* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  if (!man) return false;
  Id = man->FId;
  Name = man->GetName();
  return true;
}

void ArmMapPick(std::function<void()> Action) {
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(kLanternPickCursor);
  wb_Cursor->SetClickAction([Action = std::move(Action)](TMouseButton, TShiftState) { Action(); });
}

void ResetCursor() {
  if (wb_Cursor) wb_Cursor->Reset();
}

}  // namespace lantern_links
