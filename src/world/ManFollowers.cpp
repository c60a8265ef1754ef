// The followers the look records set. Their objects come with the characters' looks;
// until then each call is logged once and dropped.
#include "scene/SceneNotBuilt.h"
#include "world/Man.h"
#include "world/ManManager.h"

void Twb_Man::SetCart(uint16_t) { SceneNotBuilt("Twb_Man.SetCart"); }
void Twb_Man::SetNamedCart(uint16_t, const std::string&) { SceneNotBuilt("Twb_Man.SetNamedCart"); }
void Twb_Man::SetTrainingAura(uint8_t) { SceneNotBuilt("Twb_Man.SetTrainingAura"); }
void Twb_Man::SetPet(uint16_t, const std::string&) { SceneNotBuilt("the pet follower"); }
void Twb_Man::SetHorse(uint16_t) { SceneNotBuilt("Twb_Man.SetHorse"); }
void Twb_ManManager::StartAuraEffect(int32_t) { SceneNotBuilt("Twb_ManManager.StartAuraEffect"); }
