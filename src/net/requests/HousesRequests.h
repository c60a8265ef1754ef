#pragma once
// The house service windows' requests: the alchemy furnace, the porter's chest, the
// jewel box, the crystal furnace and the gun's bullets. Each takes what it sends.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// A0 1D + recipe (u16): one alchemy request; A0 1E: keep the furnace going.
void SendGoldStoveStart(Twb_MsgSender& s, uint16_t Recipe);
void SendGoldStoveContinue(Twb_MsgSender& s);
// 9E 41 / 9E 42 + item (u16) + amount (u8): a jewel put into or taken from the box.
void SendJewelBoxPut(Twb_MsgSender& s, uint16_t Item, uint8_t Amount);
void SendJewelBoxTake(Twb_MsgSender& s, uint16_t Item, uint8_t Amount);
// 9E 4D: the crystal furnace is lit; 9E 4E + the three slot items (u16 each, 0 empty).
void SendCrystalRefineStart(Twb_MsgSender& s);
void SendCrystalRefine(Twb_MsgSender& s, uint16_t Slot1, uint16_t Slot2, uint16_t Slot3);
// A3 07 (load) or A3 08 (unload) + the gun's item (u16), value (u16) and tag (u8).
void SendGunBullet(Twb_MsgSender& s, bool Load, uint16_t GunItem, uint16_t GunValue, uint8_t GunTag);
// The porter's chest store, sent raw: 31 79 + context (u8) + item (u16), value (u16),
// tag (u8), amount (u16).
std::string PorterStoreMessage(uint8_t Context, uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Amount);
