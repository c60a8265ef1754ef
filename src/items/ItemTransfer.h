#pragma once
// What every window that takes an item out of the bag for someone else asks first:
// may an item of this kind leave the bag this way, is the bag entry free to be used,
// and the set-aside mark that an offer under composition puts on a bag entry. The
// answers are the client's own checks; the server decides again on its side, and
// each caller shows its own refusal text.
#include <cstdint>

class Twb_Role;

// How an item leaves the bag: handed to someone or something (an auction batch, a
// trade, an escort consignment, house storage, the pets), or stored in the bank or
// the strong box. Any other mode allows every item.
constexpr int kItemTransferGive = 0;
constexpr int kItemTransferBank = 1;

// The bag entry state of an entry set aside for a pending offer; 20 (reserved by the
// item bar) is another owner's mark and never cleared here.
constexpr uint8_t kBagStateSetAside = 21;

// By the item's handling class: 4, 5, 8 and 12 never leave; 9 may be banked but not
// given.
bool IsItemTransferable(uint16_t Item, int Mode);

// The lowest entry of the item's section (1..4 by its type) holding this item in the
// set-aside state goes back to normal; false when none did.
bool ClearBagSlotMark(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag);

// A bag entry a selecting window may offer: the bag's own rule (Twb_Role's), filled,
// its low seven state bits below 16, and in section 3 no escort cargo. Sections 1..4 only.
bool IsBagEntryAvailable(const Twb_Role& Role, int Section, int32_t Index);
