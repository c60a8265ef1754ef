// Answers to other players' requests and the one-shot clicks that dialogs and items
// leave with the command panel.
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PartyRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/SceneLinks.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

namespace {

using namespace command_common;

// The squared distance the ring question reaches, and the love message's.
constexpr int64_t kRingReach2 = 12099;
// Squares are compared to avoid a root: 12100 is 110 * 110, so a distance of exactly 110 still
// passes here, while the ring's limit of 12099 refuses it.
constexpr int64_t kLoveReach2 = 12100;

bool IsWeddingRing(uint16_t item) { return item == 23045 || item == 23046; }
// The equipment slot of the ring (slot 8).
constexpr size_t kRingSlot = 7;

// A refusal is sent as 2, so that it is a value of its own and not a zero.
uint8_t Answer(bool ok) { return ok ? 1 : 2; }
// Gives null when the mouse is over nothing or over something that is not a figure; the callers
// test for it.
const Twb_Man* FigureUnderMouse() { return dynamic_cast<const Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr); }
// The id of a known player of this name; 0 when the directory does not know it.
int32_t KnownPlayerId(const std::string& name) {
  if (!wb_PlayerManager) return 0;
  const Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(name));
  return p ? p->FId : 0;
}
bool IsKnownPlayer(int32_t id) { return wb_PlayerManager && wb_PlayerManager->IndexOfId(id) >= 0; }
// A merchant's base figure (the two ranges of merchant figures).
bool MerchantFigure(const Twb_Man& m) {
  const int32_t f = m.GetBaseFigure();
  return (f >= 11 && f <= 18) || (f >= 138 && f <= 145);
}
// The data is the step byte, followed by the id unless withId is false.
void SendMarriage(uint8_t sub, int32_t id, bool withId = true) {
  if (!wb_MsgSender) return;
  std::string data(1, static_cast<char>(sub));
  if (withId) data += IntToBytes(static_cast<uint32_t>(id));
  SendWeddingMsg(*wb_MsgSender, data);
}

}  // namespace

void Twb_CommandForm::OrgWarAnswered(bool ok, int32_t kind) {
  // A refusal is sent as well as a consent; a kind outside 1 to 4 sends nothing.
  if (kind < 1 || kind > 4 || !wb_MsgSender) return;
  SendOrgDiplomacyAnswer(*wb_MsgSender, kind, Answer(ok), wb_CommandForm ? wb_CommandForm->FWarOrgName : std::string());
}

void Twb_CommandForm::PkNoticeAnswered(bool ok) {
  if (ok) return;
  // The player said no to the game's terms: the game ends, and the log says why.
  WriteLog("the free-PK notice was declined: the game ends");
  scene_links::ExitGame();
}

void Twb_CommandForm::WeddingAnswered(bool ok, int32_t id) {
  if (!wb_MsgSender) return;
  // Built by hand because the answer byte follows the id, which SendMarriage has no place for.
  SendWeddingMsg(*wb_MsgSender, std::string(1, '\x0C') + IntToBytes(static_cast<uint32_t>(id)) + static_cast<char>(Answer(ok)));
}

void Twb_CommandForm::FeatureAnswered(bool ok, int32_t id) {
  if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, 2, id, Answer(ok), std::string());
}

void Twb_CommandForm::PartnerCallAnswered(bool ok) {
  if (!ok || !wb_Role1) return;
  // The spouse is looked up by name among the known players, and 0 stands for not found, so no
  // request goes out with an empty id.
  const int32_t id = KnownPlayerId(wb_Role1->FSpouseName);
  if (id == 0) return note_form::Notice("此人目前不在线上");
  SendMarriage(11, id);
}

void Twb_CommandForm::MarriageStep18Answered(bool ok) {
  if (ok) SendMarriage(18, 0, false);
}

void Twb_CommandForm::ServiceStep72Answered(bool ok) {
  if (ok && wb_MsgSender) SendServiceCode48(*wb_MsgSender);
}

void Twb_CommandForm::ProposeClick() {
  const Twb_Man* man = FigureUnderMouse();
  if (!man || man == OwnFigure()) return;
  if (MerchantFigure(*man)) return note_form::Notice("选择的对象无法联姻");
  // A figure whose id is not in the player directory is passed over without a notice.
  if (!IsKnownPlayer(man->FId)) return;
  SendMarriage(6, man->FId);
  note_form::Notice("讯息已送出等待回应");
}

void Twb_CommandForm::MarriageStep14Click() {
  const Twb_Man* man = FigureUnderMouse();
  if (man && man != OwnFigure() && IsKnownPlayer(man->FId)) SendMarriage(14, man->FId);
}

void Twb_CommandForm::LoveMessageClick() {
  const Twb_Man* man = FigureUnderMouse();
  const Twb_Man* own = OwnFigure();
  // The refusals below leave through EndCursorMode; a message that is sent does not, so the cursor
  // mode stays on after it.
  if (!man || !own || !wb_Role1) return EndCursorMode();
  if (man->FId != wb_Role1->FSpouseId) {
    note_form::Notice("对方必须是自己的配偶");
    return EndCursorMode();
  }
  if (man == own) return EndCursorMode();
  int32_t mx = 0, my = 0, ox = 0, oy = 0;
  FigurePoint(*man, mx, my);
  FigurePoint(*own, ox, oy);
  // Widened to 64 bits before subtracting, so that neither the difference nor the squares can
  // overflow.
  const int64_t dx = int64_t{mx} - ox, dy = int64_t{my} - oy;
  // The two figures must differ in bit 0x80; an equal bit is refused.
  if ((man->GetFigure() & 0x80) == (own->GetFigure() & 0x80)) {
    note_form::Notice("请选择适当人选");
    return EndCursorMode();
  }
  if (dx * dx + dy * dy > kLoveReach2) {
    note_form::Notice("距离太远");
    return EndCursorMode();
  }
  // The box of 85 by 40 lies wholly within the reach, as 85² + 40² = 8825 is below 12100, so the
  // distance test above only decides which notice appears. An offset of 100 by 0 passes that test
  // (10000) and is stopped here.
  if (std::llabs(dx) > 85 || std::llabs(dy) >= 41) {
    note_form::Notice("对方要站在圈圈内");
    return EndCursorMode();
  }
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 9, IntToBytes(static_cast<uint32_t>(man->FId)));
  note_form::Notice("爱的讯息已送出，请耐心等候");
}

// Ends the mode on both sides: the own figure stands, the server gets message 11 without data, and
// the cursor is reset. Each part is skipped on its own if its object is missing.
void Twb_CommandForm::EndCursorMode() {
  if (Twb_Man* own = OwnFigure()) own->Stand();
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 11, std::string());
  if (wb_Cursor) wb_Cursor->Reset();
}

namespace {

// The first 16 bytes of a typed name.
std::string First16(const std::string& name) { return name.substr(0, 16); }
const Twb_Player* OnlinePlayer(const std::string& name) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(name)) : nullptr;
}
uint16_t OwnRoleSect() { return wb_Role1 ? wb_Role1->GetSectId() : 0; }
void SendFaction(int sub, const std::string& data) {
  if (wb_MsgSender) SendFactionMsg(*wb_MsgSender, sub, data);
}
void SetPromptLimit(int32_t bytes) {
  if (wb_TextInputForm && wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(bytes);
}

}  // namespace

// An unknown action gives an empty function, which throws if it is called, so the caller must test
// the result first.
std::function<void(bool, const std::string&)> Twb_CommandForm::SectNameAnswer(int32_t action) {
  switch (action) {
    case 1: return SectWarnEntered;
    case 2: return SectNameEntered30;
    case 3: return SectTitleNameEntered;
    case 4: return SectHandOverEntered;
    default: return nullptr;
  }
}

void Twb_CommandForm::SectTitleNameEntered(bool ok, const std::string& name) {
  if (!ok || name.empty()) return;
  const Twb_Player* p = OnlinePlayer(name);
  if (!p) return note_form::Notice("此人不在线上");
  if (p->FSectId != OwnRoleSect()) return note_form::Notice("此人非本门派");
  // The id is kept on the panel because the next prompt's answer carries only the title text.
  if (wb_CommandForm) wb_CommandForm->FSectTargetId = p->FId;
  // The title may have 8 bytes where a name has 16; SectTitleEntered sets the limit back.
  SetPromptLimit(8);
  if (wb_TextInputForm) wb_TextInputForm->AskText("请输入要给门派弟子的封号", SectTitleEntered);
}

void Twb_CommandForm::SectTitleEntered(bool ok, const std::string& title) {
  // Comes before the early return, or a cancelled title would leave later prompts limited to 8
  // bytes.
  SetPromptLimit(16);
  if (!ok || title.empty() || !wb_CommandForm) return;
  SendFaction(13, IntToBytes(static_cast<uint32_t>(wb_CommandForm->FSectTargetId)) + title);
}

void Twb_CommandForm::SectWarnEntered(bool ok, const std::string& typed) {
  if (!ok || typed.empty()) return;
  const std::string name = First16(typed);
  const Twb_Player* p = OnlinePlayer(name);
  // A member not online is warned all the same: the server knows the sect's roll.
  if (!p) return SendFaction(26, name);
  if (p->FSectId != OwnRoleSect()) return note_form::Notice("此人非本门派");
  // The cast is there to compare the signed player id with the role's id as unsigned numbers.
  if (wb_Role1 && static_cast<uint32_t>(p->FId) == wb_Role1->FId) return note_form::Notice("掌门不能警告自己");
  if (wb_Role1 && p->FId == wb_Role1->FMasterPlayerId) return note_form::Notice("不能警告自己的师父");
  SendFaction(26, name);
}

void Twb_CommandForm::SectNameEntered30(bool ok, const std::string& name) {
  // The name is sent without asking the player directory, so it need not belong to someone online.
  if (ok && !name.empty()) SendFaction(30, First16(name));
}

void Twb_CommandForm::SectHandOverEntered(bool ok, const std::string& typed) {
  if (!ok || typed.empty()) return;
  const std::string name = First16(typed);
  const Twb_Player* p = OnlinePlayer(name);
  if (!p) return note_form::Notice("此人不在线上");
  if (p->FSectId != OwnRoleSect()) return note_form::Notice("此人非本门派");
  // The same field serves the title prompt, so it holds whichever target was set last.
  // SectHandOverConfirmed reads it when the question is answered, not when it is asked.
  if (wb_CommandForm) wb_CommandForm->FSectTargetId = p->FId;
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, "确定要把掌门的位置让给" + name + "(会扣名声喔)",
                             [](bool confirmed, int32_t) { SectHandOverConfirmed(confirmed); });
}

void Twb_CommandForm::SectHandOverConfirmed(bool ok) {
  if (ok && wb_CommandForm) SendFaction(6, IntToBytes(static_cast<uint32_t>(wb_CommandForm->FSectTargetId)));
}

void Twb_CommandForm::DuelAnswered(bool ok, int32_t id) {
  // Both answers are sent, 1 for yes and 2 for no.
  if (wb_MsgSender) SendConfirmTarget(*wb_MsgSender, ok ? 1 : 2, id);
}

void Twb_CommandForm::RingQuestionClick() {
  const Twb_Man* man = FigureUnderMouse();
  const Twb_Man* own = OwnFigure();
  // Without a cursor this is 0, which is no ring, so nothing can be asked.
  const uint16_t ring = wb_Cursor ? wb_Cursor->ItemNo : 0;
  // One who wears a ring already asks nobody.
  const bool wearsRing = wb_Role1 && IsWeddingRing(wb_Role1->FEquip[kRingSlot].Item);
  if (man && own && man != own) {
    const int64_t dx = man->GetX() - own->GetX(), dy = man->GetY() - own->GetY();
    // The distance is judged first, so only a click that is too far off explains itself; wearing a
    // ring or holding some other item ends without a notice.
    if (dx * dx + dy * dy > kRingReach2) {
      note_form::Notice("距离太远");
    } else if (!wearsRing && IsWeddingRing(ring)) {
      // After the two leading bytes come the id and the ring's item number, low byte first: 23045
      // is 0x5A05 and goes out as 05 5A.
      if (wb_MsgSender)
        SendRawMsg(*wb_MsgSender, std::string("\x9B\x33") + IntToBytes(static_cast<uint32_t>(man->FId)) + static_cast<char>(ring & 0xFF) +
                             static_cast<char>(ring >> 8));
      note_form::Notice("询问讯息已送出，请耐心等候");
    }
  }
  // Reached on every path, even a click on nothing, so the ring question lasts for one click.
  if (wb_Cursor) wb_Cursor->Reset();
}

void Twb_CommandForm::RoleDeleted() {
  // The stage's end of the game closes the connection first, as its own ending (not
  // a broken line), then closes the game.
  scene_links::ExitGame();
}
