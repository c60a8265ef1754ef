#pragma once
// The request builder: one method per request the client sends. Lives from the entry
// into the login stage to the exit from the game stage.
class Twb_MsgSender {
 public:
  Twb_MsgSender() = default;
  virtual ~Twb_MsgSender() = default;
};

extern Twb_MsgSender* wb_MsgSender;
