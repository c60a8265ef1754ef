#pragma once
// The fixed exclusive-or constants with which the item and NPC data files store some
// of their fields. The loaders undo them; the fixture writers apply them. Both sides
// include this header and nothing else of each other, so a loader that reads a field
// at the wrong place still shows up in the tests.
#include <cstdint>

namespace TableScramble {

// Item records (566 bytes): one constant per scrambled field, of the field's width.
inline constexpr uint16_t ItemNumber = 0x5C3A;
inline constexpr uint8_t ItemKind = 0x6B;
// The three effect pairs as six 32-bit words: code 1, value 1, code 2, value 2, ...
inline constexpr uint32_t ItemEffects[6] = {0x1F2E3D4Cu, 0x5B6A7988u, 0x97A6B5C4u,
                                            0xD3E2F100u, 0x0F1E2D3Cu, 0x4B5A6978u};
inline constexpr uint8_t ItemEquipSlot = 0x2D;
inline constexpr uint8_t ItemBattleValue = 0x91;
inline constexpr uint8_t ItemFullValue = 0xC6;
inline constexpr uint32_t ItemPrice = 0x3A5F7E19u;
inline constexpr uint8_t ItemWeight = 0x57;
inline constexpr uint16_t ItemPictureNo = 0xA4E3;

// NPC records (237 bytes): one constant per field ...
inline constexpr uint16_t NpcId = 0x71C2;
inline constexpr uint16_t Npc25 = 0x0E5D;
inline constexpr uint16_t Npc27 = 0x93A8;
inline constexpr uint32_t Npc29 = 0x6D2B4F17u;
inline constexpr uint16_t Npc33 = 0x4B1E;
inline constexpr uint16_t Npc35 = 0xC0F3;
inline constexpr uint32_t Npc37 = 0x285A9C3Eu;
inline constexpr uint16_t Npc41 = 0x57D4;
inline constexpr uint32_t Npc43 = 0xE1B7062Fu;
inline constexpr uint8_t Npc47[7] = {0x13, 0x8E, 0x4A, 0xF5, 0x29, 0xB0, 0x6C};
inline constexpr uint32_t Npc65 = 0x9D3C5A71u;
inline constexpr uint32_t Npc69 = 0x2F84E6B3u;
inline constexpr uint32_t Npc73 = 0x76A1C90Du;
inline constexpr uint8_t Npc82 = 0xE4;
// ... and four shared by the entries of a list: the 15 words at offset 93, the first
// and the second halves of the 15 pairs at offset 123, and the low 16 bits of the
// u32 of each of the 10 entries at offset 187.
inline constexpr uint16_t NpcList93 = 0x3B69;
inline constexpr uint16_t NpcPairsFirst123 = 0xA50F;
inline constexpr uint16_t NpcPairsSecond123 = 0x1CD7;
inline constexpr uint16_t NpcEntries187 = 0x6E48;

}  // namespace TableScramble
