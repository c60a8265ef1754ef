#pragma once
// Item use, drop, pick-up, equipment, composing and the action aimed at characters.
// Most carry the first five bytes of the bag entry: item number, item word, item byte.
#include <cstdint>
#include <span>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

void SendUseItem(Twb_MsgSender& s, int item, int word, int b, int n, int64_t target);
void SendDropItem(Twb_MsgSender& s, int item, int word, int b, int32_t x, int32_t y);
void SendItemText(Twb_MsgSender& s, const std::string& text);
void SendPickUpItem(Twb_MsgSender& s, int32_t x, int32_t y, int tag, int item, int value);
void SendTargetAction(Twb_MsgSender& s, int64_t target, int action, std::span<const int64_t> ids);
void SendEquipItem(Twb_MsgSender& s, int slot, int item, int word, int b);
void SendUnequipSlot(Twb_MsgSender& s, int slot);
void SendCompose(Twb_MsgSender& s, int item, int a, int b, int c);
// The caller has the role take the tool item into the hand again first.
void SendItemCommand(Twb_MsgSender& s, int item, int word, int b);
void SendSpecialItemUse(Twb_MsgSender& s, int item, int word, int b);
// The new name typed for the renaming scroll (item 37750).
void SendRenameScroll(Twb_MsgSender& s, const std::string& name);
// The player confirms the pending item's use on its target.
void SendItemTargetConfirm(Twb_MsgSender& s, int item, int value, int tag);
