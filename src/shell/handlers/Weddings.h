#pragma once
// What the wedding and introducer messages (174) put into their windows: the booking
// window, the gift window, the received invitations, the invitation card, the
// proposal and the bonus window. A window is open while it is present here; the
// windows that draw this are not built yet.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TWeddingWindow {
  uint8_t Mode = 0;
  std::string Text;
};

struct TWeddingWindows {
  std::optional<TWeddingWindow> Booking;
  std::optional<TWeddingWindow> Gift;
  // The received invitations, one text a line.
  std::optional<std::vector<std::string>> Invitations;
  std::optional<std::string> Card;
  std::optional<TWeddingWindow> Proposal;  // Mode unused; the partner id goes in Partner
  int32_t ProposalPartner = 0;
  bool BonusOpen = false;
};

extern TWeddingWindows wb_Weddings;
void ResetWeddingWindows();

// The account prefix the introducer prompt fills in, by the client's region flags
// (A, B, C, D; the first set one counts).
std::string IntroducerAccountPrefix(bool a, bool b, bool c, bool d);
