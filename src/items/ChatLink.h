#pragma once
// What the chat line of the control panel needs of the parts above the HUD: the
// stage's word check and chat requests, and the per-character settings it reads and
// keeps (the last public line and its repeats, the whisper switch, the friends marked
// for the friends chat, the channel-switch flags). The shell installs its link at
// start-up; each default names itself in the register of what is not built. It sits
// with the item rules, which check their texts through it too.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"

class IChatLink {
 public:
  virtual ~IChatLink() = default;
  // The server group's check for listed words (false where the group filters none).
  virtual bool HasDirtyWord(const std::string&) {
    NotBuilt("shell", "chat word check");
    return false;
  }
  // The last public line and how often it was repeated since.
  virtual std::string& LastPublicLine() {
    NotBuilt("shell", "last public line");
    return FSpareLine;
  }
  virtual uint8_t& PublicRepeatCount() {
    NotBuilt("shell", "public line repeats");
    return FSpareCount;
  }
  virtual bool WhisperOpen() const {
    NotBuilt("shell", "whisper switch");
    return true;
  }
  // A friend of the list is marked for the friends chat.
  virtual bool HasMarkedFriend() const {
    NotBuilt("shell", "friends chat marks");
    return false;
  }
  // The channels the switch key stops at (0..7).
  virtual std::array<uint8_t, 8> ChannelSwitches() const {
    NotBuilt("shell", "channel switches");
    return {};
  }
  virtual void SetChannelSwitches(const std::array<uint8_t, 8>&) { NotBuilt("shell", "channel switches"); }
  // The reception switches of chat channels 1..13 (index 0 unused), as the settings
  // keep them, and writing them back.
  virtual std::array<uint8_t, 14> ReceptionSwitches() const {
    NotBuilt("shell", "chat reception switches");
    return {};
  }
  virtual void SetReceptionSwitches(const std::array<uint8_t, 14>&) { NotBuilt("shell", "chat reception switches"); }
  // The edition flags the main form sets at every start keep the channel button off
  // its last two channels.
  virtual bool EditionLimitsChannels() const {
    NotBuilt("shell", "edition flags of the channel button");
    return false;
  }
  // The chat requests (the chat editor's item links go with each): public 02 01,
  // broadcast 02 02, sect 02 04, organisation 02 05, team 02 06, whisper 03, friends,
  // nearby 04 and customer service C7 04.
  virtual void SendPublicChat(const std::string&) { NotBuilt("shell", "public chat"); }
  virtual void SendBroadcastChat(const std::string&) { NotBuilt("shell", "broadcast chat"); }
  virtual void SendSectChat(const std::string&) { NotBuilt("shell", "sect chat"); }
  virtual void SendOrgChat(const std::string&) { NotBuilt("shell", "organisation chat"); }
  virtual void SendTeamChat(const std::string&) { NotBuilt("shell", "team chat"); }
  virtual void SendWhisper(int32_t, const std::string&) { NotBuilt("shell", "whisper"); }
  virtual void SendFriendsChat(const std::string&) { NotBuilt("shell", "friends chat"); }
  virtual void SendNearbyChat(const std::vector<uint32_t>&, const std::string&) { NotBuilt("shell", "nearby chat"); }
  // Passengers: the cart's list (a count byte, then the ids) as the cart manager gives it.
  virtual void SendPassengerChat(const std::string&, const std::string&) { NotBuilt("shell", "passenger chat"); }
  virtual void SendServiceChat(const std::string&) { NotBuilt("shell", "customer service chat"); }
  // The drink rules: exempt (monthly fee, item 31142), and free of the cost (exempt,
  // timed effect 28, an escort companion).
  virtual bool DrinkExempt() const {
    NotBuilt("world", "drink exemption");
    return false;
  }
  virtual bool DrinkFree() const {
    NotBuilt("world", "drink cost waiver");
    return false;
  }

 private:
  std::string FSpareLine;
  uint8_t FSpareCount = 0;
};

IChatLink& ChatLink();
// Installs the link (null: the defaults); returns the one before.
IChatLink* SetChatLink(IChatLink* link);
