#pragma once
// Small game 59, the shark race: the race runs on the server, which sends the roster,
// each racer's speed, course section and distance, bites, withdrawals and the results
// (172/28-37); the race keeps the standings and turns them into the scene of up to
// five sharks: the start line behind a gate with a countdown, the start run, the
// course whose view follows the own shark, and the finish with the result list.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/TTol_GameUnit.h"
#include "scene/SmallGame.h"

class TTol_Ani;
class TTol_Num;
class Twb_Mem8bit;

struct TShark_Data {
  uint8_t Section = 0;
  std::string Name;
  uint8_t Lane = 0;
  int32_t Id = 0;
  int32_t Colour = 0;
  double Speed = 0;
  int32_t Distance = 0;
  bool GaveUp = false;
  uint8_t Rank = 0;
};

class TTol_SharkRace : public ISmallGame {
 public:
  static constexpr int kRacers = 5, kBranches = 5, kBalls = 4;
  static constexpr int32_t kSharkW = 123, kSharkH = 50;
  static constexpr int32_t kRightEdge = 715, kBehind = 838, kAhead = -38;
  static constexpr uint32_t kEndDelay = 7000;

  // The race reads the names of its entrants from the race table's seats
  // (wb_SmallMenu) and its stake (currency kind 0 none, 1, 2, and the amount) from the
  // scene controller, where the table leaves it.
  TTol_SharkRace();
  ~TTol_SharkRace() override;

  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;

  // One race sub-code; Payload is the message after the sub-code byte.
  void OnMessage(uint8_t SubCode, const std::string& Payload);
  int IndexOfRacer(int32_t Id) const;
  int32_t LaneY(int32_t Lane, int32_t Count) const;
  // The shown distance to the goal of the own section and distance.
  static int32_t DistanceToGoal(int32_t Section, int32_t Distance);

  // The scene.
  void Update();
  void Paint();
  void OnCountdownEnd();
  void StopRacers();
  void MoveBranches();
  // The own racer's sprite (there is one once a roster came).
  TTol_GameUnit& Own() { return *Sprites[OwnRacer]; }

  TSharkField Field;
  std::array<TShark_Data, kRacers> Racers{};
  int32_t RacerCount = 0;
  std::array<int32_t, 3> SectionBackgrounds{};
  std::vector<std::unique_ptr<TTol_GameUnit>> Sprites;
  std::vector<std::unique_ptr<TTol_Ani>> Bites;
  std::vector<std::string> ResultLines;
  std::unique_ptr<TTol_Ani> Attack;
  std::array<std::unique_ptr<TTol_GameUnit>, kBranches> Branches;
  uint8_t BackgroundIndex = 0;
  uint8_t OwnRacer = 0;
  std::unique_ptr<TTol_Num> Countdown;
  uint8_t State = 1;
  int32_t DistanceShown = 0;
  uint8_t Rank = 0;
  uint32_t FinishTime = 0;
  int32_t BittenRacer = -1;
  std::unique_ptr<Twb_Mem8bit> Frame, AttackOverlay;
  std::unique_ptr<TTol_GameUnit> Gate;
  std::array<std::unique_ptr<TTol_GameUnit>, kBalls> Balls;
  std::array<std::unique_ptr<TTol_GameUnit>, 5> Backgrounds;
  bool FinishLine = false;

 private:
  void OnRoster(const std::string& p);
  void OnWithdrawal(const std::string& p);
  void OnProgress(const std::string& p);
  void OnResults(const std::string& p);
  void OnBitten(const std::string& p);
  void OnAttack(const std::string& p);
  void Standings();
  void PlaceRacers(bool BackgroundChanged);
  void RunDrift(int32_t DriftRight);
  std::string RacerName(int i) const { return Racers[static_cast<size_t>(i)].Name; }
};

// The numeral of 1..10 ("一" .. "十"); others in decimal.
std::string SharkNumeral(int32_t N);
