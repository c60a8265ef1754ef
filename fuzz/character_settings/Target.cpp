// The per-character settings: the options record, the ignore and friend lists and the
// death and kill notes of one character, each of any bytes, loaded as the game stage
// does. Whatever the files hold, the three friend lists stay in step, the notes stay
// within their limit and option 87 is 0 after the load.
//
// Input: the options record, the ignore file, the friend file, the death notes, then
// the kill notes, as parts.
#include <string>

#include "common/FuzzTarget.h"
#include "engine/Folders.h"
#include "shell/login/GameSet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 40000) return 0;
  fuzz::TInput in(data, size);
  const std::string options = in.Part();
  const std::string ignore = in.Part();
  const std::string friends = in.Part();
  const std::string deaths = in.Part();
  const std::string kills = in.Rest();
  fuzz::TScratch& scratch = fuzz::TScratch::Get();
  wb_DataFolder = scratch.Client() + "\\";
  const std::string id10 = Twb_GameSet::Id10(1), id11 = Twb_GameSet::Id11(1);
  scratch.Put("prlfile/gn3" + id10 + ".prl", options);
  scratch.Put("prlfile/qv" + id10 + ".stp", ignore);
  scratch.Put("prlfile/qv" + id11 + ".frd", friends);
  scratch.Put("prlfile/Die" + id10 + ".note", deaths);
  scratch.Put("prlfile/killer" + id10 + ".note", kills);

  Twb_GameSet settings;
  settings.FRoleId = 1;
  settings.Load(settings.OptionsFileName());
  FUZZ_CHECK(settings.FOptions[87] == 0);
  FUZZ_CHECK(settings.FFriendNames.size() == settings.FFriendTags.size());
  FUZZ_CHECK(settings.FFriendNames.size() == settings.FFriendIds.size());
  FUZZ_CHECK(settings.FDeathNotes.size() <= Twb_GameSet::kNoteLimit);
  FUZZ_CHECK(settings.FKillNotes.size() <= Twb_GameSet::kNoteLimit);
  // What was loaded makes a whole record again.
  FUZZ_CHECK(settings.BuildRecord().size() == Twb_GameSet::kRecordSize);
  return 0;
}
