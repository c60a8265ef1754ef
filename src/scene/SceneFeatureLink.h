#pragma once
// What the scene asks of the feature families above it: whether the ships' boat
// manager is there (the boat maps' fights and their ferryman), whether the garden
// practice window is up (a press of the cursor's action), the study and forget-skills
// windows, and the land plots and houses object that lives with the world. The
// windows and the answers come through the session's events; the land plots through
// the link the client shell installs at start-up. Without them each is reported as
// not built: no boat manager, no practice window, and the world goes without a land
// plots object.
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
  std::function<std::unique_ptr<TWorldPart>()> MakeHomeHandle;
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
// The forget-skills window the event effect opens.
void OpenForgetSkillsWindow();
