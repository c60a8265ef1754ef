/*
 * Raises each question or request of the scene as a game event; the answer is read back from the
 * event object, and an event nobody takes leads to a NotBuilt report and a default.
 */
#include "scene/SceneFeatureLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

bool BoatManagerExists() {
  TBoatManagerAsked ask;
  if (RaiseGameEvent(ask)) return ask.Exists;
  NotBuilt("features/ships", "the boat manager");
  return false;
}

bool GardenPracticeOpen() {
  TPracticeWindowUpAsked ask;
  if (RaiseGameEvent(ask)) return ask.Up;
  NotBuilt("features/martial", "the garden practice window");
  return false;
}

std::unique_ptr<TWorldPart> MakeHomeHandle() {
  THomeHandleAsked ask;
  // Part is a member, so it needs std::move; a taken event with no Part is also reported.
  if (RaiseGameEvent(ask) && ask.Part) return std::move(ask.Part);
  NotBuilt("features/houses", "the land plots and houses");
  return nullptr;
}

void OpenNpcStudy(int32_t NpcCode) {
  if (!RaiseGameEvent(TNpcStudyAsked{NpcCode})) NotBuilt("features/martial", "the learning window");
}

void OpenForgetSkillsWindow() {
  if (!RaiseGameEvent(TForgetSkillAsked{})) NotBuilt("features/martial", "the forget-skills window");
}
