// The requests that windows and the own character send through the stage controller:
// the chat channels of the control panel, the walk and its reports, the character
// requests of the creation stage, the referrer answer, the month-fee answer, the pet's
// bank and the garden practice. Each reads what its request carries, queues the
// message and does what follows it; the message leaves with the next send pump.
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "features/martial/DrillWugon.h"
#include "features/pets/PetsState.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/ChatItemLinks.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/RequestBytes.h"
#include "platform/SysUtils.h"
#include "shell/MainForm.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "ui/Editor.h"
#include "ui/EditorItemLink.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OwnRequests.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "features/martial/MartialState.h"
#include "world/session/SessionSlots.h"

namespace {

constexpr uint32_t kWalkReportMs = 600;

// The chat channels of the control panel's lines.
enum : int {
  kPublicChannel = 1,
  kBroadcastChannel = 2,
  kSectChannel = 4,
  kTeamChannel = 5,
  kPartyChannel = 6,
  kGreetingChannel = 11,
  kWishChannel = 13,
};

// The product code that may stand in front of a referrer's id.
constexpr std::string_view kReferrerPrefix = "QV";

// The item links of the control panel's chat editor, which every chat line carries.
TChatItemLinks ChatEditorLinks() {
  const Twb_Editor* editor = wb_ControlForm ? wb_ControlForm->FChatEditor : nullptr;
  if (!editor) return {};
  return TChatItemLinks::FromPacked(PackEditorItemLinks(*editor)).value_or(TChatItemLinks{});
}

void Chat(int channel, const std::string& text) {
  if (wb_MsgSender) SendChat(*wb_MsgSender, channel, text, ChatEditorLinks());
}

// The mark of a friend the friends chat goes to: the bytes A1 B0, compared as they are.
constexpr std::string_view kRecipientMark = "\xA1\xB0";

// The ids of the marked friends that are known players (names compared without ASCII
// case), in the order of the friend list.
std::vector<uint32_t> FriendsChatRecipients() {
  std::vector<uint32_t> ids;
  if (!wb_GameSet || !wb_PlayerManager) return ids;
  const auto& names = wb_GameSet->FFriendNames;
  const auto& marks = wb_GameSet->FFriendTags;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i >= marks.size() || marks[i] != kRecipientMark) continue;
    const Twb_Player* player = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(names[i]));
    if (player) ids.push_back(static_cast<uint32_t>(player->FId));
  }
  return ids;
}

bool Fits16(int32_t v) { return v >= 0 && v <= 0xFFFF; }

// Every coordinate fits its 16-bit field; otherwise one log line for the request.
bool CoordinatesFit(const char* what, std::initializer_list<int32_t> values) {
  for (int32_t v : values)
    if (!Fits16(v)) {
      WriteErrorLog(Format("%s dropped: coordinate %d does not fit 16 bits", what, v));
      return false;
    }
  return true;
}

// A whole decimal number: an optional sign and digits, nothing else.
std::optional<int64_t> DecimalValue(std::string_view text) {
  int64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return std::nullopt;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

// ---- Chat ----

void TStageContext::SendPublicChat(const std::string& text) { Chat(kPublicChannel, text); }
void TStageContext::SendBroadcastChat(const std::string& text) { Chat(kBroadcastChannel, text); }
void TStageContext::SendSectChat(const std::string& text) { Chat(kSectChannel, text); }
void TStageContext::SendTeamChat(const std::string& text) { Chat(kTeamChannel, text); }
void TStageContext::SendPartyChat(const std::string& text) { Chat(kPartyChannel, text); }
void TStageContext::SendGreetingChat(const std::string& text) { Chat(kGreetingChannel, text); }
void TStageContext::SendWishChat(const std::string& text) { Chat(kWishChannel, text); }

void TStageContext::SendWhisper(int64_t playerId, const std::string& text) {
  if (wb_MsgSender) ::SendWhisper(*wb_MsgSender, playerId, text, ChatEditorLinks());
}

void TStageContext::SendFriendsChat(const std::string& text) {
  const std::vector<uint32_t> ids = FriendsChatRecipients();
  if (wb_MsgSender) ::SendFriendsChat(*wb_MsgSender, ids, text, ChatEditorLinks());
}

void TStageContext::SendServiceChat(const std::string& text) {
  if (wb_MsgSender) ::SendServiceChat(*wb_MsgSender, text);
}

void TStageContext::SendNearbyChat(const std::vector<uint32_t>& ids, const std::string& text) {
  // The count travels in one byte: the ids beyond the 255th stay behind.
  const size_t n = ids.size() < 255 ? ids.size() : 255;
  std::string m = wb_req::U8(0x04) + wb_req::U8(static_cast<int64_t>(n));
  for (size_t i = 0; i < n; ++i) m += wb_req::U32(ids[i]);
  m += ChatEditorLinks().Pack() + text;
  if (wb_Commute) wb_Commute->SendMsg(m);
}

void TStageContext::SendPassengerChat(const std::string& passengers, const std::string& text) {
  if (wb_MsgSender) SendGroupChat(*wb_MsgSender, passengers + text, ChatEditorLinks());
}

// ---- Lists, logout, nickname ----

void TStageContext::SendIdList(std::span<const int64_t> ids) {
  if (wb_MsgSender) ::SendIdList(*wb_MsgSender, ids);
}

void TStageContext::SendLogout() {
  if (wb_MsgSender) SendLeaveGame(*wb_MsgSender);
}

void TStageContext::SendNickname(const std::string& text) {
  if (wb_MsgSender) ::SendNickname(*wb_MsgSender, text);
}

// ---- Walking ----

void TStageContext::SendWalk(int32_t x, int32_t y, int32_t direction) {
  if (!CoordinatesFit("walk", {x, y})) return;
  if (wb_MsgSender && ::SendWalk(*wb_MsgSender, x, y, direction & 0xFF)) CancelWalkReport();
}

void TStageContext::SendChangeScene(int32_t x, int32_t y, int32_t direction, int32_t map) {
  if (!CoordinatesFit("scene change", {x, y})) return;
  if (wb_MsgSender) ::SendChangeScene(*wb_MsgSender, map & 0xFFFF, x, y, direction & 0xFF);
}

bool TStageContext::OwnPlace(int32_t& x, int32_t& y) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return false;
  x = own->GetX();
  y = own->GetY();
  return true;
}

void TStageContext::SendWalkReportFrom(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  if (!CoordinatesFit("walk report", {fromX, fromY, toX, toY})) return;
  SendOwnWalkReport(fromX, fromY, toX, toY);
}

void TStageContext::ReportWalk(int32_t x, int32_t y) {
  if (!CoordinatesFit("walk report", {x, y})) return;
  if (wb_NowTime - FLastWalkReport <= kWalkReportMs) {
    // Too soon: the target waits, and the next report starts from it.
    FWalkMarkX = x;
    FWalkMarkY = y;
    FWalkTargetX = x;
    FWalkTargetY = y;
    FWalkPending = true;
    return;
  }
  int32_t fromX = FWalkMarkX, fromY = FWalkMarkY;
  if (FWalkMarkX == -1 && !OwnPlace(fromX, fromY)) return;
  SendWalkReportFrom(fromX, fromY, x, y);
  FWalkPending = false;
  FWalkMarkX = -1;
  FLastWalkReport = wb_NowTime;
}

void TStageContext::FlushWalkReport() {
  if (!FWalkPending || wb_NowTime - FLastWalkReport <= kWalkReportMs) return;
  int32_t ox = 0, oy = 0;
  if (OwnPlace(ox, oy)) SendWalkReportFrom(ox, oy, FWalkTargetX, FWalkTargetY);
  FWalkPending = false;
  FWalkMarkX = -1;
  FLastWalkReport = wb_NowTime;
}

void TStageContext::CancelWalkReport() {
  FWalkPending = false;
  FWalkMarkX = -1;
}

// ---- Character creation ----

void TStageContext::RequestRoleName(const std::string& name) {
  if (FRoleSlotIndex == 0) FRoleName1 = name;
  else if (FRoleSlotIndex == 1) FRoleName2 = name;
  FRoleSlot = FRoleSlotIndex + 1;
  if (wb_MsgSender) SendCreateRole(*wb_MsgSender, FRoleSlot, name);
}

void TStageContext::SelectRole(uint8_t slot, const std::string& data) {
  FRoleSlot = slot;
  if (!wb_MsgSender) return;
  // The role a server transfer keeps: the main form's transfer target.
  SendSessionCheck(*wb_MsgSender, Form1 ? Form1->FTransferTarget : 0);
  SendEnterWorld(*wb_MsgSender, slot, data);
}

// ---- Answers ----

bool TStageContext::AnswerReferrer(bool ok, const std::string& text) {
  FReferrerSkipped = false;
  if (!ok) {
    // The player has no referrer: the account stands for itself. An account that is
    // no number in the id's range sends nothing.
    const std::optional<int64_t> own = DecimalValue(FAccount);
    if (own && *own >= 0 && *own <= 0xFFFFFFFFll) {
      if (wb_MsgSender) SendReferrer(*wb_MsgSender, *own, FReferrerValue);
    } else {
      WriteLog("referrer: the account is no id, nothing sent");
    }
    return true;
  }
  std::string_view id = text;
  if (id.size() >= kReferrerPrefix.size() && SameLetters(id.substr(0, kReferrerPrefix.size()), kReferrerPrefix))
    id.remove_prefix(kReferrerPrefix.size());
  const std::optional<int64_t> value = DecimalValue(id);
  if (!value || *value <= 0 || *value > 0xFFFFFFFFll) return false;
  if (wb_MsgSender) SendReferrer(*wb_MsgSender, *value, FReferrerValue);
  return true;
}

void TStageContext::OnMonthFeeAnswer(bool yes) {
  if (yes && wb_MsgSender) SendControlCode(*wb_MsgSender, 2);
}


