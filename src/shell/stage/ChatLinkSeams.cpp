// The control panel's chat line reaches the stage's word check and chat requests and
// the per-character settings through this link.
#include <algorithm>

#include "items/ChatLink.h"
#include "shell/MainForm.h"
#include "shell/login/GameSet.h"
#include "shell/stage/StageContext.h"
#include "shell/stage/GameSeams.h"
#include "world/Role.h"

namespace {

// The special option "点人密频" (whisper open) and the eight channel-switch flags.
constexpr size_t kWhisperOption = 77;
constexpr size_t kFirstSwitchOption = 29;

class TClientChatLink final : public IChatLink {
 public:
  // The month fee or the item-31142 flag frees a character of the drink rule; the
  // timed effect 28 and an escort companion, which would waive the cost too, are kept
  // by nothing, so only the exempt go free.
  bool DrinkExempt() const override {
    return (StageContext() && StageContext()->FMonthFee != 0) || (wb_Role1 && wb_Role1->FItem31142Flag != 0);
  }
  bool DrinkFree() const override { return DrinkExempt(); }
  bool HasDirtyWord(const std::string& text) override {
    return StageContext() && StageContext()->HasDirtyWord(text);
  }
  std::string& LastPublicLine() override { return wb_GameSet ? wb_GameSet->FLastChatText : IChatLink::LastPublicLine(); }
  uint8_t& PublicRepeatCount() override { return wb_GameSet ? wb_GameSet->FChatRepeat : IChatLink::PublicRepeatCount(); }
  bool WhisperOpen() const override { return !wb_GameSet || wb_GameSet->FOptions[kWhisperOption] != 0; }
  bool HasMarkedFriend() const override {
    if (!wb_GameSet) return false;
    const auto& tags = wb_GameSet->FFriendTags;
    return std::find(tags.begin(), tags.end(), std::string("“")) != tags.end();
  }
  std::array<uint8_t, 8> ChannelSwitches() const override {
    std::array<uint8_t, 8> flags{};
    if (wb_GameSet)
      std::copy_n(wb_GameSet->FOptions.begin() + kFirstSwitchOption, flags.size(), flags.begin());
    return flags;
  }
  void SetChannelSwitches(const std::array<uint8_t, 8>& flags) override {
    if (wb_GameSet) std::copy(flags.begin(), flags.end(), wb_GameSet->FOptions.begin() + kFirstSwitchOption);
  }
  std::array<uint8_t, 14> ReceptionSwitches() const override {
    std::array<uint8_t, 14> switches{};
    if (wb_GameSet) std::copy_n(wb_GameSet->FOptions.begin() + 1, 13, switches.begin() + 1);
    return switches;
  }
  void SetReceptionSwitches(const std::array<uint8_t, 14>& switches) override {
    if (wb_GameSet) std::copy_n(switches.begin() + 1, 13, wb_GameSet->FOptions.begin() + 1);
  }
  bool EditionLimitsChannels() const override {
    return Form1 && (Form1->FEditionA || Form1->FEditionB || Form1->FEditionC);
  }
  void SendPublicChat(const std::string& text) override {
    if (StageContext()) StageContext()->SendPublicChat(text);
  }
  void SendBroadcastChat(const std::string& text) override {
    if (StageContext()) StageContext()->SendBroadcastChat(text);
  }
  void SendSectChat(const std::string& text) override {
    if (StageContext()) StageContext()->SendSectChat(text);
  }
  // The forwarders are named after the channel bytes: 5 is the organisation, 6 the team.
  void SendOrgChat(const std::string& text) override {
    if (StageContext()) StageContext()->SendTeamChat(text);
  }
  void SendTeamChat(const std::string& text) override {
    if (StageContext()) StageContext()->SendPartyChat(text);
  }
  void SendWhisper(int32_t id, const std::string& text) override {
    if (StageContext()) StageContext()->SendWhisper(static_cast<uint32_t>(id), text);
  }
  void SendFriendsChat(const std::string& text) override {
    if (StageContext()) StageContext()->SendFriendsChat(text);
  }
  void SendNearbyChat(const std::vector<uint32_t>& ids, const std::string& text) override {
    if (StageContext()) StageContext()->SendNearbyChat(ids, text);
  }
  void SendPassengerChat(const std::string& passengers, const std::string& text) override {
    if (StageContext()) StageContext()->SendPassengerChat(passengers, text);
  }
  void SendServiceChat(const std::string& text) override {
    if (StageContext()) StageContext()->SendServiceChat(text);
  }
};

TClientChatLink gChatLink;

}  // namespace

void InstallChatLink() { SetChatLink(&gChatLink); }
