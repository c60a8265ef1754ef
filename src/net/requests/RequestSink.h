#pragma once
// The live request builder, for the units that only hand it to the requests of
// net/requests/<Family>Requests.h: they need neither its class nor its core.
class Twb_MsgSender;

// From the entry into the login stage to the exit from the game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;
