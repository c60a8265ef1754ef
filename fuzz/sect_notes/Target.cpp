// The sect's notes (191/27) of any length and content: fifteen notes, every title
// inside 16 bytes and every content inside its record, the display and editor lines
// rejoining to the content, and the save request of a deleted note carrying its
// blanks alone.
//
// Input: the payload after the sub-code.
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/sects/SectBooks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

namespace {
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l;
  return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string bytes = in.Rest();
  const auto notes = ReadSectNotes(bytes);
  for (const TSectNote& n : notes) {
    FUZZ_CHECK(!n.Title.empty() && n.Title.size() <= kSectNoteTitle);
    FUZZ_CHECK(n.Content.size() <= kSectNoteRecord - 1 - kSectNoteTitle);
    FUZZ_CHECK(Joined(SectNoteDisplayLines(n.Content)) == n.Content);
    FUZZ_CHECK(Joined(SectNoteMemoLines(n.Content)) == n.Content);
  }
  FUZZ_CHECK(SectNotesSaveBytes(notes, notes).empty());
  auto deleted = notes;
  for (TSectNote& n : deleted) n = {kSectNewNote, {}};
  const std::string save = SectNotesSaveBytes(notes, deleted);
  size_t real = 0;
  for (const TSectNote& n : notes) real += n.Title != kSectNewNote ? 1 : 0;
  FUZZ_CHECK(save.size() == real * (2 + kSectNoteTitle));
  return 0;
}
