// The team battle mode's hero files "dat\Dota.dat" (75,123 bytes) and
// "dat\Dota_Note.DAT" (103,020). A file of at least its size loads its first bytes; a
// shorter one leaves its table as it was; a missing hero file skips both. Every skill,
// name and note lookup stays inside the tables, whatever the bytes.
//
// Input: flags byte (hero file present, note file present); per file a u32 size (taken
// modulo a little more than the file's) and a part repeated to that size (a part holds
// at most 65,535 bytes, less than a whole file); then lookups of hero, skill and level
// (bytes).
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "features/contests/WarMode.h"

namespace {

std::string RepeatedFile(fuzz::TInput& in, const std::string& Rel, bool Present, size_t Room) {
  const size_t size = in.U32() % Room;
  const std::string unit = in.Part();
  std::string bytes;
  if (!unit.empty())
    while (bytes.size() < size) bytes += unit.substr(0, size - bytes.size());
  if (Present) fuzz::TScratch::Get().Put(Rel, bytes);
  else fuzz::TScratch::Get().Remove(Rel);
  return Present ? bytes : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const uint8_t flags = in.Byte();
  wb_ProgramFolder = fuzz::TScratch::Get().Client() + "\\";
  const std::string heroes = RepeatedFile(in, "dat/Dota.dat", flags & 1, kHeroFileSize + 100);
  const std::string notes = RepeatedFile(in, "dat/Dota_Note.DAT", flags & 2, kHeroNoteFileSize + 100);
  HeroTable.assign(kHeroFileSize, '\x11');
  HeroNoteTable.assign(kHeroNoteFileSize, '\x22');
  LoadHeroTables();
  const bool heroesRead = (flags & 1) && heroes.size() >= kHeroFileSize;
  const bool notesRead = (flags & 1) && (flags & 2) && notes.size() >= kHeroNoteFileSize;
  FUZZ_CHECK(HeroTable == (heroesRead ? heroes.substr(0, kHeroFileSize) : std::string(kHeroFileSize, '\x11')));
  FUZZ_CHECK(HeroNoteTable ==
             (notesRead ? notes.substr(0, kHeroNoteFileSize) : std::string(kHeroNoteFileSize, '\x22')));
  while (in.Left() >= 3) {
    const int h = in.Byte() % 60, k = in.Byte() % 7, c = in.Byte() % 7;
    THeroSkillLevel l;
    const bool known = HeroSkill(h, k, c, l);
    FUZZ_CHECK(known == (h >= 1 && h <= kHeroCount && k >= 1 && k <= 4 && c >= 1 && c <= 5));
    FUZZ_CHECK(l.Name.size() <= 18);
    FUZZ_CHECK(HeroRecordName(h).size() <= 16);
    FUZZ_CHECK(HeroNote(h, k, c).size() <= 100);
    FUZZ_CHECK(SkillIconKey(17001, l.Code).size() < 16);
  }
  return 0;
}
