// The sect's status reply (191/7) of any length and content: names inside their
// fields, never more members than whole entries arrived, and every row built from
// them holding its name where the window reads it back.
//
// Input: the payload after the sub-code.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/sects/SectBooks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string bytes = in.Rest();
  const TSectStatusReply reply = ReadSectStatusReply(bytes);
  FUZZ_CHECK(reply.Block.MasterName.size() <= 16 && reply.Block.FounderName.size() <= 18 && reply.Block.SectName.size() <= 8);
  FUZZ_CHECK(reply.Members.size() <= reply.DeclaredMembers);
  FUZZ_CHECK(bytes.size() < 242 ? reply.Members.empty() : reply.Members.size() <= (bytes.size() - 242) / 27);
  for (int32_t row = 0; row < 8; ++row) {
    const std::string& name = reply.Holders[static_cast<size_t>(row)];
    FUZZ_CHECK(name.size() <= 16);
    FUZZ_CHECK(SectDutyRow(row, name).size() >= 28);
  }
  for (const TSectMemberEntry& m : reply.Members) {
    FUZZ_CHECK(m.Name.size() <= 16 && m.Title.size() <= 8);
    FUZZ_CHECK(SectMemberRow(m).compare(0, m.Name.size(), m.Name) == 0);
  }
  return 0;
}
