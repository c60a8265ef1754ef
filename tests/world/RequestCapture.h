#pragma once
// Lends a request builder and a connection queue to their globals for one test and
// hands back what was queued.
#include <string>
#include <vector>

#include "net/Commute.h"
#include "support/OwnSender.h"

class TRequestCapture {
 public:
  TRequestCapture() : FSavedCommute(wb_Commute), FSavedSender(wb_MsgSender) {
    wb_Commute = &FCommute;
    wb_MsgSender = FSender.get();
  }
  ~TRequestCapture() {
    wb_MsgSender = FSavedSender;
    wb_Commute = FSavedCommute;
  }
  TRequestCapture(const TRequestCapture&) = delete;
  TRequestCapture& operator=(const TRequestCapture&) = delete;

  // Requests that carry a check byte need the session's keys.
  void SetCheckKeys(const ICheckKeys* Keys) { FSender.SetCheckKeys(Keys); }

  // The requests queued since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out(FCommute.FNormalQueue.begin(), FCommute.FNormalQueue.end());
    out.insert(out.end(), FCommute.FPriorityQueue.begin(), FCommute.FPriorityQueue.end());
    FCommute.FNormalQueue.clear();
    FCommute.FPriorityQueue.clear();
    return out;
  }

 private:
  Twb_Commute FCommute;
  Twb_Commute* FSavedCommute;
  TOwnSender FSender;
  Twb_MsgSender* FSavedSender;
};
