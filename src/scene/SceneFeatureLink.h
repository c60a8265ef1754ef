#pragma once
// What the scene asks of the feature families above it: whether the ships' boat
// manager is there (the boat maps' fights and their ferryman), whether the garden
// practice window is up (a press of the cursor's action), and the land plots and
// houses object that lives with the world. The client shell installs the link at
// start-up; without one each is reported as not built: no boat manager, no practice
// window, and the world goes without a land plots object.
#include <cstdint>
#include <functional>
#include <memory>

// An object of a feature family that lives exactly as long as the world: made with
// it, lent to its family's global while it lives, and freed in the world's order.
class TWorldPart {
 public:
  virtual ~TWorldPart() = default;
};

struct TSceneFeatureLink {
  std::function<bool()> BoatManagerExists;
  std::function<std::unique_ptr<TWorldPart>()> MakeHomeHandle;
  // The master-study window opened on an NPC teacher's arts (by its NPC code).
  std::function<void(int32_t NpcCode)> OpenNpcStudy;
};

// Installs the link; returns the previous one.
TSceneFeatureLink SetSceneFeatureLink(TSceneFeatureLink link);
const TSceneFeatureLink& SceneFeatureLink();

// The link's answers with their defaults.
bool BoatManagerExists();
bool GardenPracticeOpen();
// Null without a link.
std::unique_ptr<TWorldPart> MakeHomeHandle();
void OpenNpcStudy(int32_t NpcCode);

// The forget-skills window the event effect opens; installed by the client shell
// apart from the link above, reported as not built without it.
void SetForgetSkillsOpener(std::function<void()> Open);
void OpenForgetSkillsWindow();
