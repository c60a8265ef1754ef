#pragma once
// What the child windows read and change above the world: the name rules of the
// stage controller, the per-character settings (storable items, the play assistant's
// resource flags and its discard list), the command panel's remembered item tag and
// spouse, and the child's appearance chooser. They are named events of the game
// session that the stage, the hud and the boards answer. Outside the world a name
// passes when it has no blank, every item may be stored, the resource flags are the
// windows' own and nothing else happens.
#include <cstdint>
#include <string>

// The answers with their defaults.
bool ChildNameIsValid(const std::string& Name);
bool ChildItemUnstorable(uint16_t Item);
// The settings' two arrays of resource flags (200 and 400 bytes).
uint8_t* ChildKeepFlags(bool Second);
void RebuildChildDiscardList();
// The command panel remembers a tag (the costume list's item) or a spouse's id.
void RememberChildItemTag(uint8_t Tag);
void RememberChildNanny(int32_t Id);
// The child's appearance chooser with its face and figure.
void OpenChildAppearanceChooser(uint8_t Face, uint8_t Figure);
