#pragma once
// The sea headquarters of the local server: the base's editor, depot and holy beast,
// its hall with the hall's maze, and the move to another server that the maze's last
// room makes (ships/SeaBaseModule.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevSeaBase : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The walks that end at the base's spots or in the hall.
  bool OnSeaWalkEnd(int x, int y) { return OnSeaBaseWalkEnd(x, y) || OnSeaHallWalkEnd(x, y); }

  // The sea headquarters (A6): arranging it (02) opens the editor with the layout and
  // the stock (194/1, 194/2, 194/3 1); a layout saved (01) is kept and agreed (194/3 4)
  // and comes back as the layout; leaving without a change (03) is logged. The spot
  // of the scene opens the editor as the request would.
  // The holy beast's state (04, 194/4), feeding (05, noted by 194/5 at ten units a
  // piece), the depot (06, 194/2) and the leader's reward (07) are answered or logged.
  void OnSeaBaseRequest(const std::string& message);
  bool OnSeaBaseWalkEnd(int x, int y);
  // The sea headquarters' hall (map 2885): the spot east of the scene's pond leads in,
  // the hall's west spot back; a member of the base entering hears of its beast.
  bool OnSeaHallWalkEnd(int x, int y);
  void SendSeaHall(int map);
  // The hall's maze and the move to another server (SeaMaze.cpp): the rooms on
  // entry, what its shown markers do, the maze battle's fighter arts and side states,
  // the moved character's login by its id and the move's end after its world.
  void SendMaze(int map);
  bool OnMazeWalkEnd(int x, int y);
  void TickMaze(uint64_t elapsedMs);
  bool OnMovedLogin(const std::string& account, const std::string& password);
  void SendMoveDone(const TScenarioAccount& a);
  std::vector<uint8_t> FMazeRooms;
  bool FMazeBattle = false, FMazeArtsSent = false, FMazeSideStatesSent = false;
  std::string FSeaBaseLayout;
  std::string FSeaBaseStock;
  uint8_t FSeaBeastLevel = 2;
  uint32_t FSeaBeastFed = 3750;
  uint32_t FSeaBeastReward = 0;
  // The sea headquarters member's bag: two fodders of each kind, the converter and
  // the item that allows it.
  void AddSeaBaseItems(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // The learned-points conversion (A5 01) is logged.
  void OnShipConvertRequest(const std::string& message);
};
