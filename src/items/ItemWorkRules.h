#pragma once
// The rules the bag's right button and the short-cut slots share for tools, seeds,
// crafting items, items aimed with the cursor and items that send a request of their
// own: which numbers fall in which group, and the checks that refuse them. What each
// path then does with its entry or its slot stays with the path.
#include <cstdint>
#include <string>

namespace workrules {

// ---- Tools, seeds and crafting items ----

bool IsProspecting(uint16_t Item);
// The resource kind and grade a prospecting tool looks for; the slots ask the tools of
// kind 10 for grade 1, the bag for grade 0.
void ProspectingKind(uint16_t Item, bool FromSlot, uint8_t& Kind, uint8_t& Grade);
// The cursor file of a tool used on a target (cursor 63); null for other items. The
// slots load a different picture for the third group of these tools.
const char* TargetToolCursor(uint16_t Item, bool FromSlot);
bool IsRestoreTool(uint16_t Item);
bool IsTargetTool(uint16_t Item);
// A repair item in hand: cursor 6, and the next click on a character invites him (or
// mends one's own item) with the item the command panel remembers.
void ArmRepairPartnerClick();
bool IsClassChooserTool(uint16_t Item);
bool IsRecipeChooserTool(uint16_t Item);
// The advanced-skill entry a recipe tool needs; -1 none. The slots read 45411 and
// 45431 against another entry than the bag does.
int RecipeToolEntry(uint16_t Item, bool FromSlot);
bool IsWorkAreaTool(uint16_t Item);
bool IsWorkbenchTool(uint16_t Item);
bool IsSeed(uint16_t Item);
// Gathering items of bag section 4, the farm seeds 16121-16125 among them.
bool IsGatheringTool(uint16_t Item);
bool IsFarmSeed(uint16_t Item);
// The two work islands take only their own tools; elsewhere every tool acts.
bool WorkIslandAllows(uint16_t Map, uint16_t Item);
// The advanced-skill entry 0..10 is learned.
bool SkillEntryLearned(int Entry);
// The own character stands in a group.
bool OwnInGroup();
// Seeds of the advanced skills: the refusal, or null.
const char* SeedRefusal(uint16_t Item);
// The skill tools checked before the families: 45201-45306, 45308-45358, 45401-45440.
bool IsSkillTool(uint16_t Item);
// Their refusal (in a group, or without the advanced skill they need), or null.
const char* SkillToolRefusal(uint16_t Item);
// 58098 refuses members of another NPC sect; a character without a sect passes.
const char* SectBowlRefusal();
// 45031 needs basic poison of 60.
const char* PoisonBowlRefusal();
// The work or craft item the crafting windows and the workbench read.
void SetPendingCraftItem(uint16_t Item, uint16_t Value, uint8_t Tag);
// The command panel remembers the item, its value and tag.
void RememberPanelItem(uint16_t Item, uint16_t Value, uint8_t Tag);

// ---- Items aimed with the cursor ----

// The three throwing items: their cursor file and the refusal by blocking state 1..4.
struct TThrowItem {
  uint16_t Item;
  const char* File;
  const char* Refusals[4];
};
const TThrowItem* ThrowItem(uint16_t Item);
// The refusal of a throwing item by the bag window's blocking state of kind 1, or null.
const char* ThrowRefusal(const TThrowItem& T);
// The two fire items: "此地不能生火" and "目前状态无法生火", or null.
const char* FireRefusal();
// The own character has placed an object of the kind (campfire 1, pumpkin 2, peace
// tree 5) on this map.
bool OwnObjectStands(uint8_t Kind);
// The snowman and the sand castle: organisation, then the scene; null when allowed.
const char* BuildRefusal(uint16_t Item);
// The pumpkin and the peace tree: farming level, organisation, one at a time.
const char* PlantRefusal(uint16_t Item);
// Loads the file as screen cursor N and shows kind N.
void ArmCursor(const char* File, int32_t N);
// The items aimed at a player (37007-37011, 37013-37015): cursor 44 takes the item as
// its target item and waits for the click.
void ArmItemTargetCursor(uint16_t Item, uint16_t Value, uint8_t Tag);
bool IsFireworks(uint16_t Item);
// A firework group at the mouse and the view's 70-frame flash.
void StartFireworks();
// The view's 70-frame flash alone.
void FlashView();

// ---- Items that send a request of their own ----

// The bag action code of the item, -1 for other items; 48019 is taken from the bag
// only.
int BagActionCode(uint16_t Item, bool FromSlot);
// The data byte of the festive items of the game hall's sub-code 3, -1 for others.
int FestiveData(uint16_t Item);
// Item (16-bit), value (16-bit) and tag, little-endian.
std::string ItemFields(uint16_t Item, uint16_t Value, uint8_t Tag);
// The wedding item goes at most once per 5,000 ms.
bool WeddingItemTooSoon();
void NoteWeddingItem();
// The own ship is at sea and the own character is its captain.
bool CaptainAtSea();
// 40420: in battle, outside the beggars' sect, or not in the wild (Map mod 1000 not 0).
const char* BeggarItemRefusal(uint16_t Map);

}  // namespace workrules
