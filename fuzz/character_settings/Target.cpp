// The per-character settings: the options record, the ignore and friend lists and the
// death and kill notes of one character, each of any bytes, loaded as the game stage
// does. Whatever the files hold, the three friend lists stay in step, the notes stay
// within their limit and option 87 is 0 after the load. The list bytes are read again
// as the old text forms of the two lists; whatever either form gave is written out
// and read back whole, to the same entries for the binary forms.
//
// Input: the options record, the ignore file, the friend file, the death notes, then
// the kill notes, as parts.
#include <string>

#include "common/FuzzTarget.h"
#include "engine/Folders.h"
#include "world/GameSet.h"
#include "world/CharacterLists.h"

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

  // The binary forms make their entries again when written out.
  std::vector<TRefuseListenEntry> refused, refusedBack;
  std::vector<TFriendListEntry> liked, likedBack;
  ReadRefuseListenFile(settings.IgnoreFileName(), refused);
  ReadFriendFile(settings.FriendFileName(), liked);
  FUZZ_CHECK(refused.size() == settings.FIgnoreIds.size());
  FUZZ_CHECK(liked.size() == settings.FFriendNames.size());
  const std::string stpCopy = scratch.ClientName("prlfile\\copy.stp");
  const std::string frdCopy = scratch.ClientName("prlfile\\copy.frd");
  FUZZ_CHECK(WriteRefuseListenFile(stpCopy, refused) && WriteFriendFile(frdCopy, liked));
  FUZZ_CHECK(ReadRefuseListenFile(stpCopy, refusedBack) && refusedBack == refused);
  FUZZ_CHECK(ReadFriendFile(frdCopy, likedBack) && likedBack == liked);

  // The same bytes as the old text forms: what they give loads, and is written out
  // and read back whole.
  scratch.Remove("prlfile/qv" + id10 + ".stp");
  scratch.Remove("prlfile/qv" + id11 + ".frd");
  scratch.Put("prlfile/qv" + id10 + ".txt", ignore);
  scratch.Put("prlfile/qv" + id11 + ".txt", friends);
  Twb_GameSet fromText;
  fromText.FRoleId = 1;
  fromText.Load(fromText.OptionsFileName());
  FUZZ_CHECK(fromText.FFriendNames.size() == fromText.FFriendTags.size());
  FUZZ_CHECK(fromText.FFriendNames.size() == fromText.FFriendIds.size());
  refused.clear();
  liked.clear();
  ReadRefuseListenFile(fromText.IgnoreFileName(), refused);
  ReadFriendFile(fromText.FriendFileName(), liked);
  for (const TFriendListEntry& f : liked) FUZZ_CHECK(!f.Name.empty() && f.Name.size() <= kListNameBytes);
  for (const TRefuseListenEntry& r : refused) FUZZ_CHECK(r.Name.size() <= kListNameBytes);
  refusedBack.clear();
  likedBack.clear();
  FUZZ_CHECK(WriteRefuseListenFile(stpCopy, refused) && WriteFriendFile(frdCopy, liked));
  FUZZ_CHECK(ReadRefuseListenFile(stpCopy, refusedBack) && refusedBack.size() == refused.size());
  FUZZ_CHECK(ReadFriendFile(frdCopy, likedBack) && likedBack.size() == liked.size());
  return 0;
}
