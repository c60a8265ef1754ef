#pragma once
// A request builder that a test owns. It is made in OwnSender.cpp, so a fixture that
// holds one needs only the builder's name: a change of the builder's core rebuilds the
// few tests that call that core, not every fixture's users.
#include <functional>
#include <memory>

class ICheckKeys;
class Twb_MsgSender;
// The live builder the client's requests go to (net/requests).
extern Twb_MsgSender* wb_MsgSender;

class TOwnSender {
 public:
  TOwnSender();
  ~TOwnSender();
  TOwnSender(const TOwnSender&) = delete;
  TOwnSender& operator=(const TOwnSender&) = delete;

  // The builder itself, for the requests (SendX(sender, ...)) and for wb_MsgSender.
  operator Twb_MsgSender&() const { return *FSender.get(); }
  Twb_MsgSender& operator*() const { return *FSender.get(); }
  Twb_MsgSender* get() const { return FSender.get(); }
  // The builder's core (the unit that calls it includes net/requests/MsgSender.h).
  Twb_MsgSender* operator->() const { return FSender.get(); }
  // A fresh builder in place of this one, as a new one starts (its seams not set).
  void Renew();

  // The builder's seams (see Twb_MsgSender).
  void SetCheckKeys(const ICheckKeys* keys);
  void SetSerialStep(int step);

 private:
  std::unique_ptr<Twb_MsgSender> FSender;
};

// The live builder (wb_MsgSender) as the login stage makes it and the exit from the
// game stage frees it, for fixtures that skip those stages.
void MakeLiveSender();
void FreeLiveSender();
