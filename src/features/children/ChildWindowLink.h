#pragma once
// What the child windows read and change above the world: the name rules of the
// stage controller, the per-character settings (storable items, the play assistant's
// resource flags and its discard list) and the command panel's remembered item tag.
// The client shell installs the link at start-up. Without one (tests that do not
// install it) a name passes when it has no blank, every item may be stored, the
// resource flags are the link's own and nothing else happens.
#include <cstdint>
#include <functional>
#include <string>

struct TChildWindowLink {
  std::function<bool(const std::string&)> ValidName;
  std::function<bool(uint16_t)> Unstorable;
  // The settings' two arrays of resource flags (200 and 400 bytes).
  std::function<uint8_t*(bool second)> KeepFlags;
  std::function<void()> RebuildDiscardList;
  // The command panel remembers a tag (the costume list's item) or a spouse's id.
  std::function<void(uint8_t)> RememberItemTag;
  std::function<void(int32_t)> RememberNanny;
  // The child's appearance chooser with its face and figure.
  std::function<void(uint8_t, uint8_t)> OpenAppearanceChooser;
};

// Installs the link; returns the previous one.
TChildWindowLink SetChildWindowLink(TChildWindowLink link);
const TChildWindowLink& ChildWindowLink();

// The link's answers with their defaults.
bool ChildNameIsValid(const std::string& Name);
bool ChildItemUnstorable(uint16_t Item);
uint8_t* ChildKeepFlags(bool Second);
