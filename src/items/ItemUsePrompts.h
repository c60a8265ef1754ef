#pragma once
// The answers that finish an item use after a text prompt (seeking a player, the
// hunting order, the wish), and the guardian-deity lists of the two deity items in
// the shared choice dialog.
#include <cstdint>
#include <string>

class TOzm_Form;

namespace itemprompts {

// Item 48021: a known player (any case) is sought with the used item's tag, and one
// seeking item of that tag leaves the bag; an unknown name keeps the item.
void SeekPlayerEntered(bool Ok, const std::string& Name);
// Item 48036: the first known player of exactly this name is hunted with the role's
// remembered hunting order; the own name does nothing.
void HuntPlayerEntered(bool Ok, const std::string& Name);
// Item 58108: a wish that is not blank keeps its first 32 bytes as the command panel's
// wish and arms the wish pointer (cursor 58), which a click on the wish tree spends.
void WishEntered(bool Ok, const std::string& Text);
// The prompt's editor limit while a wish is typed, and the usual one.
constexpr int32_t kWishLimit = 32;
constexpr int32_t kPromptLimit = 16;

// Items 37284 (devotion) and 37338 (level): the occupied deity slots in the dialog.
void ListDeityDevotion(TOzm_Form& Dialog);
void ListDeityLevel(TOzm_Form& Dialog);
// Row Index of those lists: the offering request for the row's slot; the level list
// refuses a deity at the top level.
void PickDeityDevotion(const TOzm_Form& Dialog, int32_t Index);
void PickDeityLevel(const TOzm_Form& Dialog, int32_t Index);

// Item 44097's list of the equipped ancient weapon's two attributes: Choice 1 or 2
// asks the server to raise that attribute of the first ancient-weapon record of the
// weapon's value, and closes the list; an unset attribute or one at the top level is
// refused with the list kept open.
void PickWeaponAttribute(TOzm_Form& Dialog, int32_t Choice);
// The same list as the item bar opens it: the two attribute lines of the first
// ancient-weapon record whose key is the equipped weapon's, answered by
// PickWeaponAttribute. Nothing while the list is open elsewhere.
void ShowWeaponAttributeList();

// The manual's and the restore doll's question from the bag: OK uses the bag entry
// Index of the consumables' section.
void UseManualConfirmed(bool Ok, int32_t Index);
void UseRestoreDollConfirmed(bool Ok, int32_t Index);

// Item 58535's material list: row Index asks "确定要加倍吗?(" + name + ")"; OK sends
// the doubling request for the row's item.
void PickDoubling(const TOzm_Form& Dialog, int32_t Index);
// Item 37300's gift list: row Index sends the mall's gift request for its bag entry;
// an entry of value 1000 cannot be given.
void PickGift(const TOzm_Form& Dialog, int32_t Index);
// The gift list's hover: notes a new line for the item tip at Now.
void NoteGiftHover(TOzm_Form& Dialog, int32_t Index, uint32_t Now);

}  // namespace itemprompts
