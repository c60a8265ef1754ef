#pragma once
// The per-character settings object: the player's switches and choices that belong to
// one character (sound and music, chat channels, privacy and display options,
// command short-cut pages, message colours, which gathered resources to keep) and the
// character's lists (ignored players, friends, death and kill notes, the bk texts).
// Created once by the first display start; loaded from the character's files in the
// data folder's "prlfile" folder when the game stage is entered and saved when the
// main form goes. It also keeps the machine classes that size the caches and budgets.
// It lives with the world, which every family of the game may read; the stage makes,
// loads and saves it and lays the control panel out by it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/RoleSettings.h"

class Twb_GameSet {
 public:
  Twb_GameSet();

  int32_t MemoryClass = 0;  // 0..3, from the physical memory
  int32_t VideoClass = 0;   // 0..2, from the free video memory
  // The option bytes: switches and choices of the player (sound, chat channels,
  // display switches, special options), all 0 until the settings are loaded.
  static constexpr int kOptionCount = 95;
  std::array<uint8_t, kOptionCount> FOptions{};
  // The item bar: the page on show (1..50) and the stored pages of eight slots.
  uint16_t FItemBarPage = 1;
  // The emotes of characters are played only while this is set (on by default).
  uint8_t FShowEmotes = 1;
  TItemBarPages FItemBarPages{};

  // Background music on (1) or off (0).
  uint8_t FMusicOn = 0;
  // Command short-cut codes of pages 1 .. 9 (-1 empty) and the page on show.
  static constexpr int kShortcutPages = 9, kShortcutsPerPage = 8;
  std::array<std::array<int16_t, kShortcutsPerPage>, kShortcutPages> FShortcuts{};
  uint16_t FShortcutPage = 1;
  // The message kinds' colours.
  std::array<uint16_t, 30> FNoteColours{};
  // The current chat channel 0 .. 8 and the caption its button shows.
  uint8_t FChatChannel = 2;
  std::string FChannelCaption;
  // Which gathered resources to keep (1) or throw away (0), and the items thrown away.
  std::array<uint8_t, 200> FKeepFlagsA{};
  std::array<uint8_t, 400> FKeepFlagsB{};
  std::vector<uint16_t> FDiscardList;
  // The background-music chooser's file (its switch and tune) and the control panel's
  // layout bytes, carried from load to save.
  std::array<uint8_t, 22> FMusicChoice{};
  std::array<uint8_t, 4> FPanelLayout{};

  // The ignore list (ids as decimal text); the friend list in file order with, beside
  // each name, its tag (the tag "“" makes the friend a recipient of the friends chat
  // line, "__" none) and its id as decimal text ("0" when not known).
  std::vector<std::string> FIgnoreIds;
  bool IsIgnored(int32_t Id) const;
  std::vector<std::string> FFriendNames;
  std::vector<std::string> FFriendTags;
  std::vector<std::string> FFriendIds;
  // The last public chat line and how often it was repeated since (not saved).
  std::string FLastChatText;
  uint8_t FChatRepeat = 0;
  // The friend channel's switch: its lines are shown only while it is on.
  uint8_t FFriendChannel = 0;
  // Sect-merge invitations reach the player only while this is on (the server sends it).
  uint8_t FSectMergeInvites = 0;
  // Death and kill notes, oldest first; the bk text lines.
  std::vector<std::string> FDeathNotes, FKillNotes;
  std::vector<std::string> FBkTexts;

  // The character whose files Load and Save name.
  int32_t FRoleId = 0;

  // The options record's size and the most notes a file keeps.
  static constexpr size_t kRecordSize = 1'092;
  static constexpr size_t kNoteLimit = 50;

  // Reads and applies the character's files; a missing or unusable options record
  // gives the defaults. Every list is emptied first. passwordKept: the login's resume
  // record keeps a password (option 80, the automatic reconnection, follows it when
  // the record applies). True when the control panel's layout came from its file: the
  // caller lays the panel out by FPanelLayout then.
  bool Load(const std::string& fileName, bool passwordKept = false);
  // Writes them; the caller has stored the control panel's layout in FPanelLayout.
  void Save(const std::string& fileName);
  // The shutdown's save into "prlfile" (made when missing, with the character's list
  // files of the current folder moved into it); nothing before a character entered.
  void SaveAtShutdown();
  void SetDefaults();
  // The 26-byte switch text and the 24-byte option text to the server.
  void SendChatSwitches();
  void SendOptionText();
  static std::string SwitchText(const std::array<uint8_t, kOptionCount>& options);
  static std::string OptionText(const std::array<uint8_t, kOptionCount>& options);
  // The options record of the current settings, and applying one (throws on a value
  // that cannot be applied).
  std::string BuildRecord() const;
  void ApplyRecord(const std::string& record, bool passwordKept);
  void SetMusicOn(uint8_t value);
  void SetSoundOn(uint8_t value);
  void BuildDiscardList();
  // The chat channel and its caption.
  void SetChatChannel(uint8_t channel);

  // The lists and their files.
  void LoadIgnoreList();
  void LoadFriendList();
  void LoadNotes();
  void SaveNotes() const;
  void LoadBkTexts();
  void SaveBkTexts() const;
  // The item may not be put into a store (Flag 0: only the fixed numbers and the pouch).
  bool IsUnstorableItem(uint8_t flag, uint16_t itemNo) const;
  // Appends the choice set's items whose kind byte is 1 or 2, in item-table order.
  static void ListChoiceItems(std::vector<uint16_t>& list);

  // The file names: in the "prlfile" folder when it exists, else in the current folder.
  static std::string PrlFolder();
  static bool PrlFolderExists();
  std::string OptionsFileName() const;
  std::string CharacterFile(const std::string& name) const;
  std::string IgnoreFileName() const;
  std::string FriendFileName() const;
  // The item-bar pages between sessions (world/ItemBarFile.h): read with the
  // settings (empty pages on page 1 without a whole file), written with them.
  std::string ItemBarFileName() const;
  void LoadItemBarPages();
  void SaveItemBarPages() const;
  static std::string Id10(int32_t id);
  static std::string Id11(int32_t id);
};

extern Twb_GameSet* wb_GameSet;
