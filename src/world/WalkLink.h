#pragma once
// What the own character's walking tells the stage: the end point of each leg it
// starts (throttled there to one walk report per 600 ms, the last point kept) and the
// point where it stopped. The stage fills the link at start-up; without it nothing is
// sent, so the world's tests run without a stage.
#include <cstdint>
#include <functional>

struct TWalkLink {
  std::function<void(int32_t X, int32_t Y)> ReportWalk;
  std::function<void(int32_t X, int32_t Y, int32_t Dir)> SendStop;
};

// Installs the link; returns the previous one.
TWalkLink SetWalkLink(TWalkLink Link);
void WalkLinkReport(int32_t X, int32_t Y);
void WalkLinkSendStop(int32_t X, int32_t Y, int32_t Dir);
