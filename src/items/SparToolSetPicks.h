#pragma once
// The prompts and boxes of asking another player to spar by name, of exchanging a
// voucher for an advanced tool set, and the lists they share with the sect merge
// pick and the sea headquarters menu (the list handlers are TOzm_Form's).
#include <cstdint>
#include <string>

// The spar prompt's answer: the named player is asked to spar, with the own party
// when the own character leads one; the countdown box waits for the answer.
void SparNameEntered(bool OK, const std::string& Name);
// The countdown box of a spar request closed: the remaining button (or the end of the
// countdown) withdraws the request of its kind (Tag 0 single, 1 party, 2 item state).
void SparRequestClosed(bool OK, int32_t Tag);
// The tool-set exchange's confirmation; Tag is the list's option + 2.
void ToolSetExchangeConfirmed(bool OK, int32_t Tag);
// The list of the 27 advanced tool sets the exchange offers.
void OpenToolSetList();
// The sea headquarters menu of the organisation that owns the base.
void OpenSeaBaseMenu();
// The sea headquarters' war is on: attack, defend or neither.
void OpenSeaWarSides();
