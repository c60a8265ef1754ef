// The stage's answers to what the control panel's chat line asks: the word check, the
// chat requests and the per-character chat settings.
#include <algorithm>

#include "shell/MainForm.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "world/Editions.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

namespace {

// The special option "点人密频" (whisper open) and the eight channel-switch flags.
constexpr size_t kWhisperOption = 77;
constexpr size_t kFirstSwitchOption = 29;

// The forwarders are named after the channel bytes: 5 is the organisation, 6 the team.
void SendChat(TChatTyped& e) {
  TStageContext* stage = StageContext();
  if (!stage) return;
  switch (e.Kind) {
    case TChatKind::Public: return stage->SendPublicChat(e.Text);
    case TChatKind::Broadcast: return stage->SendBroadcastChat(e.Text);
    case TChatKind::Sect: return stage->SendSectChat(e.Text);
    case TChatKind::Org: return stage->SendTeamChat(e.Text);
    case TChatKind::Team: return stage->SendPartyChat(e.Text);
    case TChatKind::Whisper: return stage->SendWhisper(static_cast<uint32_t>(e.Target), e.Text);
    case TChatKind::Friends: return stage->SendFriendsChat(e.Text);
    case TChatKind::Nearby: return stage->SendNearbyChat(e.Nearby, e.Text);
    case TChatKind::Passengers: return stage->SendPassengerChat(e.Passengers, e.Text);
    case TChatKind::Service: return stage->SendServiceChat(e.Text);
  }
}

// Without the settings the public line is kept here.
TPublicLineAsked& SpareLine() {
  static TPublicLineAsked spare;
  return spare;
}

void ChatSettings(TChatSettingsAsked& e) {
  e.EditionLimits = Editions().A || Editions().B || Editions().C;
  if (!wb_GameSet) return;
  const auto& options = wb_GameSet->FOptions;
  e.WhisperOpen = options[kWhisperOption] != 0;
  const auto& tags = wb_GameSet->FFriendTags;
  e.MarkedFriend = std::find(tags.begin(), tags.end(), std::string("“")) != tags.end();
  std::copy_n(options.begin() + kFirstSwitchOption, e.ChannelSwitches.size(), e.ChannelSwitches.begin());
  std::copy_n(options.begin() + 1, 13, e.ReceptionSwitches.begin() + 1);
}

}  // namespace

void RegisterChatAnswers(TGameModule& m) {
  m.On<TChatTyped>(&SendChat);
  m.On<TChatSettingsAsked>(&ChatSettings);
  m.On<TChannelSwitchesKept>([](TChannelSwitchesKept& e) {
    if (wb_GameSet) std::copy(e.Switches.begin(), e.Switches.end(), wb_GameSet->FOptions.begin() + kFirstSwitchOption);
  });
  m.On<TReceptionSwitchesKept>([](TReceptionSwitchesKept& e) {
    if (wb_GameSet) std::copy_n(e.Switches.begin() + 1, 13, wb_GameSet->FOptions.begin() + 1);
  });
  m.On<TPublicLineAsked>([](TPublicLineAsked& e) {
    if (!wb_GameSet) {
      e = SpareLine();
      return;
    }
    e.Line = wb_GameSet->FLastChatText;
    e.Repeats = wb_GameSet->FChatRepeat;
  });
  m.On<TPublicLineKept>([](TPublicLineKept& e) {
    if (!wb_GameSet) {
      SpareLine() = {e.Line, e.Repeats};
      return;
    }
    wb_GameSet->FLastChatText = e.Line;
    wb_GameSet->FChatRepeat = e.Repeats;
  });
  // The month fee or the item-31142 flag frees a character of the drink rule; an escort
  // companion (the own figure's first follower: the cart or the escorted person of
  // message 134) waives the cost too. The timed effect 28, which would waive it as
  // well, is kept by nothing.
  m.On<TDrinkRuleAsked>([](TDrinkRuleAsked& e) {
    e.Exempt = (StageContext() && StageContext()->FMonthFee != 0) || (wb_Role1 && wb_Role1->FItem31142Flag != 0);
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    e.Free = e.Exempt || (own && own->FCart);
  });
}
