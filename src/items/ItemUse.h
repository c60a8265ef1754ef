#pragma once
// The bag window's right button: the item-use dispatcher. It refuses the use where
// the map, the battle or the player's state forbids it, puts on equipment, starts
// effect items, hands numbers to their families (ItemFamilies.h) and sends the rest
// by their type. Every refusal is one notice; nothing is raised.
#include <cstdint>
#include <string>

#include "items/ItemFamilies.h"

class Twb_ItemForm;

// The right button on the entry at Index (0..514) of the page the window shows.
void RunItemUse(Twb_ItemForm& Form, int32_t Index);

// Merchant figure codes: 11..18 and 138..145.
bool IsMerchantFigure(int32_t Figure);

// The plain use of an entry: the use message for the page's section (mode 3 on page
// 3, mode 4 on page 4); HideBag closes the window at the next frame.
void UseEntry(const TItemUse& Use, bool HideBag);

// The families that landed with the bag window, before their own issues.
TFamilyResult UseTravelItem(const TItemUse& Use);
// The first, second and third groups and the main switch's items used at once.
TFamilyResult UseFirstGroup(const TItemUse& Use);
TFamilyResult UseSecondGroup(const TItemUse& Use);
TFamilyResult UseThirdGroup(const TItemUse& Use);
TFamilyResult UseAtOnce(const TItemUse& Use);
// The treasure keys of the first group, and the items that open windows.
TFamilyResult UseFirstGroupKeys(const TItemUse& Use);
TFamilyResult UseWindowItem(const TItemUse& Use);
// The restricted items: refused on the uniform maps and in special battles, the boat
// tools while the boat moves; the others go on.
TFamilyResult CheckRestrictedItem(const TItemUse& Use);
// The privilege items refused without their flag; with it they go on.
TFamilyResult CheckPrivilegeItem(const TItemUse& Use);
TFamilyResult CheckWoundLimitItem(const TItemUse& Use);

// Food, drugs and pills by their type (18-24, 27, 32, 33, 38): true when the dispatch
// ends before the tail by the record's special handling.
bool UseConsumableByType(const TItemUse& Use, uint8_t Kind);
// The pills whose boost the server keeps and the stored learn points and 煞气.
TFamilyResult UseBoostItem(const TItemUse& Use);
// The skill tools refused in a group or without their advanced skill, before the
// families.
TFamilyResult CheckSkillTool(const TItemUse& Use);
// Tools, seeds, crafting items, items aimed with the cursor, fireworks, the small game.
TFamilyResult UseToolItem(const TItemUse& Use);
// The farm seeds 16121-16125 (type 34) and the fireworks of type 30 (58424).
void UseFarmSeed(const TItemUse& Use);
void UseType30Fireworks(const TItemUse& Use);
// Items that send a request of their own.
TFamilyResult UseRequestItem(const TItemUse& Use);
// 45030 in battle (type 35): the little ghost's summon.
void UseSummonInBattle(const TItemUse& Use);
// The jade items: refused while a jade's effect lasts, else named and used.
TFamilyResult UseJadeItem(const TItemUse& Use);
// The battle items of type 30 (58027-58031, 58179): true when the item is one of them.
bool UseType30BattleItem(const TItemUse& Use);
