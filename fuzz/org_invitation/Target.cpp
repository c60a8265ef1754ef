// The invitation to an organisation (server message 84) of any length and content:
// the record reads as if zero-filled to its 1,807 bytes, every counted text keeps no
// more than its field (20, 16 and 100 bytes) and the bytes past the record change
// nothing.
//
// Input: the message's payload whole (the inviter's id, then the record).
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/OrgRuleLines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string payload = in.Rest();
  if (payload.size() < 4) return 0;
  const std::string record = payload.substr(4);
  const TOrgRecord r = ReadOrgRecord(record);
  FUZZ_CHECK(r.Name.size() <= 20);
  for (const std::string& p : r.Positions) FUZZ_CHECK(p.size() <= 16);
  for (const std::string& rule : r.Rules) FUZZ_CHECK(rule.size() <= 100);
  // Zero-filled and cut: the padded record reads the same.
  std::string padded = record.substr(0, kOrgRecordSize);
  padded.resize(kOrgRecordSize, '\0');
  const TOrgRecord same = ReadOrgRecord(padded + "tail");
  FUZZ_CHECK(same.Name == r.Name && same.Positions == r.Positions && same.Rules == r.Rules && same.Value1 == r.Value1 &&
             same.Value2 == r.Value2 && same.Value3 == r.Value3);
  return 0;
}
