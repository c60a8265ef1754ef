#pragma once
// Martial arts: the self-made arts and light effects (code 96 with a sub-code),
// choosing the art of a slot, inner force, study, garden practice and rebirth.
#include <cstdint>
#include <span>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

void SendWugonMsg(Twb_MsgSender& s, int sub, const std::string& data);
// Slot: as the item rules place the art (firearm arts by their class).
void SendSelectWugon(Twb_MsgSender& s, int slot, int skill);
void SendUseForce(Twb_MsgSender& s, int kind, int64_t target);
void SendInnerForceRatio(Twb_MsgSender& s, int ratio);
// Only while the master-study window exists.
void SendStudyWugon(Twb_MsgSender& s, int a, int b, int c, bool learningWindowOpen);
// The garden practice window's values: in quit-after-practice mode (1) the practice
// end, leaving the game and the disconnection instead (the caller marks the game as
// ending first: the disconnection is reported at once); else the practice with the
// window's word. True when the practice itself was queued.
bool SendDrillWugon(Twb_MsgSender& s, int art, int count, uint8_t quitAfterPractice, uint16_t word);
// Values: the rebirth window's seven attribute values, each sent as its low byte.
void SendTransmigration(Twb_MsgSender& s, int choice, std::span<const int32_t, 7> values);
