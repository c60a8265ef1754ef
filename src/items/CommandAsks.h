#pragma once
// What the command panel and the item rules ask of the game: the connection's flags
// read at once, the rest raised as named events on the game session
// (world/session/CommandEvents.h). An ask that no module answers names itself in the
// register of what is not built and takes the quiet answer.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/util/NotBuilt.h"
#include "net/Commute.h"
#include "world/session/GameEvents.h"

namespace command_asks {

// Raises Event; unanswered, it names What of Area as not built.
template <class E>
E Ask(E Event, const char* Area, const std::string& What) {
  if (!RaiseGameEvent(Event)) NotBuilt(Area, What);
  return Event;
}

// The connection's guest-server flag and cross-server mode flag.
inline bool GuestServer() { return wb_Commute && wb_Commute->FGuestServer != 0; }
inline bool CrossServerMode() { return wb_Commute && wb_Commute->FCrossServerMode != 0; }

inline bool QuizRunning() { return Ask(TQuizRunningAsked{}, "features/contests", "quiz challenge window and flag").Running; }
inline bool FamousFightOpen() { return Ask(TFamousFightOpenAsked{}, "features/contests", "famous-fight window").Open; }
inline bool CasinoOpen() { return Ask(TCasinoOpenAsked{}, "features/minigames", "casino window").Open; }
inline bool ContestRunning() { return Ask(TContestRunningAsked{}, "shell", "contest running flag").Running; }
inline bool OwnShipIsGhost() { return Ask(TOwnShipGhostAsked{}, "features/ships", "the own ship's kind").Ghost; }
inline bool OwnShipAtSea() { return Ask(TOwnShipAtSeaAsked{}, "features/ships", "the own ship's at-sea flag").AtSea; }
inline bool ZoneWorkFormShown() { return Ask(TZoneWorkFormAsked{}, "features/orgs", "work-zone form").Shown; }
// Where the ship of this id is at sea (X, Y left alone when it is not known).
inline void ShipPosition(int32_t ShipId, int32_t& X, int32_t& Y) {
  const TShipPositionAsked e = Ask(TShipPositionAsked{ShipId}, "features/ships", "ship position at sea");
  if (!e.Known) return;
  X = e.X;
  Y = e.Y;
}

inline TShipChatAsked ShipChat(TShipChatWindow W) {
  TShipChatAsked e;
  e.Window = W;
  return Ask(e, "features/ships", "ship windows");
}
inline void SetShipChannel(TShipChatWindow W, int32_t Channel) {
  Ask(TShipChatChannelSet{W, Channel}, "features/ships", "ship window channel");
}
inline void SetShipTalkTarget(const std::string& Name) {
  Ask(TShipTalkTargetPicked{Name}, "features/ships", "ship window whisper target");
}

inline TCharacterSwitchesAsked CharacterSwitches() {
  return Ask(TCharacterSwitchesAsked{}, "shell", "safe-trade, pet-trade and master switches");
}
inline int32_t ServerNumber() { return Ask(TServerNumberAsked{}, "shell", "server number").Number; }
inline uint32_t FeatureFlags() { return Ask(TFeatureFlagsAsked{}, "shell", "feature-flag word").Flags; }
inline bool HasDirtyWord(const std::string& Text) {
  TDirtyWordAsked e;
  e.Text = Text;
  return Ask(std::move(e), "shell", "filtered words").Dirty;
}
inline void SendNickname(const std::string& Text) { Ask(TNicknameTyped{Text}, "shell", "nickname request"); }

inline void OpenPasswordConfirm(uint32_t Kind) {
  Ask(TPasswordConfirmAsked{Kind}, "shell", "password confirmation " + std::to_string(Kind));
}
inline void OpenBonusForm(uint8_t Mode) {
  TBonusFormAsked e;
  e.Mode = Mode;
  Ask(std::move(e), "features/contests", "the bonus form in mode " + std::to_string(Mode));
}
inline void OpenCardCollection() { Ask(TCardCollectionAsked{}, "features/contests", "the card-set collection"); }
inline void HouseTaxItemUsed() { Ask(THouseTaxItemUsed{}, "features/houses", "the house-tax item's flags"); }

}  // namespace command_asks
