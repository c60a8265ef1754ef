#pragma once
// Using the item of an item short-cut slot, as a right press on the slot does: the
// gates that may refuse or ignore the press, then the rule of the item number, and
// for numbers without a rule of their own the rule of the item's kind. The outcome is
// a notice, a request to the server or a change of the slot.

// Slot 0..7 of the item bar on show; other numbers do nothing.
void UseShortcutSlot(int Slot);
