#pragma once
// Gathering work, the farm, jobs and the advanced life skills on the local server.
// Work (Work.cpp): a work request (5A) waits a step, then its result (100) and the
// spot's report (101), or the zone's end (109), go out; the own child's work is granted
// with the state of its skill (191/76), farming only on a free plot of a farm map.
// The farm: entering a farm map (95xx) brings its plots (a walker's crop: 102, then
// 103 at stage 4) and the walker's child farming another plot (191/82, state 4); the
// own sowing (5B) is granted (102); each tending (5C, action 1) grows the plot a stage
// (103) until the grown crop is brought in (100, the plot empty again). Jobs and rest
// (Jobs.cpp): the zone holders at entry, the tool's wear after each work step, the
// reward and the offer of a bed when a zone runs dry, and the rest's start and end
// (57). The advanced life skills (AdvancedSkills.cpp): the skill table at the entry,
// the answers to work steps, book practice and a restore (A0 04, 06, 08).
#include <array>
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevWork final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnWorkRequest(const std::string& message);
  void SendDueWork(uint64_t nowMs);
  // The own child's work (A4 10: granted with the state of its skill, 191/76; farming
  // only on a free plot of a farm map) and the end of its farming.
  void OnChildWork(const std::string& message);
  void EndChildFarm();
  void SendFarm(int map);
  void OnSowRequest(const std::string& message);
  void OnFarmRequest(const std::string& message);
  void SendZoneHolders(const TScenarioAccount& a);
  void OnRestRequest(const std::string& message);
  void SendAdvancedSkills(const TScenarioAccount& a);
  // True when the request was a work step on a resource area, a book practice or a
  // restore.
  bool OnAdvancedSkillRequest(const std::string& message);

 private:
  void SendToolWear(uint16_t Item, uint16_t Value, uint8_t Tag);
  void SendWorkDone();
  // The work request waiting for its step, and the steps taken by class and zone.
  static constexpr uint64_t kWorkStepMs = 2000;
  static constexpr int kZoneSteps = 4;
  struct TWork {
    bool Pending = false;
    uint64_t Due = 0;
    uint8_t Class = 0, Zone = 0;
    std::array<std::array<int, 256>, 4> Steps{};
    bool Tired = false;  // the first fishing step has left the character short of essence
    int Reports = 0;     // the progress reports (action 2) the client sent
    uint16_t Tool = 0, ToolValue = 0;  // the tool of the request and its uses left
    uint8_t ToolTag = 0;
  } FWork;
  struct TFarmPlot {
    uint16_t Crop = 0;
    uint8_t Stage = 0;
  };
  std::array<TFarmPlot, 21> FPlots{};
  // The plot the own child farms (A4 10, skill 4), 0 while it farms none; its stop
  // (A4 11) leaves the plot empty again.
  uint8_t FChildPlot = 0;
  uint32_t FJobMoney = 0, FJobsDone = 0;
  int FAdvancedSteps = 0;
  uint16_t FSmeltingLevel = 0;
};
