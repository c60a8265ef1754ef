#pragma once
// What the command dispatcher needs and the HUD does not hold: the windows and flags
// whose state refuses commands, the ship windows' chat channels, and the handlers of
// the command groups that act on others (2), on the own martial arts (3), on the
// organisation (5) and on the player's other affairs (8). The game installs its link
// at start-up; each default names itself in the register of what is not built. It
// sits with the item rules, the lowest of the families that reach the game through it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/util/NotBuilt.h"

class ICommandLink {
 public:
  virtual ~ICommandLink() = default;

  // The quiz challenge runs: its window exists or the own role's quiz flag is set.
  virtual bool QuizRunning() const {
    NotBuilt("features/contests", "quiz challenge window and flag");
    return false;
  }
  virtual bool FamousFightOpen() const {
    NotBuilt("features/contests", "famous-fight window");
    return false;
  }
  virtual bool CasinoOpen() const {
    NotBuilt("features/minigames", "casino window");
    return false;
  }
  // The connection's guest-server flag and cross-server mode flag.
  virtual bool GuestServer() const {
    NotBuilt("net", "guest-server flag");
    return false;
  }
  virtual bool CrossServerMode() const {
    NotBuilt("net", "cross-server mode flag");
    return false;
  }

  // The ship control window (exists and is visible) and the ship warehouse window
  // (exists), which take the chat channel before the control panel.
  enum class TShipWindow { Control, Warehouse };
  virtual bool ShipWindowShown(TShipWindow) const {
    NotBuilt("features/ships", "ship windows");
    return false;
  }
  virtual int32_t ShipChannel(TShipWindow) const {
    NotBuilt("features/ships", "ship window channel");
    return 0;
  }
  virtual void SetShipChannel(TShipWindow, int32_t) { NotBuilt("features/ships", "ship window channel"); }
  // The whisper target typed for the ship warehouse window's chat line.
  virtual void SetShipTalkTarget(TShipWindow, const std::string&) { NotBuilt("features/ships", "ship window whisper target"); }

  // A contest is running (no PK against other players), and the own ship is a ghost
  // ship (no fighting on foot).
  virtual bool ContestRunning() const {
    NotBuilt("shell", "contest running flag");
    return false;
  }
  virtual bool OwnShipIsGhost() const {
    NotBuilt("features/ships", "the own ship's kind");
    return false;
  }

  // The per-character switch that allows trading the pet.
  virtual bool PetTradeAllowed() const {
    NotBuilt("shell", "pet-trade switch");
    return false;
  }
  // The pet status window made when absent and opened (the pet command past its own
  // checks, its pet-data request sent).
  virtual void OpenPetStatus() { NotBuilt("shell", "pet status window link"); }
  // The officers' expel window made when absent and opened.
  virtual void OpenExpelWindow() { NotBuilt("shell", "expel window link"); }
  // Where the ship of this id is at sea (X, Y left alone when it is not known).
  virtual void ShipPosition(int32_t /*ShipId*/, int32_t& /*X*/, int32_t& /*Y*/) const {
    NotBuilt("features/ships", "ship position at sea");
  }

  // The password confirmation window (made when absent, put on the stack) opened for
  // an action kind.
  virtual void OpenPasswordConfirm(uint32_t Kind) {
    NotBuilt("shell", "password confirmation " + std::to_string(Kind));
  }

  // The master's teaching window (made when absent) opened over his teaching list, and
  // the learning conditions of one art he teaches.
  virtual void OpenTeachingWindow() { NotBuilt("shell", "the master menu's teaching window opener"); }
  virtual void OpenLearnConditions(uint16_t /*Art*/, const std::string& /*Name*/) {
    NotBuilt("shell", "the master menu's learning-condition window opener");
  }

  // ---- What the player's own-affairs commands read and open in the shell ----
  // The per-character switch that allows safe trade.
  virtual bool SafeTradeAllowed() const {
    NotBuilt("shell", "safe-trade switch");
    return false;
  }
  // The per-character switch that lets the player take apprentices.
  virtual bool MasterSwitchOn() const {
    NotBuilt("shell", "master-and-apprentice switch");
    return false;
  }
  // The game server played on and the server's feature-flag word.
  virtual int32_t ServerNumber() const {
    NotBuilt("shell", "server number");
    return 0;
  }
  virtual uint32_t FeatureFlags() const {
    NotBuilt("shell", "feature-flag word");
    return 0;
  }
  // The top-up command's windows: the menu (band 4) and the method choice.
  virtual void OpenTopUpMenu() { NotBuilt("shell", "top-up menu opener"); }
  virtual void OpenRechargeChoice() { NotBuilt("shell", "top-up method choice opener"); }
  // The filtered-word check of the stage and its nickname request.
  virtual bool HasDirtyWord(const std::string&) const {
    NotBuilt("shell", "filtered words");
    return false;
  }
  // The work-zone form of the headquarters maps is up (the main buttons give it way).
  virtual bool ZoneWorkFormShown() const {
    NotBuilt("features/orgs", "work-zone form");
    return false;
  }
  virtual void SendNickname(const std::string&) { NotBuilt("shell", "nickname request"); }
  // The newcomer guide's picture viewer (made when absent, shown at the next frame).
  virtual void OpenNewcomerGuide() { NotBuilt("shell", "newcomer guide viewer"); }
  // The window that sends wedding invitation cards (made when absent).
  virtual void OpenMusicChooser() { NotBuilt("features/boards", "the background music chooser, without the game's command link"); }
  virtual void OpenInvitationSender() { NotBuilt("features/weddings", "the wedding card sender, without the game's command link"); }
  // The compose window of a player's letter (the bird with no mail waiting), and the
  // one addressed to the customer service.
  virtual void OpenPlayerMail() { NotBuilt("features/trade", "the mail editor, without the game's command link"); }
  virtual void OpenServiceMail() { NotBuilt("features/trade", "the letter to the customer service, without the game's command link"); }
  // The quiz challenge's score window, asking the server for the points.
  virtual void OpenQuizScore() { NotBuilt("features/contests", "the quiz score window, without the game's command link"); }

  // The own ship has put to sea (the ship manager's current ship and its at-sea flag).
  virtual bool OwnShipAtSea() const {
    NotBuilt("features/ships", "the own ship's at-sea flag, without the game's command link");
    return false;
  }
  // The auction house (its controller and main window, made when absent).
  virtual void OpenAuction() { NotBuilt("features/trade", "the auction house, without the game's command link"); }

  // The command groups past the general refusals, each with its command code.
  virtual void RunActionCommand(int32_t Code) { NotBuilt("hud", "action command " + std::to_string(Code)); }
  virtual void RunMartialCommand(int32_t Code) { NotBuilt("hud", "martial-art command " + std::to_string(Code)); }
  virtual void RunOrgCommand(int32_t Code) { NotBuilt("hud", "organisation command " + std::to_string(Code)); }
  virtual void RunOtherCommand(int32_t Code) { NotBuilt("hud", "other command " + std::to_string(Code)); }

  // The house attributes window (the house command past its checks), the own plots
  // asked for by the house-tax command, and the house-tax item 63063 used.
  virtual void OpenHouseAttributes() { NotBuilt("features/houses", "the house attributes window, without the game's command link"); }
  virtual void HouseTaxAsked() { NotBuilt("features/houses", "the house-tax menu's wait, without the game's command link"); }
  virtual void HouseTaxItemUsed() { NotBuilt("features/houses", "the house-tax item's flags, without the game's command link"); }

  // The film window plays film Film (0 or 1); Then runs when the film has ended (at
  // once when no film can play).
  virtual void PlayFilm(int32_t Film, std::function<void()> Then) {
    NotBuilt("features/minigames", "film window " + std::to_string(Film) + ", without the game's command link");
    if (Then) Then();
  }

  // The game-type pop-up of the game hall opened (one open before is closed first).
  virtual void OpenGameHallMenu() { NotBuilt("features/minigames", "the game-type pop-up, without the game's command link"); }

  // The daily login gift window (command 8030), the card-set collection (command 8031
  // and the card items) and the bonus form in a mode (command 8024's referral menu, the
  // prize coupons' 5..7), each made when absent.
  virtual void OpenDayLogin() { NotBuilt("features/contests", "the daily login gift window, without the game's command link"); }
  virtual void OpenCardCollection() { NotBuilt("features/contests", "the card-set collection, without the game's command link"); }
  virtual void OpenBonusForm(uint8_t Mode) {
    NotBuilt("features/contests", "the bonus form in mode " + std::to_string(Mode) + ", without the game's command link");
  }

  // The play assistant shown or hidden (command 8036, as F12).
  virtual void ToggleAssistant() { NotBuilt("features/mall", "the play assistant, without the game's command link"); }
};

ICommandLink& CommandLink();
// Installs the link (null: the defaults); returns the one before.
ICommandLink* SetCommandLink(ICommandLink* link);
