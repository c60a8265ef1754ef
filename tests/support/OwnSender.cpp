/*
 * Makes and frees request builders where their full type is known, both a fixture's own and the
 * global one.
 */
#include "support/OwnSender.h"

#include "net/requests/MsgSender.h"

TOwnSender::TOwnSender() : FSender(std::make_unique<Twb_MsgSender>()) {}
// Defaulted here because unique_ptr can only delete a complete type.
TOwnSender::~TOwnSender() = default;

// Frees the old builder, so references taken from it earlier dangle.
void TOwnSender::Renew() { FSender = std::make_unique<Twb_MsgSender>(); }

void MakeLiveSender() { wb_MsgSender = new Twb_MsgSender(); }

void FreeLiveSender() {
  delete wb_MsgSender;
  // Null makes a repeated call harmless.
  wb_MsgSender = nullptr;
}

void TOwnSender::SetCheckKeys(const ICheckKeys* keys) { FSender->SetCheckKeys(keys); }
void TOwnSender::SetSerialStep(int step) { FSender->SetSerialStep(step); }
