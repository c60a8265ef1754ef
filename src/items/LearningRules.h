#pragma once
// The rules that decide whether the character may learn from a martial-art item: the
// inner-art manuals, the art scrolls and the secret manuals with the grade they give.
// The bag's item use asks them before it uses the item; they read the own role, the
// battle, the online time and the control panel's art limit, and keep nothing.
#include <cstdint>
#include <string>

// An inner-art manual (58652-58661, 58998): Text is emptied when the use is allowed,
// else it holds the refusal to show.
void CheckManualUse(uint16_t Item, std::string& Text);
// An art scroll: on entry Text holds the art id in decimal digits; on return it is
// empty (allowed) or the refusal.
void CheckArtLearning(std::string& Text);
// Empty when a learned-art entry is free, else the refusal.
void CheckArtSlotFree(std::string& Text);
// The level a secret manual grants (200, 180 or 150), 1 for the book 33852 when it may
// be read, 0 when the character does not qualify.
uint16_t GetManualGrantLevel(int Item);
// The prerequisite arts of a firearm art's grade: tier 1 for the 200 grade, tier 3 for
// the 150 grade.
bool CheckFirearmPrerequisites(int Art, uint8_t Tier);
// Some learned-art entry holds Art at Level or more (level 0: learned at all).
bool RoleHasArtLevel(int Art, int Level);
// The arts the third transmigration asks for.
bool HasTransmigrationArts();
