// The chat line of the control panel: the channel rules of a line sent, the history of
// the last lines, the whisper target, the channel choice and the switch key.
#include <algorithm>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/PanelStandIn.h"
#include "hud/ChannelPop.h"
#include "hud/CommandCommon.h"
#include "items/ChatAsks.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/NoteForm.h"
#include "hud/SelectTalkerForm.h"
#include "net/Commute.h"
#include "scene/Ozm_CartManager.h"
#include "text/DirtyWord.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "hud/HudState.h"

namespace {

// The least time between two lines, checked against the frame clock in SendChatLine.
constexpr uint32_t kChatIntervalMs = 2000;
constexpr int kServiceChannel = 7;

const char* const kNormalNames[Twb_ControlForm::kNormalChannels] = {
    "千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心", "天外飞仙"};
const char* const kTableNames[Twb_ControlForm::kTableChannels] = {"千里传音", "桌频交谈", "队伍交谈", "点人密频"};

void LogLine(const std::string& text, int32_t code, bool checkLinks = false) {
  if (wb_NoteForm) wb_NoteForm->AddChatLine(text, code, checkLinks, -1);
}

std::string OwnName() { return wb_Role1 ? wb_Role1->GetName() : std::string(); }

// Latin letters upper-cased; the bytes of double-byte characters and of item links
// stay as they are.
std::string UpperCase(const std::string& s) {
  // The copy keeps the length and byte positions of the original; FilterChatText relies on this to
  // cut the same bytes from both. A zero byte opens an item link, which is skipped whole so that
  // its data is not altered.
  std::string out = s;
  for (size_t i = 0; i < out.size();) {
    const auto b = static_cast<uint8_t>(out[i]);
    if (b == 0) {
      i += static_cast<size_t>(Twb_Editor::kLinkTokenSize);
    } else if (b >= 0x81) {
      i += 2;
    } else {
      if (b >= 'a' && b <= 'z') out[i] = static_cast<char>(b - 32);
      ++i;
    }
  }
  return out;
}

// Control bytes count as blanks too, except zero, which opens an item link and must not be
// stripped.
std::string TrimBlanks(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && static_cast<uint8_t>(s[a]) <= ' ' && s[a] != '\0') ++a;
  while (b > a && static_cast<uint8_t>(s[b - 1]) <= ' ' && s[b - 1] != '\0') --b;
  return s.substr(a, b - a);
}

// Whether p starts a character of s: double-byte characters and item links are
// stepped over whole.
bool OnCharacter(const std::string& s, size_t p) {
  // The walk has to begin at the start of the text, because a byte alone does not tell whether it
  // is the first or second half of a character. With a double-byte character in front, position 1
  // gives false and position 2 true.
  size_t i = 0;
  while (i < p) {
    const auto b = static_cast<uint8_t>(s[i]);
    i += b == 0 ? static_cast<size_t>(Twb_Editor::kLinkTokenSize) : b >= 0x81 ? 2 : 1;
  }
  return i == p;
}

// The chat's table-server mode is the connection's guest-server flag, its
// contest-server mode the cross-server mode flag.
bool TableServer() { return wb_Commute && wb_Commute->FGuestServer != 0; }
bool ContestServer() { return wb_Commute && wb_Commute->FCrossServerMode != 0; }

bool OnTableMaps() {
  const int32_t map = CurrentMapNo();
  return map >= 17334 && map <= 17336;
}

}  // namespace


// Words are looked for in Search and the same byte ranges are cut from Shown, so the two must line
// up byte for byte. With Shown "aBadb", Search "ABADB" and the word "BAD", the match at 1 takes
// three bytes from each and leaves "ab". An empty Search matches nothing and returns Shown
// unchanged.
std::string Twb_ControlForm::FilterChatText(const std::string& Shown, const std::string& Search, bool Filtering) {
  if (!Filtering || !wb_DirtyWord) return Shown;
  // A word is cut at most this often, so a list that keeps matching cannot hold the
  // frame.
  constexpr int kCutsPerWord = 101;
  std::string shown = Shown;
  std::string search = Search;
  for (size_t w = 0; w < wb_DirtyWord->Count(); ++w) {
    const std::string& word = wb_DirtyWord->Word(w);
    // An empty word would match at position 0 and cut nothing, using up all the passes.
    if (word.empty()) continue;
    // Each pass searches from the start again, so a word that a cut has just joined together is
    // found too: "BABADD" loses "BAD" at 2, becomes "BAD" and is cut again.
    for (int n = 0; n < kCutsPerWord; ++n) {
      // A match that begins inside a character (the second byte of one and the first
      // of the next) is no word of the text: cutting it would leave half a character.
      size_t p = search.find(word);
      while (p != std::string::npos && !OnCharacter(search, p)) p = search.find(word, p + 1);
      if (p == std::string::npos) break;
      search.erase(p, word.size());
      // The shown text is the search text's other case: the same bytes go, as far as
      // it reaches.
      if (p < shown.size()) shown.erase(p, word.size());
    }
  }
  return shown;
}

// An index outside the list gives an empty string, not null, so the result can be drawn as it is.
const char* Twb_ControlForm::ChannelName(bool tableList, int index) {
  if (tableList) return index >= 0 && index < kTableChannels ? kTableNames[index] : "";
  return index >= 0 && index < kNormalChannels ? kNormalNames[index] : "";
}

// On a table server, maps 17334 to 17336 bring the normal channel list back.
bool Twb_ControlForm::TableListInForce() { return TableServer() && !OnTableMaps(); }

// ---- Sending ----

void Twb_ControlForm::SendChatLine() {
  // An early return leaves the text in the editor for another try. The line enters the history and
  // is cleared only after one of the three senders has returned true.
  Twb_Editor* editor = FChatEditor;
  if (!editor) return;
  const uint32_t now = wb_NowTime;
  // Unsigned subtraction keeps working when the clock wraps: a last time 1000 before the wrap and
  // a present time of 500 give 1500, which is still too soon.
  if (now - FLastChatTime < kChatIntervalMs) return;
  // The search runs on an upper-cased copy, so a word the list holds in capitals is cut however it
  // was typed. The pass further down searches the text in its own case.
  if (chat_asks::HasDirtyWord(editor->Text)) editor->SetText(FilterChatText(editor->Text, UpperCase(editor->Text), true));
  if (wb_Role1 && wb_Role1->FStatus[Twb_Role::kFaintStatus] > Twb_Role::kFaintLimit) {
    note_form::Notice("昏迷中......");
    return;
  }
  if (editor->Text.empty()) return;
  // The interval starts here, before the remaining checks, so a line refused below also holds up
  // the next try. An empty line or a faint does not start it.
  FLastChatTime = now;
  // Without the right to talk, the service channel alone stays open.
  if (SessionValue(&THudState::wb_MayTalk) == 0 && FChannel != kServiceChannel) return;

  editor->SetText(FilterChatText(editor->Text, editor->Text, chat_asks::HasDirtyWord(editor->Text)));
  const std::string T = editor->Text;
  // T is the text shown in the player's own log, C the text sent. A text with item links gets an
  // empty search string, so this last pass cuts nothing from it.
  const std::string S = editor->LinkCount == 0 ? UpperCase(T) : std::string();
  const std::string C = FilterChatText(T, S, chat_asks::HasDirtyWord(T));

  if (Twb_CommandForm::IsJailMap(CurrentMapNo()) &&
      (FChannel == 0 || FChannel == 3 || FChannel == 4 || FChannel == 5)) {
    note_form::Notice("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道");
    return;
  }
  // Done before the sender decides, so the chat rows come up even for a line that is then refused.
  if (wb_NoteForm) {
    wb_NoteForm->FDisplayMode = 1;
    wb_NoteForm->FRowsShown = true;
  }
  // Both flags set: the contest server's rules.
  const bool sent = ContestServer() ? SendContest(T, C) : TableServer() ? SendTable(T, C) : SendNormal(T, C);
  // True means the line is used up, not that it went out: a refusal for low hydration also returns
  // true, so that line is stored and cleared. False keeps it in the editor.
  if (!sent) return;
  // The history is a ring of 20 slots, and the index names the slot to write next; after slot 19
  // it returns to 0 and overwrites. HistoryBack and HistoryForward move the same index, so a line
  // sent after paging replaces the entry last shown.
  FChatHistory[static_cast<size_t>(FChatHistoryIndex)] = editor->Text;
  FChatHistoryIndex = FChatHistoryIndex >= 19 ? 0 : FChatHistoryIndex + 1;
  editor->Clear();
}

// The same public line passes three times: first it is kept with count 0, then the count goes to 1
// and 2, and the fourth try is refused. A different line starts again at 0. The kept line is
// shared by the normal, contest and table senders.
bool Twb_ControlForm::PassesRepeatRule(const std::string& T) {
  const TPublicLineAsked kept = chat_asks::PublicLine();
  // The trimmed form is compared too, so adding blanks around a kept "hi" does not make it a new
  // line.
  if (kept.Line == TrimBlanks(T) || kept.Line == T) {
    if (kept.Repeats >= 2) {
      note_form::Notice("换个话题吧");
      return false;
    }
    chat_asks::KeepPublicLine(kept.Line, static_cast<uint8_t>(kept.Repeats + 1));
  } else {
    chat_asks::KeepPublicLine(T, 0);
  }
  return true;
}

// Returns nothing, and its callers report true whatever happens, so a whisper refused with a
// notice is cleared from the editor as well.
void Twb_ControlForm::Whisper(const std::string& T, const std::string& C, bool table) {
  if (FTalkTargetId == 0) {
    note_form::Notice("未选定交谈对象");
    return;
  }
  const Twb_PlayerManager* players = wb_PlayerManager;
  // The target is looked up again for each whisper, since only its id is kept and the player may
  // have left since being chosen.
  const Twb_Player* target = players ? players->GetByIndex(players->IndexOfId(FTalkTargetId)) : nullptr;
  if (!target) {
    note_form::Notice("此人不在线上");
    return;
  }
  if (table) {
    std::string m = "1/";
    // The id goes out low byte first: 0x01020304 becomes 04 03 02 01. The unsigned cast keeps the
    // shift free of sign bits.
    for (int i = 0; i < 4; ++i) m.push_back(static_cast<char>(static_cast<uint32_t>(FTalkTargetId) >> (8 * i)));
    if (wb_Commute) wb_Commute->SendMsg(m + C);
  } else {
    chat_asks::SendWhisper(FTalkTargetId, C);
  }
  LogLine("<密>" + OwnName() + "->" + target->GetName() + ": " + T, 3, table);
  // Only a reminder: the whisper has already been sent by now.
  if (!chat_asks::Settings("whisper switch").WhisperOpen) note_form::Notice("你的密频没有打开喔！");
}

bool Twb_ControlForm::SendNormal(const std::string& T, const std::string& C) {
  const std::string N = OwnName();
  Twb_Role* role = wb_Role1;
  switch (FChannel) {
    case 0:
      // The right to talk is tested first, so a player without it does not use up a repeat. The
      // contest and table senders keep the same order.
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0 || !PassesRepeatRule(T)) return false;
      chat_asks::Send(TChatKind::Public, C);
      LogLine("<全>" + N + ": " + T, 1);
      return true;
    case 1:
      Whisper(T, C, false);
      return true;
    case 2: {
      const TOzm_CartManager* carts = wb_CartManager;
      if (role && role->FRidingCart != 0 && carts && carts->FInteriorView) {
        // Inside a cart the quiet word goes to the ones riding along.
        chat_asks::SendToPassengers(carts->GetFellowPassengers(), C);
      } else {
        std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
        const uint8_t n = wb_ManManager ? wb_ManManager->CollectNearbyIds(ids) : 0;
        std::vector<uint32_t> list;
        // Only the first n entries of the fixed array are filled; without a manager n is 0 and the
        // list stays empty.
        for (uint8_t i = 0; i < n; ++i) list.push_back(static_cast<uint32_t>(ids[i]));
        chat_asks::SendNearby(list, C);
      }
      LogLine("<轻>" + N + ": " + T, 7);
      if (wb_ManManager && wb_ManManager->FOwnMan) wb_ManManager->FOwnMan->ShowSpeech(T, true);
      return true;
    }
    case 3: {
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0 || !role || role->GetSectId() == 0) return false;
      // Exempt lifts both the need for 2 hydration and the cost; Free lifts only the cost, so the
      // 2 must still be there. Otherwise a line takes 5 down to 3.
      const TDrinkRuleAsked drink = chat_asks::DrinkRule();
      const bool exempt = drink.Exempt;
      if (role->FHydration < 2 && !exempt) {
        note_form::Notice("饮水度不足");
        return true;
      }
      chat_asks::Send(TChatKind::Sect, C);
      LogLine("<门>" + N + ": " + T, 4);
      if (!exempt && !drink.Free) role->FHydration = static_cast<uint8_t>(std::max(0, role->FHydration - 2));
      return true;
    }
    case 4:
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0 || !role || role->GetOrgId() == 0) return false;
      chat_asks::Send(TChatKind::Org, C);
      LogLine("<组>" + N + ": " + T, 5);
      return true;
    case 5:
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0 || !role || role->GetPartyId() == 0) return false;
      chat_asks::Send(TChatKind::Team, C);
      LogLine("<队>" + N + ": " + T, 6);
      return true;
    case 6:
      // With no friend marked the line is not sent, yet it counts as used up and is cleared.
      if (!chat_asks::Settings("friends chat marks").MarkedFriend) {
        note_form::Notice("请在好友名单设定交谈的朋友");
        return true;
      }
      chat_asks::Send(TChatKind::Friends, C);
      LogLine("<友>" + N + ": " + T, 13);
      return true;
    case 7:
      chat_asks::Send(TChatKind::Service, C);
      LogLine("<客>" + N + ": " + T, 7);
      return true;
    case 8:
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0) return false;
      chat_asks::Send(TChatKind::Broadcast, C);
      LogLine("<仙>" + N + ": " + T, 0, true);
      return true;
    default:
      return true;
  }
}

// Handles the channels whose rules differ in the contest and passes 1, 3 and 6 on to SendNormal.
bool Twb_ControlForm::SendContest(const std::string& T, const std::string& C) {
  Twb_Role* role = wb_Role1;
  switch (FChannel) {
    case 0: {
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0 || !PassesRepeatRule(T)) return false;
      // Only a role with more than 100 combat experience needs and pays the 5 hydration; at
      // exactly 100 the line is free. A missing role counts as not seasoned, which also guards the
      // uses of role below.
      const bool seasoned = role && role->FCombatExp > 100;
      const TDrinkRuleAsked drink = chat_asks::DrinkRule();
      const bool exempt = drink.Exempt;
      if (seasoned && !exempt && role->FHydration < 5) {
        note_form::Notice("饮水度不足");
        return true;
      }
      chat_asks::Send(TChatKind::Public, C);
      LogLine("<全>" + OwnName() + ": " + T, 1);
      if (seasoned && !exempt && !drink.Free)
        role->FHydration = static_cast<uint8_t>(std::max(0, role->FHydration - 5));
      return true;
    }
    case 2: {
      std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
      const uint8_t n = wb_ManManager ? wb_ManManager->CollectNearbyIds(ids) : 0;
      std::vector<uint32_t> list;
      for (uint8_t i = 0; i < n; ++i) list.push_back(static_cast<uint32_t>(ids[i]));
      chat_asks::SendNearby(list, C);
      // Masked in the contest.
      LogLine("<轻>蒙面人: " + T, 7);
      if (wb_ManManager && wb_ManManager->FOwnMan) wb_ManManager->FOwnMan->ShowSpeech(T, true);
      return true;
    }
    case 4:
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0 || !role || role->GetOrgId() == 0) return false;
      if (role->FHydration < 2 && !chat_asks::DrinkRule().Exempt) {
        note_form::Notice("饮水度不足");
        return true;
      }
      chat_asks::Send(TChatKind::Org, C);
      LogLine("<组>" + OwnName() + ": " + T, 5);
      return true;
    case 5:
      chat_asks::Send(TChatKind::Team, C);
      LogLine("<队>" + OwnName() + ": " + T, 6);
      return true;
    // Nothing is sent on these two channels here, but the line is still cleared.
    case 7:
    case 8:
      return true;
    default:
      return SendNormal(T, C);
  }
}

// The channel numbers follow the table list, so 1 is table talk, 2 the team and 3 the whisper,
// unlike in SendNormal.
bool Twb_ControlForm::SendTable(const std::string& T, const std::string& C) {
  const std::string N = OwnName();
  // The channel byte is the channel index plus one: channel 0 goes out as "1." followed by byte 1
  // and the text.
  auto raw = [](char channel, const std::string& text) {
    if (wb_Commute) wb_Commute->SendMsg(std::string("1.") + channel + text);
  };
  switch (FChannel) {
    case 0:
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0 || !PassesRepeatRule(T)) return false;
      raw('\x01', C);
      LogLine("<全>" + N + ": " + T, 1, true);
      return true;
    case 1:
      raw('\x02', C);
      LogLine("<桌>" + N + ": " + T, 7, true);
      return true;
    case 2:
      if (SessionValue(&THudState::wb_MayTalkPublicly) == 0) return false;
      raw('\x03', C);
      LogLine("<队>" + N + ": " + T, 5, true);
      return true;
    case 3:
      Whisper(T, C, true);
      return true;
    default:
      return true;
  }
}

// ---- History, channels, talk target ----

void Twb_ControlForm::HistoryBack() {
  // The index names the next free slot, so stepping back before reading shows the newest line
  // first: after three lines it is 3, and slot 2 is shown.
  FChatHistoryIndex = FChatHistoryIndex <= 0 ? 19 : FChatHistoryIndex - 1;
  if (FChatEditor) FChatEditor->SetText(FChatHistory[static_cast<size_t>(FChatHistoryIndex)]);
}

void Twb_ControlForm::HistoryForward() {
  FChatHistoryIndex = FChatHistoryIndex >= 19 ? 0 : FChatHistoryIndex + 1;
  if (FChatEditor) FChatEditor->SetText(FChatHistory[static_cast<size_t>(FChatHistoryIndex)]);
}

// Numbers above 6 fall back to 0, so channels 7 and 8 cannot be chosen this way; SetChannel takes
// them.
void Twb_ControlForm::SelectChannel(int32_t index) {
  if (index < 0) return;
  if (index > 6) index = 0;
  FChannel = index;
  if (FChannelButton) FChannelButton->SetIndex(index);
  // The focus stays where it is: the game stage selects its first channel at the
  // start, and the keys then still belong to the map.
}

// Unlike SelectChannel, this ignores a number outside 0 to 8 and moves the focus to the chat line,
// ready for typing.
void Twb_ControlForm::SetChannel(int32_t index) {
  if (index < 0 || index > 8) return;
  FChannel = index;
  if (FChannelButton) FChannelButton->SetIndex(index);
  if (FChatEditor && wb_MenuHandler) wb_MenuHandler->SetFocus(FChatEditor);
  // Channel 1 is the whisper except on a table server, so only then is the talker window asked to
  // take the focus. It comes after the editor's turn so that its request is the last one.
  if (index == 1 && !TableServer() && SessionSlot(&THudState::wb_SelectTalkerForm)) SessionSlot(&THudState::wb_SelectTalkerForm)->FocusEditor();
}

// The name is turned into an id at once, as whispers go by id. An unknown name leaves the earlier
// target in place.
void Twb_ControlForm::SetTalkTargetByName(bool accepted, const std::string& name) {
  if (!accepted) return;
  const Twb_PlayerManager* players = wb_PlayerManager;
  const Twb_Player* p = players ? players->GetByIndex(players->IndexOfName(name)) : nullptr;
  if (!p) {
    note_form::Notice(name + " 不在游戏中");
    return;
  }
  FTalkTargetId = p->FId;
  LogLine("交谈对象设为 " + name, 2, true);
  SelectChannel(1);
}

// An id that is not found is ignored without a notice, and the earlier target stays.
void Twb_ControlForm::SetTalkTarget(int32_t id) {
  const Twb_PlayerManager* players = wb_PlayerManager;
  const Twb_Player* p = players ? players->GetByIndex(players->IndexOfId(id)) : nullptr;
  if (!p) return;
  FTalkTargetId = id;
  LogLine("交谈对象设为 " + p->GetName(), 3, true);
  // The whisper is index 3 in the table list and 1 in the normal one.
  if (TableListInForce()) {
    SelectChannel(3);
    if (FChannelButton) FChannelButton->SetCaption(kTableNames[3]);
  } else {
    SelectChannel(1);
  }
}

void Twb_ControlForm::OpenChannelPop() {
  if (SessionSlot(&THudState::wb_ChannelPop)) SessionSlot(&THudState::wb_ChannelPop)->PopupAt(0, 0);
}

// Tries the seven other channels in order, wrapping after 7: with 2 and 5 switched on and 5
// current, it passes 6, 7, 0 and 1 and returns 2. If no other is on, the current channel stays,
// whatever its own flag says.
int32_t Twb_ControlForm::NextSwitchChannel(int32_t current, const std::array<uint8_t, 8>& flags) {
  for (int step = 1; step < 8; ++step) {
    const int32_t c = (current + step) % 8;
    if (c >= 0 && flags[static_cast<size_t>(c)] != 0) return c;
  }
  return current;
}

// The flags are read from the settings at each press, not from the window's working copy.
void Twb_ControlForm::SwitchChannelKey() { SetChannel(NextSwitchChannel(FChannel, chat_asks::Settings("channel switches").ChannelSwitches)); }

// ---- Windows in the panel's place ----

void MirrorChatEnter(Twb_Editor& Line) {
  // The text goes through the panel's own editor, so the interval, word filter and channel rules
  // apply to this line as well.
  Twb_ControlForm* panel = wb_ControlForm;
  if (!panel || !panel->FChatEditor) return;
  panel->FChatEditor->SetText(Line.Text);
  panel->SendChatLine();
  // The panel clears its line once it went out; a line it kept stays here too.
  if (panel->FChatEditor->Text != Line.Text) Line.Clear();
}

void MirrorChatHistory(Twb_Editor& Line, bool Back) {
  // Pages with the panel's own history index, so both lines share one place in the history.
  Twb_ControlForm* panel = wb_ControlForm;
  if (!panel || !panel->FChatEditor) return;
  if (Back) panel->HistoryBack();
  else panel->HistoryForward();
  Line.SetText(panel->FChatEditor->Text);
}
