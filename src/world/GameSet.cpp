/*
 * Keeps one character's settings and moves them between memory, a record of fixed byte positions
 * and the server. BuildRecord and ApplyRecord are the two directions of one layout and must be
 * changed together. Load clears the lists, applies the record or the defaults, sends the switches
 * and then reads the side files; Save writes the record and the side files. FRoleId must be set
 * before either, because the file names carry it. CharacterFile tests for the folder at each call,
 * so the names it gives change from bare ones to ones in the folder once that exists.
 */
#include "world/GameSet.h"

#include <cstdio>
#include <stdexcept>

#include "engine/Folders.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/requests/ChatRequests.h"
#include "platform/Files.h"
#include "world/ItemBarFile.h"
#include "world/Role.h"
#include "world/SceneState.h"

Twb_GameSet* wb_GameSet = nullptr;

namespace {
// Record bytes 3 .. 15 hold these chat switches of the channel window.
constexpr std::array<int, 13> kChatSwitchBytes{16, 23, 17, 19, 20, 21, 18, 22, 24, 25, 26, 27, 28};
// The server pairs of the option text: code byte and option.
constexpr std::array<std::pair<uint8_t, int>, 12> kOptionPairs{
    {{7, 60}, {6, 61}, {3, 62}, {4, 63}, {8, 68}, {10, 75}, {11, 76}, {12, 78}, {13, 79}, {14, 81}, {15, 85}, {16, 67}}};
const char* const kChannelCaptions[9] = {"千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈",
                                         "队伍交谈", "好友交谈", "",         "天外飞仙"};

void Send(void (*send)(Twb_MsgSender&, const std::string&), const std::string& text) {
  if (wb_MsgSender) send(*wb_MsgSender, text);
}
}  // namespace

Twb_GameSet::Twb_GameSet() {
  for (auto& page : FShortcuts) page.fill(-1);
}

bool Twb_GameSet::IsIgnored(int32_t Id) const {
  // Entries are compared as plain decimal text: "0042" would not match id 42.
  const std::string key = std::to_string(Id);
  for (const std::string& entry : FIgnoreIds)
    if (entry == key) return true;
  return false;
}

std::string Twb_GameSet::Id10(int32_t id) {
  char buf[24];
  // The precision pads digits, not width: 42 becomes 0000000042, and a negative id gets its sign
  // in front of ten digits.
  std::snprintf(buf, sizeof buf, "%.10d", id);
  return buf;
}

std::string Twb_GameSet::Id11(int32_t id) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%.11d", id);
  return buf;
}

std::string Twb_GameSet::PrlFolder() { return wb_DataFolder + "prlfile\\"; }
bool Twb_GameSet::PrlFolderExists() { return DirectoryExists(wb_DataFolder + "prlfile"); }

std::string Twb_GameSet::CharacterFile(const std::string& name) const {
  return PrlFolderExists() ? PrlFolder() + name : name;
}
std::string Twb_GameSet::OptionsFileName() const { return CharacterFile("gn3" + Id10(FRoleId) + ".prl"); }
std::string Twb_GameSet::IgnoreFileName() const { return CharacterFile("qv" + Id10(FRoleId) + ".stp"); }
std::string Twb_GameSet::FriendFileName() const { return CharacterFile("qv" + Id11(FRoleId) + ".frd"); }
std::string Twb_GameSet::ItemBarFileName() const { return CharacterFile("bar" + Id10(FRoleId) + ".dat"); }

void Twb_GameSet::LoadItemBarPages() {
  std::string bytes;
  // An unreadable file is parsed as empty text, so page and pages are replaced in either case and
  // none of the previous character's stay.
  if (!ReadWholeFile(ItemBarFileName(), bytes)) bytes.clear();
  const TItemBarFile file = TItemBarFile::Parse(bytes);
  FItemBarPage = file.Page;
  FItemBarPages = file.Pages;
}

void Twb_GameSet::SaveItemBarPages() const {
  TItemBarFile file;
  file.Page = FItemBarPage;
  file.Pages = FItemBarPages;
  if (!WriteWholeFile(ItemBarFileName(), file.Build())) WriteLog("settings: cannot write " + ItemBarFileName());
}

void Twb_GameSet::SetChatChannel(uint8_t channel) {
  FChatChannel = channel;
  FChannelCaption = channel < 9 ? kChannelCaptions[channel] : "";
}

// Sets the fields without telling the server or the sound player; Load sends the switches after
// it.
void Twb_GameSet::SetDefaults() {
  FMusicOn = 0;
  FOptions[0] = 0;
  for (int k = 1; k <= 13; ++k) FOptions[static_cast<size_t>(k)] = k == 8 || k == 10 ? 0 : 1;
  for (int k = 16; k <= 28; ++k) FOptions[static_cast<size_t>(k)] = k == 22 || k == 25 ? 0 : 1;
  for (int k = 29; k <= 58; ++k) FOptions[static_cast<size_t>(k)] = 1;
  for (int k = 60; k <= 77; ++k) FOptions[static_cast<size_t>(k)] = k == 64 || k == 65 || k == 69 ? 0 : 1;
  const std::pair<int, uint8_t> rest[] = {{78, 0}, {79, 1}, {80, 0}, {81, 1}, {82, 1}, {83, 1}, {84, 0},
                                          {85, 0}, {86, 0}, {87, 0}, {88, 1}, {89, 0}, {90, 1}, {91, 1}};
  for (auto [k, v] : rest) FOptions[static_cast<size_t>(k)] = v;
  for (auto& page : FShortcuts) page.fill(-1);
  FShortcuts[0] = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
  FShortcuts[1][0] = 3002;
  FShortcuts[1][1] = 2000;
  FShortcuts[1][2] = 2007;
  FNoteColours.fill(0);
  const uint16_t colours[9] = {0x07FE, 0x07D2, 0x07E0, 0x9FE0, 0xFE04, 0xF01F, 0xF800, 0xFFE0, 0xF816};
  std::copy(std::begin(colours), std::end(colours), FNoteColours.begin());
  SetChatChannel(2);
}

std::string Twb_GameSet::SwitchText(const std::array<uint8_t, kOptionCount>& options) {
  std::string text;
  for (int k = 1; k <= 13; ++k) {
    text.push_back(static_cast<char>(k));
    // Number 9 is sent as 2 whatever its option holds; the others are 1 or 0, so option 1 on gives
    // the bytes 1, 1.
    text.push_back(static_cast<char>(k == 9 ? 2 : (options[static_cast<size_t>(k)] ? 1 : 0)));
  }
  return text;
}

// Twelve pairs of a code and 1 for on or 2 for off: option 60 on gives 7, 1, while option 81 on
// gives 14, 2.
std::string Twb_GameSet::OptionText(const std::array<uint8_t, kOptionCount>& options) {
  std::string text;
  for (auto [code, option] : kOptionPairs) {
    const bool on = options[static_cast<size_t>(option)] != 0;
    text.push_back(static_cast<char>(code));
    // The NPC special skills go the other way round.
    text.push_back(static_cast<char>(code == 14 ? (on ? 2 : 1) : (on ? 1 : 2)));
  }
  return text;
}

void Twb_GameSet::SendChatSwitches() {
  Send(&SendChannelSwitches, SwitchText(FOptions));
  SendOptionText();
}

void Twb_GameSet::SendOptionText() { Send(&SendSpecialSwitches, OptionText(FOptions)); }

std::string Twb_GameSet::BuildRecord() const {
  std::string r(kRecordSize, '\0');
  const auto put = [&r](size_t at, int v) { r[at] = static_cast<char>(v); };
  const auto opt = [this](int k) -> int { return FOptions[static_cast<size_t>(k)]; };
  put(0, FMusicOn);
  put(1, opt(0));
  put(2, FChatChannel);
  // The order is that of the table, not of the option numbers: byte 3 takes option 16, byte 4
  // option 23.
  for (size_t i = 0; i < kChatSwitchBytes.size(); ++i) put(3 + i, opt(kChatSwitchBytes[i]));
  for (size_t at = 16; at < 53; ++at) put(at, 1);
  for (int k = 60; k <= 77; ++k) put(static_cast<size_t>(53 + k - 60), opt(k));
  // Options 78, 84, 85 and 86 are stored the other way round: their default 0 goes out as 1, and
  // ApplyRecord turns it back.
  put(71, opt(78) ^ 1);
  put(72, opt(79));
  put(73, 1);
  put(74, opt(81));
  put(75, opt(82));
  put(76, 0);
  put(77, opt(84) ^ 1);
  put(78, opt(85) ^ 1);
  put(79, opt(86) ^ 1);
  put(80, 1);
  put(81, 0);
  put(82, opt(88));
  put(83, opt(89));
  put(84, opt(90));
  put(85, opt(91));
  put(86, opt(83));
  for (size_t at = 87; at < 103; ++at) put(at, 1);
  for (int k = 29; k <= 58; ++k) put(static_cast<size_t>(103 + k - 29), opt(k));
  put(133, FShortcutPage & 0xFF);
  // Page p, place s starts at 136 + 4 * (8 * p + s), so page 1, place 2 is at byte 176. The sign
  // is carried to 32 bits first, so that a -1 is read back as -1 and passes the range check in
  // ApplyRecord.
  for (int p = 0; p < kShortcutPages; ++p)
    for (int s = 0; s < kShortcutsPerPage; ++s)
      r.replace(static_cast<size_t>(136 + 4 * (p * kShortcutsPerPage + s)), 4,
                IntToBytes(static_cast<uint32_t>(static_cast<int32_t>(FShortcuts[static_cast<size_t>(p)][static_cast<size_t>(s)]))));
  for (size_t i = 0; i < FNoteColours.size(); ++i) r.replace(424 + 2 * i, 2, WordToBytes(FNoteColours[i]));
  for (int i = 0; i < 7; ++i) put(static_cast<size_t>(484 + i), i + 1);
  std::copy(FKeepFlagsA.begin(), FKeepFlagsA.end(), r.begin() + 492);
  std::copy(FKeepFlagsB.begin(), FKeepFlagsB.end(), r.begin() + 692);
  return r;
}

void Twb_GameSet::ApplyRecord(const std::string& record, bool passwordKept) {
  if (record.size() < 492) throw std::runtime_error("options record of " + std::to_string(record.size()) + " bytes");
  const auto byte = [&record](size_t at) { return static_cast<uint8_t>(record[at]); };
  // The values that can fail are checked before anything changes.
  const uint16_t page = byte(133);
  // The stored page counts from 1, so 0 is refused. Load catches the throw and takes the defaults.
  if (page < 1 || page > kShortcutPages) throw std::runtime_error("short-cut page " + std::to_string(page));
  std::array<std::array<int16_t, kShortcutsPerPage>, kShortcutPages> shortcuts{};
  for (int p = 0; p < kShortcutPages; ++p)
    for (int s = 0; s < kShortcutsPerPage; ++s) {
      const int32_t code = WireToU32(std::string_view(record).substr(static_cast<size_t>(136 + 4 * (p * 8 + s)), 4));
      // The record holds 32 bits, the field 16: without the test 40000 would turn into -25536.
      if (code < -32768 || code > 32767) throw std::runtime_error("short-cut code " + std::to_string(code));
      shortcuts[static_cast<size_t>(p)][static_cast<size_t>(s)] = static_cast<int16_t>(code);
    }
  // Through the setters, so that the running sound player follows the record too.
  SetMusicOn(byte(0));
  SetSoundOn(byte(1));
  auto& o = FOptions;
  for (size_t i = 0; i < kChatSwitchBytes.size(); ++i) o[static_cast<size_t>(kChatSwitchBytes[i])] = byte(3 + i);
  // Bytes 3 .. 15 are read a second time: byte 4 sets option 23 above and option 2 here, so the
  // two groups agree after a load.
  for (int k = 1; k <= 13; ++k) o[static_cast<size_t>(k)] = byte(static_cast<size_t>(k + 2));
  for (int k = 29; k <= 58; ++k) o[static_cast<size_t>(k)] = byte(static_cast<size_t>(103 + k - 29));
  for (int k = 60; k <= 77; ++k) o[static_cast<size_t>(k)] = byte(static_cast<size_t>(53 + k - 60));
  o[78] = byte(71) ^ 1;
  o[79] = byte(72);
  o[81] = byte(74);
  o[82] = byte(75);
  o[84] = byte(77) ^ 1;
  o[85] = byte(78) ^ 1;
  o[86] = byte(79) ^ 1;
  // Always written as 0: whatever a file holds, the option starts off.
  o[87] = 0;
  o[88] = byte(82);
  o[89] = byte(83);
  o[90] = byte(84);
  o[91] = byte(85);
  o[83] = byte(86);
  // Has no byte in the record: the caller decides it at each load.
  o[80] = passwordKept ? 1 : 0;
  FShortcutPage = page;
  FShortcuts = shortcuts;
  SetChatChannel(byte(2));
  // A connection on its second socket (a server transfer) talks on the first channel.
  if (wb_Commute && wb_Commute->FUseSecondSocket) SetChatChannel(0);
  for (size_t i = 0; i < FNoteColours.size(); ++i) FNoteColours[i] = static_cast<uint16_t>(byte(424 + 2 * i) | byte(425 + 2 * i) << 8);
  if (FNoteColours[8] == 0) FNoteColours[8] = 0xF816;
  // Comes last, as both texts are built from the options set above.
  SendChatSwitches();
}

// The answer tells whether the Menu file could be read, not whether the options could: with the
// defaults in force it can still be true.
bool Twb_GameSet::Load(const std::string& fileName, bool passwordKept) {
  // A second login in one run starts from empty lists, not from the last character's.
  FIgnoreIds.clear();
  FFriendNames.clear();
  FFriendTags.clear();
  FFriendIds.clear();
  FDeathNotes.clear();
  FKillNotes.clear();
  FDiscardList.clear();
  LoadIgnoreList();
  LoadFriendList();
  std::string data;
  bool applied = false;
  if (FileExists(fileName) && ReadWholeFile(fileName, data) && data.size() >= 492) {
    // Cleared first because the file may end early: 600 bytes fill 108 flags of the first block,
    // and the rest stay 0, which BuildDiscardList reads as discard.
    FKeepFlagsA.fill(0);
    FKeepFlagsB.fill(0);
    std::copy_n(data.begin() + 492, std::min<size_t>(data.size() - 492, 200), FKeepFlagsA.begin());
    // Without the test the subtraction would wrap below zero for a file that ends before the
    // second block.
    if (data.size() > 692) std::copy_n(data.begin() + 692, std::min<size_t>(data.size() - 692, 400), FKeepFlagsB.begin());
    try {
      ApplyRecord(data, passwordKept);
    } catch (const std::exception& e) {
      WriteLog("settings " + fileName + ": " + e.what() + "; the defaults instead");
      SetDefaults();
      SendChatSwitches();
    }
    // The flags were copied before the record was applied, so the list follows the file even where
    // the defaults replaced the options.
    BuildDiscardList();
    applied = true;
  }
  if (!applied) {
    SetDefaults();
    SendChatSwitches();
  }
  LoadBkTexts();
  LoadNotes();
  LoadItemBarPages();
  std::string bytes;
  // A short file replaces just the first bytes, a long one is cut to the array, and an unreadable
  // one changes nothing.
  if (ReadWholeFile(CharacterFile("music" + std::to_string(FRoleId) + ".set"), bytes))
    std::copy_n(bytes.begin(), std::min(bytes.size(), FMusicChoice.size()), FMusicChoice.begin());
  if (!ReadWholeFile(CharacterFile("Menu" + std::to_string(FRoleId) + ".set"), bytes)) return false;
  std::copy_n(bytes.begin(), std::min(bytes.size(), FPanelLayout.size()), FPanelLayout.begin());
  return true;
}

void Twb_GameSet::Save(const std::string& fileName) {
  DeleteFile(PrlFolder() + "qv" + Id10(FRoleId) + ".btf");
  DeleteFile(PrlFolder() + "gn1" + Id10(FRoleId) + ".prl");
  if (!WriteWholeFile(fileName, BuildRecord())) WriteLog("settings: cannot write " + fileName);
  SaveBkTexts();
  SaveNotes();
  SaveItemBarPages();
  // Each file is replaced whole: deleting it first would lose it to a failed write.
  const std::string music = CharacterFile("music" + std::to_string(FRoleId) + ".set");
  WriteWholeFile(music, std::string(FMusicChoice.begin(), FMusicChoice.end()));
  const std::string menu = CharacterFile("Menu" + std::to_string(FRoleId) + ".set");
  WriteWholeFile(menu, std::string(FPanelLayout.begin(), FPanelLayout.end()));
}

void Twb_GameSet::SaveAtShutdown() {
  // Only a character that entered the game has settings of its own.
  if (FRoleId == 0) return;
  // The folder must exist before Save: the names of the side files are chosen by testing for it,
  // and the moved lists are found by the same rule.
  if (!PrlFolderExists()) {
    if (!CreateDir(wb_DataFolder + "prlfile")) return;
    // The lists an older layout kept beside the program move into the new folder.
    for (const std::string& name : {"qv" + Id10(FRoleId) + ".stp", "qv" + Id11(FRoleId) + ".frd"})
      if (FileExists(name)) RenameFile(name, PrlFolder() + name);
  }
  // The bar on show goes into its page first: the stored copy may be behind it.
  if (wb_Role1 && wb_GameSet == this) wb_Role1->SaveItemBarPage();
  Save(PrlFolder() + "gn3" + Id10(FRoleId) + ".prl");
}

void Twb_GameSet::SetMusicOn(uint8_t value) {
  FMusicOn = value;
  // The player offers a toggle, so it is called just when its state differs; otherwise music
  // already on would be switched off.
  if (wb_SoundPlayer && wb_SoundPlayer->IsMusicOn() != (value != 0)) wb_SoundPlayer->ToggleMusic();
  if (!wb_SceneState || value == 0) return;
  if (const char* name = TSceneState::MusicNameOfKind(wb_SceneState->FMusicKind)) PlayMusic(name);
}

void Twb_GameSet::SetSoundOn(uint8_t value) {
  FOptions[0] = value;
  if (wb_SoundPlayer && wb_SoundPlayer->IsSoundOn() != (value != 0)) wb_SoundPlayer->ToggleSound();
}

void Twb_GameSet::BuildDiscardList() {
  FDiscardList.clear();
  // One counter runs through the ranges of a row, so their order fixes the flag: in the second row
  // 44001 .. 44007 take flags 50 .. 56, 44023 takes 57, 44026 takes 58 and 44022 takes 59. Sorting
  // the ranges would give items each other's flags.
  const auto row = [this](const uint8_t* flags, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
    size_t n = 0;
    for (auto [first, last] : ranges)
      for (uint32_t item = first; item <= last; ++item, ++n)
        if (flags[n] == 0) FDiscardList.push_back(static_cast<uint16_t>(item));
  };
  const uint8_t* a = FKeepFlagsA.data();
  const uint8_t* b = FKeepFlagsB.data();
  row(a, {{44151, 44156}, {44169, 44169}});
  row(a + 50, {{44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}});
  row(a + 100, {{44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}});
  row(a + 150, {{44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}});
  row(b, {{61724, 61744}});
  row(b + 100, {{61745, 61765}});
  // These rows lie back to back: 59601 .. 59607 use flags 200 .. 206 and the next row starts at
  // 207, so a longer range would run into it.
  row(b + 200, {{59601, 59607}});
  row(b + 207, {{59634, 59640}});
  row(b + 214, {{59667, 59673}});
  row(b + 300, {{59501, 59507}});
}
