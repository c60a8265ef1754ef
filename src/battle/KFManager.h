#pragma once
// The martial-arts manager: the client's one store of martial-art data, created once
// by the first display start. It reads the art name, learning rule and attribute
// tables, opens the move-effect archives, keeps the self-made arts the server sends
// and answers what the rest of the client asks about an art.
//
// Art ids tell their kind by their number of decimal digits: 4 a standard art, 6 a
// move of one (the art is the code / 100), 5 a self-made art, 7 a move of one. Other
// lengths, negative ids among them, name nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/KFEffect.h"

class Twb_MrgFile;

#pragma pack(push, 1)
// One record of the art name table, as the file holds it.
struct TKFNameRec {
  int32_t Id;         // standard art id (4 digits)
  uint8_t Name[31];   // length byte + 30 GBK bytes
};

// One learning rule of a standard art (the learning check reads it).
struct TKFLearnRec {
  uint8_t Spare0;
  uint16_t ArtId;
  uint8_t Spare1;
  uint16_t Sect;        // 0: any sect
  uint8_t SexRule;      // 0 men, 1 women, 2 listed arts barred to the castrated, 3 castrated only
  int16_t MinGoodEvil;
  int16_t MaxGoodEvil;
  uint8_t ExcludedSkill;  // 73, 170 or 172: a skill the learner must not have
  uint8_t SkillCode[3];   // 73 sect skill, 170 reading, 172 trading
  uint8_t SkillLevel[3];
  uint8_t BasicCode[2];   // basic skills 1..15
  uint16_t BasicLevel[2];
  uint16_t PreArt[3];     // arts learned before
  uint16_t PreLevel[3];
  uint8_t CondCode[8];    // attributes, attack, experience, fame ...
  uint8_t Spare2[2];
  int32_t CondValue[8];
  int32_t ItemLow;        // 0: no item needed
  int32_t ItemHigh;
};

// The attributes of a standard art.
struct TKFAtrRec {
  int32_t Id;
  uint8_t Spare0[3];
  uint8_t Group[3];  // kinds 1..15 (basic skill 8000 + kind), 0 none
  uint8_t Spare[18];
  float CoefA;       // the value at level L is A x B^L + C
  float CoefB;
  float CoefC;
  uint8_t Spare2[24];
  int16_t BattleParam;
  uint8_t Spare3[6];
  uint8_t SubKind;
  uint8_t ArtClass;
  uint8_t Spare4[2];
  uint8_t ListFlag;  // 1: the arts window lists the art on its own
};

// One self-made art, as the server sends it.
struct TKFSelfRec {
  uint16_t Id;
  uint8_t Kind;  // grade - 1
  uint8_t Extra;
  uint8_t Picture;
  uint8_t Effect[3];
  uint8_t Extra2;    // sound number
  uint8_t Name[15];  // length byte + 14 GBK bytes
};
#pragma pack(pop)
static_assert(sizeof(TKFNameRec) == 35);
static_assert(sizeof(TKFLearnRec) == 86);
static_assert(sizeof(TKFAtrRec) == 77);
static_assert(sizeof(TKFSelfRec) == 24);

// The name of special move entry 0..137 (the moves of arts 5500..5529).
extern const char* const SpecialMoveNames[138];

class TSC_KFManager {
 public:
  // Loads the tables below the engine's data folder and opens the move-effect
  // archives. A missing learning or attribute table is shown in a message box and
  // left empty; a missing archive reads as empty (game masters are told).
  TSC_KFManager();
  ~TSC_KFManager();
  TSC_KFManager(const TSC_KFManager&) = delete;
  TSC_KFManager& operator=(const TSC_KFManager&) = delete;

  // Reads the art name table from File (client-style name). A missing file leaves
  // the table empty without a word; a file shorter than its count keeps the whole
  // records it holds and says so in the error log.
  void LoadArtNames(const std::string& File);

  // The learning rule table "dat\KFLearn.dat" and the attribute table "dat\KFAtr.dat":
  // a u16 count and whole records; a count past the file keeps what is there (logged).
  void LoadLearnTable(const std::string& File);
  void LoadAttrTable(const std::string& File);

  // The name of a standard art (4 digits) or of one of its moves (6 digits: the art
  // is the code / 100; the moves of arts 5500..5529 have names of their own), or of
  // a self-made art (5 digits) or its move (7 digits): FighterSlot 1..200 searches
  // that fighter's arts, any other slot the player's own. Empty when not found.
  std::string GetArtName(int32_t Id, int32_t FighterSlot) const;
  // Sets Name to the name of the special move Code (a move of arts 5500..5529);
  // leaves it alone when the move has no name.
  static void GetSpecialArtName(int32_t Code, std::string& Name);
  // The entry 0..137 of the special move names for Code, -1 when it has none.
  static int32_t SpecialMoveEntry(int32_t Code);
  // A standard art or one of the player's self-made arts bears exactly this name.
  bool IsArtNameUsed(const std::string& Name) const;
  // The index of the art's attribute record (for a self-made art its kind); -1 none.
  int32_t FindArtAttrIndex(int32_t Id) const;
  // A x B^Level + C of the art's attribute record; -1.0 when it has none.
  double GetArtLevelValue(int32_t Id, int32_t Level) const;
  // The attribute bytes of a standard art or move (0 when it has no record); ids of
  // other lengths give 7, 3 and 0.
  uint8_t GetArtListFlag(int32_t Id) const;
  uint8_t GetArtClass(int32_t Id) const;
  uint8_t GetArtSubKind(int32_t Id) const;
  // The art's three kinds 1..15 (0 none); all 0 for an art without attribute record.
  std::array<uint8_t, 3> GetArtGroups(int32_t Id) const;
  // The player's level of the art, 0 when not learned.
  static int32_t GetOwnArtLevel(int32_t ArtId);
  // Kind + 1 of the player's self-made art (a 7-digit move names its art), 0 none.
  int32_t GetSelfMadeArtGrade(int32_t Id) const;
  // The picture key and three effect keys ("1" and three digits) of a self-made art:
  // FighterSlot 0 the player's own, 1..200 that fighter's; Rest is always cleared.
  void GetSelfMadeArtParts(int32_t Id, int32_t FighterSlot, std::string& Picture, std::string& Effect1,
                           std::string& Effect2, std::string& Effect3, std::string& Rest) const;
  // The effect stage of the player's own art, and of an art (or move) at a level.
  static int32_t GetOwnArtEffectStage(int32_t ArtId);
  static int32_t GetArtEffectStage(int32_t Id, int32_t Level);
  // The action kind of a move, overridden for some arts.
  static int32_t AdjustActionKind(int32_t MoveCode, int32_t Kind);
  // The first reason why the player may not learn the art from a master; empty when
  // nothing stands against it (or when learning from another player).
  std::string CheckLearnRequirements(int32_t ArtId) const;

  // Builds the id indices of the name and attribute tables anew; the readers do it,
  // and whoever fills Names or Atrs by hand must do it after.
  void IndexTables();
  // The literal first-match scans the id indices stand in for (kept to measure them).
  int32_t ScanNameIndex(int32_t Art) const;
  int32_t ScanAttrIndex(int32_t Art) const;

  // The self-made arts in use: an art id above 10000 and its four step bytes (a step
  // above 80 is a large one). The server's messages fill them.
  struct TSelfMadeArt {
    uint16_t Id = 0;
    std::array<uint8_t, 4> Steps{};
  };
  std::vector<TSelfMadeArt> SelfMadeArts;

  // ---- Master and apprentice training, as the server's lists fill them ----
  static constexpr int kTrainEntries = 65;
  struct TTrainEntry {
    uint16_t Art = 0;
    uint16_t Level = 0;
    std::string Name;  // at most 18 bytes
  };
  // What the master offers (learn mode) or what an apprentice knows (detail view).
  std::array<TTrainEntry, kTrainEntries> FTrainList{};
  int32_t FTrainCount = 0;
  // The teaching list of the own character as master: the entry as the teaching
  // window shows it, and the copy of the last save (or of the server's list) that an
  // undo brings back.
  struct TTeachEntry {
    uint16_t Art = 0;
    uint16_t Level = 0;
    std::string Name;  // at most 18 bytes
    uint8_t Changed = 0;
    uint8_t Selected = 0;
    uint16_t SavedArt = 0;
    uint16_t SavedLevel = 0;
    std::string SavedName;
    uint8_t SavedChanged = 0;
    uint8_t SavedSelected = 0;
  };
  std::array<TTeachEntry, kTrainEntries> FTeachList{};
  int32_t FTeachCount = 0;
  std::string FTeachText;  // at most 100 bytes
  uint8_t FTeachDataReady = 0;
  // The conditions a master set for learning an art: the art and 26 values.
  struct TLearnRestriction {
    uint16_t Art = 0;
    std::array<int32_t, 26> Values{};
  };
  std::array<TLearnRestriction, 16> FLearnRestrictions{};
  // The arts a master keeps back, with the value the server gives each.
  struct TRestrictedArt {
    uint16_t Art = 0;
    uint8_t Value = 0;
  };
  std::array<TRestrictedArt, 16> FRestrictedArts{};
  // Empties the training list (used count included).
  void ClearTrainList();
  // The value of the art among the restricted arts, 0 when it is not listed.
  uint8_t RestrictedValue(uint16_t Art) const;

  // ---- Self-made arts, as the server lists them ----
  static constexpr size_t kSelfMadeRecordSize = 24;
  static constexpr int32_t kSelfMadePage = 2700;
  // One record as it arrives: u16 id, kind (grade - 1), a byte, picture number, three
  // effect picks, a byte, then the name (length byte and up to 14 bytes).
  using TSelfMadeRecord = std::array<uint8_t, kSelfMadeRecordSize>;
  std::vector<TSelfMadeRecord> FSelfMadeRecords;
  // The move-effect levels: character, art and level; a byte counts them.
  struct TArtLevel {
    int32_t CharId = 0;
    uint16_t Art = 0;
    uint16_t Level = 0;
  };
  static constexpr size_t kArtLevelLimit = 255;
  std::vector<TArtLevel> FArtLevels;

  // The self-made arts of the fighters in slots 1..200 (index 0 unused), as the
  // battle's messages fill them; scanned in order.
  static constexpr int32_t kFighterSlots = 200;
  std::array<std::vector<TSelfMadeRecord>, kFighterSlots + 1> FFighterSelfMadeRecords{};

  // The name table: NameCount records and one zero record after them.
  std::vector<TKFNameRec> Names{TKFNameRec{}};
  uint16_t NameCount = 0;
  std::vector<TKFLearnRec> Learn;
  uint16_t LearnCount = 0;
  std::vector<TKFAtrRec> Atrs;
  uint16_t AtrCount = 0;
  // The move-effect archives "dat\KKF.dat" .. "dat\KKF10.dat" and their pictures
  // "pic\KongFu.mrg" .. "pic\KongFu9.mrg"; a missing one stays empty (null).
  std::array<std::unique_ptr<Twb_MrgFile>, 10> EffectArchives;
  std::array<std::unique_ptr<Twb_MrgFile>, 9> PictureArchives;
  int32_t NextHandle = 1;

  // ---- Move effects: the cache (KFMoveEffects.cpp) and the playback (KFPlayback.cpp) ----
  // Entry i of the key table describes handle i. LoadMoveEffect appends both together;
  // a table that would pass kEffectKeys entries empties the cache first, so that an
  // entry never names another effect's handle.
  struct TEffectKey {
    int32_t MoveCode = -1;  // -1: free
    int32_t Key2 = 0;
    int32_t EffKind = -1;
    int32_t Spare = 0;
    int32_t Key3 = 0;
  };
  static constexpr int32_t kEffectKeys = 2000;
  std::array<TEffectKey, kEffectKeys + 1> Keys{};
  int32_t KeyCount = 0;
  std::vector<std::unique_ptr<TSC_KFHandle>> Handles;
  // The index of the cached effect of MoveCode (loaded on first use; a code no archive
  // holds shows the first effect of "dat\KKF.dat"). Key2 keeps copies of one effect
  // apart; Slot is the fighter slot 1..200 owning a self-made move (0: the player's own
  // or a standard move) and keys the copy too. ActionKind receives the move's action
  // kind, or keeps the caller's value for effect kinds without one.
  int32_t LoadMoveEffect(int32_t MoveCode, int32_t& ActionKind, int32_t Key2, int32_t Slot);
  // The index of the key entry that matches, or -1 after appending one. With more
  // than 250 keys a code matches on itself alone (but 801401).
  int32_t FindEffectKey(int32_t MoveCode, int32_t Key2, int32_t Key3);
  // The code whose effect a move shows.
  static int32_t AliasMoveCode(int32_t MoveCode);
  // Empties the cache and the picture cache (a battle was left).
  void ClearMoveEffects();
  // Handle Index of the cache, null for an index outside it.
  TSC_KFHandle* Handle(int32_t Index);

  // One frame of effect Index from the attacker's point (X1, Y1) towards the target's
  // (X2, Y2), added onto the screen picture; true in the frame it has finished (it is
  // then reset to play again). The Ex form copies its pictures keyed instead (the
  // figures on the map). An index outside the cache draws nothing.
  bool DrawMoveEffect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Index);
  bool DrawMoveEffectEx(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Index);
  // EffectDelay from the speed status (code 3004) of FighterId when it is the status
  // fighter: 10 when it has none.
  void SetEffectDelay(int32_t FighterId);
  // Scales every page time: 10 normal, 0 one page a call.
  uint8_t EffectDelay = 10;
  // The fighters' timed statuses as the server reports them, and the fighter whose
  // speed SetEffectDelay reads.
  struct TKFStatus {
    uint32_t FighterId = 0;
    int16_t Code = 0;
    uint16_t Value = 0;
  };
  std::vector<TKFStatus> Statuses;
  int32_t StatusFighter = 0;
  // The settings' full-effects switch: while 0 only the pages whose first picture is
  // "160" show their pictures.
  uint8_t FullEffects = 1;
  // Where the effects' sounds go; empty: the sound player (repeats within 720 ms
  // dropped).
  std::function<void(const std::string& Name)> PlaySound;
  // The effect show's table: (fighter id, 0 free; frame).
  static constexpr size_t kShows = 500;
  std::array<std::array<int32_t, 2>, kShows> Shows{};

 private:
  // Standard art id - 1000 -> the index of its first record, -1 none.
  static constexpr int32_t kFirstArt = 1000, kArtIds = 9000;
  std::vector<int32_t> FNameIndex, FAttrIndex;
  void IndexNames();
  void IndexAttrs();
  void OpenArchives();
  const TKFAtrRec* AttrOf(int32_t Id) const;
  bool FindSelfMade(int32_t Id, int32_t FighterSlot, TKFSelfRec& Out) const;
  // The move-effect cache's steps.
  TSC_KFHandle& AppendHandle();
  void ReadArchiveEffect(TSC_KFHandle& H, const std::string& Entry);
  void BuildSelfMadeEffect(TSC_KFHandle& H, int32_t ArtId, int32_t Slot);
  void PreparePictures(TSC_KFHandle& H);
  // The playback's steps.
  bool DrawPage(TSC_KFHandle& H, int32_t X, int32_t Y, int32_t TargetX, int32_t TargetY, bool Keyed);
  bool RunFrameClock(TSC_KFHandle& H);
  bool PlayEffect(TSC_KFHandle& H, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool Ex);
  bool PlayAndReset(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Index, bool Ex);
};

extern TSC_KFManager* wb_KFManager;
