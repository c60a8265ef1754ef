#pragma once
// How the rest of the game reaches the lantern and flower windows: the item bar opens
// them for a lantern or flower item, a map change and a battle's entry hide them, and
// the command panel asks for the organisation to merge with through the name prompt.
#include <cstdint>
#include <string>

void OpenAirLightWindow(uint16_t Item);
void OpenGiveFlowerWindow(uint16_t Item);
// Both windows are queued to be hidden when they are shown.
void HideLanternWindows();
// The merge prompt with the organisation list; the own organisation is refused.
void AskOrgMergeName();
void OrgMergeNameEntered(bool Ok, const std::string& Name);
