#pragma once
// The ships on the local server. The sea (9C): the ship list, boarding, setting sail
// and steering, the captain's invitation of a "sea = yes" account three seconds after
// the world, the stores bought; the ship commands aboard; the sea battle around the
// player's ship and the NPC ships' hunt with the answers to the client's landing
// reports and its steering of the hunters. The shipyard of a "sea = yes" account (an
// order, 9C 01, opens the construction of a class-3 ship; a hire, 9C 02, sets the first
// walker to work; the builder's report, installs, take-outs, discards and the finish
// are answered) and of a "shipyard = yes" account (the lists of the player's ships for
// each harbour and shipyard entry, the market that the shipwright's reply opens, a
// market ship's parts and its sale). The pet shark: its record at the shark keeper's
// question, the shark games' requests (9F 09 .. 0F) noted, the keeper's race; the shark
// warden's customer (the shark items in the bag, the shark bought, trained and fed, the
// lobby's table and its race). The sea headquarters' war of a "sea_war = yes" account
// and the side its player takes.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevFeature.h"

class TDevShips final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnSeaRequest(const std::string& m);
  void TickSeaInvitation(uint64_t elapsedMs);
  void TickSeaBattle(uint64_t elapsedMs);
  void TickNpcHunt(uint64_t elapsedMs);
  void TickShipyard(uint64_t elapsedMs);
  bool OnShipyardEvent(int event);
  void SetSharkRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // A shipbuilder ("sea" and "shipyard") carries what a class-3 ship is built of.
  void SetShipbuilderRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // The race of the last world is over.
  void ResetSharkRace(const TScenarioAccount&) { FSharkRaceOn = false; }
  bool OnSharkRaceEvent(int event);
  bool OnSharkMenuRequest(const std::string& m);
  void NoteSharkRequest(const std::string& m);
  void TickSharkRace(uint64_t elapsedMs);
  // The sea headquarters' war of a "sea_war" account (SeaWar.cpp).
  void StartSeaWar(const TScenarioAccount& a);
  void OnSeaWarSide(const std::string& m);

 private:
  // The ship commands aboard (ShipCommands.cpp): false for another sub-code.
  bool OnShipCommand(const std::string& m);
  void OnShotLanded(const std::string& m);
  // The player's own ship boarded (186/30), its crew and stores reported.
  void BoardOwnShip();
  bool OnNpcShipRequest(const std::string& m);
  bool OnShipBuildRequest(const std::string& m);
  bool OnShipyardRequest(const std::string& m);
  void SendSharkRecord();
  void SendSharkTable();
  void StartSharkRace();

  // The player's ship once boarded, where it is.
  struct TSea {
    bool Aboard = false;
    // The ship picked from the list on a tile map waits for the water point its
    // captain puts out from (9C 36).
    bool AwaitsLaunch = false;
    int X = 0, Y = 0;
    bool Invited = false;
    // The own ship's stores by supply row 1 to 8, as boarding reports them.
    std::array<int, 9> Supplies{0, 200, 60, 20, 0, 0, 0, 0, 0};
    // The shell kind last loaded and the shots fired so far.
    uint8_t ShellKind = 1;
    uint16_t Shots = 0;
  } FSea;
  struct THunt {
    uint64_t HuntAt = 0;
    bool HuntBegun = false;
    // Each hunter's last known point, by id.
    std::map<uint32_t, std::pair<int, int>> Hunters;
  } FHunt;
  struct TSeaBattle {
    bool Started = false;
    uint64_t NextShotAt = 0, LandsAt = 0;
    uint16_t ShotId = 0;
    int OwnDurability = 0, NpcDurability = 0;
  } FSeaBattle;
  bool FShipyardSkillsSent = false;
  struct TShipBuild {
    bool Open = false;
    uint8_t PartInWork = 0;  // the code the hired walker makes, 0 none
  } FShipBuild;
  struct TDevSharkSeat {
    uint32_t Id = 0;
    uint8_t Ready = 0;
  };
  uint16_t FSharkTableNo = 0;
  uint32_t FSharkTableOwner = 0;
  uint8_t FSharkTableLimit = 0, FSharkTableKind = 0;
  uint32_t FSharkTableStake = 0;
  std::vector<TDevSharkSeat> FSharkSeats;
  std::array<uint8_t, 5> FSharkStats{};  // strength, speed, stamina, burst, points
  uint16_t FSharkTraining = 0;
  bool FSharkRaceOn = false, FSharkRaceStarted = false, FSharkRecordSent = false;
  uint64_t FSharkRaceBase = 0;
  size_t FSharkRaceSent = 0;
};
