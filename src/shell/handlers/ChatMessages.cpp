// Chat lines and system notices: the chat of every channel (4), the trade channel
// (120), the server's notices (20), nicknames (21), the assessment of an opponent
// (117), the server's message box (255) and the guest channel (199).
#include <string>
#include <string_view>

#include "engine/util/StrUtils.h"
#include "features/contests/ContestServices.h"
#include "features/contests/GiftOpeners.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/NoteForm2.h"
#include "hud/TalkerPop.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/ServerProbes.h"
#include "net/requests/MsgSender.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "world/session/HandlerKit.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "text/LocaleText.h"
#include "ui/MessageForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "hud/HudState.h"
#include "shell/ShellState.h"

namespace {

using handlers::KnownPlayer;
using handlers::ManOnMap;
using note_form::Notice;

// Chat channels of code 4.
enum : uint8_t {
  // These are the numbers sent in the message, not the history numbers that AddChat takes. Nothing
  // is named for 10, and a line on it is dropped because BuildChatLine returns an empty string for
  // it.
  kChannelAll = 1,
  kChannelBroadcast = 2,
  kChannelWhisper = 3,
  kChannelSect = 4,
  kChannelOrg = 5,
  kChannelTeam = 6,
  kChannelNear = 7,
  kChannelSell = 8,
  kChannelRumour = 9,
  kChannelFlower = 11,
  kChannelFriend = 12,
  kChannelWish = 13,
};

// Ids of the game masters, named by their id.
constexpr int32_t kFirstGmId = 100;
constexpr int32_t kLastGmId = 400;
// Own ids up to these see the speaker ids beside the names, and the rumour's speaker.
constexpr int32_t kIdDisplayLimit = 1100;
// The two limits differ by one: an own id of 1100 can still see speaker ids beside names, but gets
// rumours without their speaker.
constexpr int32_t kRumourSpeakerLimit = 1099;
// The maps where players of several servers meet.
constexpr int32_t kFirstJoinedMap = 17334;
constexpr int32_t kLastJoinedMap = 17336;

// The channel here is a history number, from HistoryChannel or fixed by the caller. Lines that no
// character speaks pass -1 as the speaker.
void AddChat(const std::string& text, int32_t channel, int32_t speaker) {
  if (wb_NoteForm) wb_NoteForm->AddChatLine(text, channel, true, speaker);
}

bool Ignored(int32_t id) { return wb_GameSet && wb_GameSet->IsIgnored(id); }

// Without an own character the result is -1, which lies outside the joined maps, so chat then
// takes the ordinary path.
int32_t OwnMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : -1;
}

std::string OwnName() { return wb_Role1 ? wb_Role1->GetName() : std::string(); }

// The line a character says on the near channels shows over its head.
void ShowSpeech(Twb_Man* man, const std::string& text) {
  if (man) man->ShowSpeech(text, true);
}

// History channels of the chat lines by chat channel (0: no line).
int32_t HistoryChannel(uint8_t channel) {
  // The two numberings overlap: friend chat (12) is filed under 13, which as a chat channel means
  // a wish. A result must therefore never be passed through here again. Channels 1 to 9 keep their
  // number.
  switch (channel) {
    case kChannelFlower:
    case kChannelWish:
      return 14;
    case kChannelFriend:
      return 13;
    default:
      return channel >= kChannelAll && channel <= kChannelRumour ? channel : 0;
  }
}

}  // namespace

// The stage's own role id goes first; the role object is asked only while that is 0. With neither,
// the result is 0.
int32_t TStageContext::OwnId() const {
  if (FRoleId != 0) return static_cast<int32_t>(FRoleId);
  return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
}

// An empty result means that there is nothing to show, and OnChatMessage then drops the message.
// The target matters only for flowers and wishes.
std::string TStageContext::BuildChatLine(uint8_t channel, int32_t target, const std::string& name,
                                         const std::string& text) const {
  // The empty first element lets channels 1 to 8 index the table directly, so 3 gives "<密>". The
  // range test below must stay in step with the table's length.
  static const char* const kTags[] = {"", "<全>", "<仙>", "<密>", "<门>", "<组>", "<队>", "<轻>", "<卖>"};
  if (channel >= kChannelAll && channel <= kChannelSell) return kTags[channel] + name + ": " + text;
  if (channel == kChannelRumour) {
    if (OwnId() > kRumourSpeakerLimit) return "<谣>: " + text;
    return "<谣>" + name + ": " + text;
  }
  if (channel == kChannelFriend) {
    if (!wb_GameSet || !wb_GameSet->FFriendChannel) return std::string();
    return "<友>" + name + ": " + text;
  }
  if (channel == kChannelFlower || channel == kChannelWish) {
    const bool flower = channel == kChannelFlower;
    const std::string tag = flower ? "<情>" : "<愿>";
    // A gift to the own player takes the name from the own role and needs no player lookup. For
    // another receiver the lookup must succeed, or no line is made.
    if (target == OwnId()) {
      if (flower) return tag + name + ": " + OwnName() + ", " + text;
      if (text.empty()) return tag + name + "默然不语地送了一个天灯给" + "你";
      return tag + name + ": " + OwnName() + "," + text;
    }
    const Twb_Player* to = KnownPlayer(target);
    if (!to) return std::string();
    const std::string& toName = to->GetName();
    if (flower) {
      // Flowers with nothing but blanks count as sent without words; the wish below tests its text
      // untrimmed.
      if (Trim(text).empty()) return tag + name + "送花给" + toName;
      return tag + name + "封" + toName + "说" + ": " + text;
    }
    if (text.empty()) return tag + name + "默然不语地送了一个天灯给" + toName;
    return tag + name + "为" + toName + "许愿" + ": " + text;
  }
  return std::string();
}

namespace {

// The steps build on each other: the target is cut off before the item links are read, the speaker
// is settled before the text is filtered, and the masking of the joined maps comes before the
// ordinary line is built.
void OnChatMessage(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t channel = r.U8("the channel");
  const int32_t speaker = r.I32("the speaker");
  std::string rest = r.Rest();
  // The probe is answered before the speaker is looked up, so the reply goes out even for an
  // unknown or ignored speaker, and nothing is shown.
  if (channel == kChannelWhisper && rest == wb_probe::kWhisperProbeText) {
    if (wb_Commute) wb_Commute->SendMsg(wb_probe::ProbeReply(wb_probe::kWhisperProbeReply));
    return;
  }
  int32_t target = 0;
  // On these two channels the text starts with the receiver's 32-bit id, which has to go before
  // the rest is treated as words.
  if (channel == kChannelFlower || channel == kChannelWish) {
    TPayloadReader t(rest, Stage.FDispatchCode);
    target = t.I32("the target");
    rest = t.Rest();
  }
  if (wb_NoteForm && !wb_NoteForm->ReadItemLinks(rest)) r.Fail("the item links", "more than five, or the text ends inside them");

  std::string name;
  // This range skips both the player lookup and the ignore list, so id 250 speaks as "GM250"
  // without a player record.
  if (speaker >= kFirstGmId && speaker <= kLastGmId) {
    name = "GM" + std::to_string(speaker);
  } else {
    const Twb_Player* player = KnownPlayer(speaker);
    // A broadcast from an unknown speaker goes on with an empty name; on the other channels the
    // line is dropped.
    if (!player && channel != kChannelBroadcast) return;
    if (Ignored(speaker)) return;
    if (player) name = player->GetNameForDisplay();
  }
  name = TStageContext::ConvertDoubleByteText(name);
  // The prefixed name is also what the whisper pop-up receives below. Speaker 5012 becomes "5012 "
  // followed by the name.
  if (SessionValue(&TShellState::wb_IdDisplay) && Stage.OwnId() <= kIdDisplayLimit) name = std::to_string(speaker) + " " + name;
  const std::string text = Twb_ControlForm::FilterChatText(rest, UpperCaseLatin(rest), Stage.HasDirtyWord(rest));

  const int32_t map = OwnMap();
  if (map >= kFirstJoinedMap && map <= kLastJoinedMap) {
    // Players of other servers stay masked: team lines only from the own server's
    // players, nearby lines without the speaker's name.
    if (channel == kChannelTeam) {
      // The player is looked up again because the name alone does not tell the server. GM ids,
      // which skipped the first lookup, need a player record here.
      const Twb_Player* player = KnownPlayer(speaker);
      const std::string ownTag = wb_PlayerManager ? wb_PlayerManager->FOwnServerTag : std::string();
      if (!player || player->FServerTag != ownTag) return;
      AddChat("<伺服器>" + player->GetName() + ": " + text, HistoryChannel(channel), speaker);
      return;
    }
    if (channel == kChannelNear) {
      AddChat("<轻>蒙面人: " + text, HistoryChannel(channel), speaker);
      ShowSpeech(ManOnMap(speaker), text);
      return;
    }
  }

  const std::string line = Stage.BuildChatLine(channel, target, name, text);
  // Leaving here also skips the pop-up and the speech over the head, so a friend line with that
  // channel switched off has no effect at all.
  if (line.empty()) return;
  if (Twb_TalkerPop* pop = SessionSlot(&THudState::wb_TalkerPop); pop && channel == kChannelWhisper) pop->AddTalker(speaker, name);
  if (channel == kChannelNear) ShowSpeech(ManOnMap(speaker), text);
  std::string tagged;
  // When this returns true, the tagged text replaces the built line and is filed with the team
  // lines (6). A near line has already appeared over the speaker's head by then.
  if (Stage.WarSideLine(speaker, text, tagged)) {
    AddChat(tagged, 6, speaker);
    return;
  }
  AddChat(line, HistoryChannel(channel), speaker);
}

void OnSellChannelChat(TStageContext&, TPayloadReader& r) {
  const std::string payload(r.Whole());
  AddChat("<卖>: " + payload, 15, -1);
}

void OnSystemNotice(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  if (kind == 4) {
    const uint32_t serverValue = r.U32("value A");
    const uint32_t itemTime = r.U32("value B");
    // The third value is optional: a message that ends after value B is accepted too.
    if (r.Has(4)) r.U32("value C");  // sent, not used
    if (wb_MsgSender) wb_MsgSender->SetServerValue(static_cast<int32_t>(serverValue));
    if (wb_Role1) wb_Role1->RotItems(itemTime);
    if (Twb_ItemForm* bag = SessionSlot(&TItemsState::wb_ItemForm)) bag->ReloadBag();
    // The daily login gift window, unless daily flag 10 is set, when keyed entry 5
    // holds a value (both come with the contest message's gift values).
    const TContestServicesState* gifts = ContestServices();
    if (gifts && !gifts->TestGiftFlag(10) && gifts->FindKeyed(5).Value > 0) OpenDayLoginWindow();
    return;
  }
  Stage.ShowSystemNotice(kind, r.Rest());
}

}  // namespace

// Kinds without a case, such as 0 or 14, are dropped silently. Kind 4 carries numbers and is
// handled by OnSystemNotice before it gets here.
void TStageContext::ShowSystemNotice(uint8_t kind, const std::string& text) {
  switch (kind) {
    case 1:
      AddChat("每日公告: " + text, 10, -1);
      return;
    case 2: {
      if (wb_NoteForm2) wb_NoteForm2->AddChatLine(text, 21);
      if (!wb_GameSet) return;
      static const std::string kKilledBy = "将你杀死";
      static const std::string kKilled = "你杀死";
      const std::string entry = LocalDateTimeToStr(Now()) + ":" + text;
      // The size test must come first, since the subtraction would wrap for a shorter text. A
      // death ends with its phrase and a kill starts with its own; a text matching both counts as
      // a death.
      if (text.size() >= kKilledBy.size() && text.compare(text.size() - kKilledBy.size(), kKilledBy.size(), kKilledBy) == 0)
        wb_GameSet->FDeathNotes.push_back(entry);
      else if (text.compare(0, kKilled.size(), kKilled) == 0)
        wb_GameSet->FKillNotes.push_back(entry);
      return;
    }
    case 3: {
      AddChat("系统讯息: " + text, 12, -1);
      // "目前伺服器的时间为2008/01/01 ...": the date's first slash stands at position 23.
      static const std::string kTimePrefix = "目前伺服器的时间为";
      // Counted from 0 in bytes, at two bytes a character: the nine characters of the prefix take
      // 0 to 17, the year 18 to 21, and the slash is at 22.
      constexpr size_t kSlashAt = 22;
      constexpr size_t kTimeFrom = 18;
      // A slash at 22 proves that the text is longer than 18 bytes, so substr cannot throw. The
      // sample above leaves "2008/01/01 ...".
      if (text.find(kTimePrefix) != std::string::npos && text.find('/') == kSlashAt)
        FServerTimeText = text.substr(kTimeFrom);
      // The flag stays set until the closing notice arrives. In stage 3 the walk target is cleared
      // as well, and the closing notice does not bring it back.
      if (text.find("系统存档中") != std::string::npos) {
        FServerSaving = true;
        if (FStage == 3 && wb_ManManager) wb_ManManager->FWalkTarget = -1;
      } else if (text.find("系统存档结束") != std::string::npos) {
        FServerSaving = false;
      }
      return;
    }
    case 13:
      AddChat(text, 14, -1);
      return;
    default:
      // Kinds 5 to 12 become channels 21 to 28, so kind 5 shares channel 21 with the kill notices
      // of kind 2.
      if (kind >= 5 && kind <= 12 && wb_NoteForm2) wb_NoteForm2->AddChatLine(text, kind + 16);
      return;
  }
}

namespace {

// Only a change of the own nickname is announced, and that does not depend on the player being
// found.
void OnNicknameChanged(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const std::string nickname = r.Rest();
  if (Twb_Player* player = KnownPlayer(id)) player->SetNickname(nickname);
  if (id == Stage.OwnId()) Notice("外号更改为 " + nickname);
}

// The message carries only a grade, rising from 1 for the weakest opponent to 9; the name comes
// from the command form as it stands when the answer arrives.
void OnTauntText(TStageContext&, TPayloadReader& r) {
  const uint8_t a = r.U8("the assessment");
  const std::string n = wb_CommandForm ? wb_CommandForm->FTargetName : std::string();
  switch (a) {
    case 1: return Notice(n + " 简直就是不堪一击!");
    case 2: return Notice("你赤手空拳就可以打败 " + n + " 这种对手");
    case 3: return Notice("嘿嘿! 这下看 " + n + " 要往哪里跑?");
    case 4: return Notice(n + " 看起来好像很好欺负的样子");
    case 5: return Notice(n + " 看起来比你弱小一些");
    case 6: return Notice(n + " 看起来跟你旗鼓相当");
    case 7: return Notice("你需要些运气才能打败这样的敌人...");
    case 8: return Notice("看来你可能需要很多的运气跟一些超级装备!");
    case 9: return Notice("你为什么不干脆先帮自己挖好坟墓呢?");
    default: return;
  }
}

void OnServerMessageBox(TStageContext&, TPayloadReader& r) {
  const std::string payload(r.Whole());
  // The server's words, not their count.
  if (wb_MessageForm) wb_MessageForm->ShowMessage(payload);
}

// The leading byte is read only to reach the speaker. Guests appear by number, so speaker 52 gives
// "<客>52: ", and 0 stands for the system. The lines are filed with the near channel's (7).
void OnGuestChat(TStageContext&, TPayloadReader& r) {
  r.U8("the leading byte");
  const int32_t speaker = r.I32("the speaker");
  const std::string text = r.Rest();
  const std::string who = speaker != 0 ? std::to_string(speaker) : std::string("系统");
  AddChat("<客>" + who + ": " + text, 7, speaker);
}

}  // namespace

void RegisterChatHandlers(TDispatch& d) {
  d.Add(4, "OnChatMessage", OnChatMessage);
  d.Add(20, "OnSystemNotice", OnSystemNotice);
  d.Add(21, "OnNicknameChanged", OnNicknameChanged);
  d.Add(117, "OnTauntText", OnTauntText);
  d.Add(120, "OnSellChannelChat", OnSellChannelChat);
  d.Add(199, "OnGuestChat", OnGuestChat);
  d.Add(255, "OnServerMessageBox", OnServerMessageBox);
}
