#pragma once
// What the chat line of the control panel and the item rules' name checks ask of the
// game: the stage's word check and chat requests and the per-character chat settings,
// raised as named events on the game session (world/session/CommandEvents.h). An ask
// no module answers names itself in the register of what is not built.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/session/GameEvents.h"

namespace chat_asks {

// The server group's check for listed words (false where the group filters none).
bool HasDirtyWord(const std::string& Text);
// The last public line and its repeats; unanswered, the chat line keeps its own.
TPublicLineAsked PublicLine();
void KeepPublicLine(const std::string& Line, uint8_t Repeats);
// The chat settings; What names the one the raiser reads, should nobody answer.
TChatSettingsAsked Settings(const char* What);
void KeepChannelSwitches(const std::array<uint8_t, 8>& Switches);
void KeepReceptionSwitches(const std::array<uint8_t, 14>& Switches);
TDrinkRuleAsked DrinkRule();

// The chat requests.
void Send(TChatKind Kind, const std::string& Text);
void SendWhisper(int32_t Target, const std::string& Text);
void SendNearby(const std::vector<uint32_t>& Ids, const std::string& Text);
void SendToPassengers(const std::string& Passengers, const std::string& Text);

}  // namespace chat_asks
