#pragma once
// What the scene asks of the feature families above it: whether the ships' boat
// manager is there (the boat maps' fights and their ferryman), whether the garden
// practice window is up (a press of the cursor's action), the study and forget-skills
// windows, and the land plots and houses object that lives with the world. All come
// through the session's events. Without an answer each is reported as not built: no
// boat manager, no practice window, and the world goes without a land plots object.
#include <cstdint>
#include <memory>

#include "world/session/SceneEvents.h"

// The link's answers with their defaults.
bool BoatManagerExists();
bool GardenPracticeOpen();
// Null without a link.
std::unique_ptr<TWorldPart> MakeHomeHandle();
void OpenNpcStudy(int32_t NpcCode);
// The forget-skills window the event effect opens.
void OpenForgetSkillsWindow();
