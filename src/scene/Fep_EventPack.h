#pragma once
// The map's event system as the scene uses it: the event, condition and effect tables
// of the current map, the texts that dialogues and notices show, starting an event
// (its effects join the scene's effect queue) and the follow-up of an event's fight or
// game, the flags the effect executor and the frame set and clear, and the map's
// objects: which lie under a point and running their events, with the random
// encounters, the condition tests and the server's confirmation of an event.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Gzip.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_objArray.h"
#include "world/LinkedGlobal.h"
#include "world/MapEvents.h"

// A 64-bit sum of the event scripts kept to 32 bits as the client's integers wrap.
inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

class TObject;

// One event of the map: on or off, its condition ids and its effect ids.
struct TFep_Event {
  bool On = true;
  std::vector<int32_t> Conditions;
  std::vector<int32_t> Effects;
};

// One condition of the map, whole. The evaluator reads the fields its kind uses.
struct TFep_Condition {
  struct TEntry {  // an item {number, amount} or an attribute {code, value}
    uint16_t Code = 0;
    int32_t Value = 0;
    bool operator==(const TEntry&) const = default;
  };
  struct TSkill {
    uint16_t Code = 0;
    int32_t Level = 0, Spare = 0;
  };
  uint8_t Kind = 0;
  uint8_t ByteA = 0;
  // Year, month, day, hour, quarter: lower bounds then upper bounds; 255 no bound.
  std::array<uint8_t, 10> Calendar{255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  std::array<int16_t, 9> Equipment{};  // equipment slots 1, 6, 5, 3, 4, 9, 2, 8, 7
  int32_t P1 = -1, P2 = 0, P3 = -1, P4 = 0, P5 = -1, P6 = 0;
  std::vector<TEntry> Items;
  std::vector<TEntry> Attributes;
  std::vector<TSkill> Skills;
};

class TFep_EventPack : public TMapEvents {
 public:
  // Reads the two text tables ("pic\TextMrg2.mrg" entry "Text2", "pic\TextMrg.mrg"
  // entry "Text") from the data folder; a table that is missing or broken stays empty.
  TFep_EventPack();
  ~TFep_EventPack() override;
  TFep_EventPack(const TFep_EventPack&) = delete;
  TFep_EventPack& operator=(const TFep_EventPack&) = delete;

  uint8_t FTalkShown = 0;
  uint8_t FWaitingResult = 0;
  uint8_t FBusy = 0;
  uint32_t FBusyTime = 0;
  uint8_t FNpcFight = 0;  // the event NPC's fight value goes with a fight request
  // The events wait for a random result of the server (its message clears it).
  uint8_t FWaitRandom = 0;
  // A battle of an event waits for its outcome (set by the fight start on the battle
  // maps 5601..5708) with the events that follow a won and a lost battle (-1 none).
  uint8_t FBattleWait = 0;
  int32_t FFollowWin = -1, FFollowLose = -1;
  // The composite talk: a spare effect whose text a composite start sets and whose
  // replies the composite replies of several events collect.
  TFep_Effect FComposite;
  // A yes/no question of an event waits for the server's toggle answer, with the
  // events its two answers start.
  uint8_t FQuestionPending = 0;
  int32_t FQuestionYes = -1, FQuestionNo = -1;

  // Runs event Event chained from an effect, an answer or a fight for Source (null
  // keeps the remembered source): whether it is on is not asked, and the flags as the
  // last evaluation left them pick the way (see Happen1). False for an event the map
  // does not have, and for a merchant service started by someone who is no merchant
  // ("你不是商人"); effects queued before that stay queued.
  bool StartEvent(int32_t event, TObject* npc) override;
  // Starts the follow-up of effect EffectId's outcome (1 won, 0 lost) with the source
  // remembered last; any other outcome, an effect the map does not have or an effect
  // without that follow-up starts nothing.
  void ContinueEvent(int32_t Outcome, int32_t EffectId);
  // The text of an id: "Text2" first, then "Text", an id's first entry in a table;
  // empty for an id in neither (and for a negative id).
  std::string GetText(int32_t textNo) const override;
  // The same text found by walking the indexes entry by entry: the reference the
  // id map is measured and checked against.
  std::string GetTextBySearch(int32_t textNo) const;
  // Reads one text table (the unpacked archive entry) into table 0 ("Text2") or 1
  // ("Text"). A table whose index or block does not fit is refused whole, with a log
  // line; a text whose place lies outside its block reads as empty.
  bool ReadTexts(int32_t Table, std::string_view Data);
  // The remembered source of the events; a freed object is forgotten.
  TObject* Source() const { return FSource; }
  void SetSource(TObject* Source) {
    if (Source) FSource = Source;
  }
  void ForgetObject(const TObject* Object) {
    if (Object && FSource == Object) FSource = nullptr;
  }

  // The map's events from "pic\EvtMrg3.mrg" (else "pic\EvtMrg2.mrg") by the map key
  // of the objects; the tables are emptied first. Called by LoadMapObjects.
  void LoadMapEvents(const std::string& MapKey);
  // Reads an unpacked event entry: the events, the conditions and the effects. A table
  // that would exceed its size, a list longer than the entry or an unknown record ends
  // the reading with a log line; the records read before it are kept.
  void ReadMapEvents(std::string_view Data);
  static constexpr int32_t kEventLimit = 2048;
  static constexpr int32_t kConditionLimit = 2048;
  static constexpr int32_t kEffectLimit = 3200;
  std::vector<TFep_Event> FEvents;
  std::vector<TFep_Condition> FConditions;  // by condition id
  std::vector<TFep_Effect> FEffectTable;  // by effect id
  // The effect of an id, or null for an id the map does not have.
  const TFep_Effect* Effect(int32_t EffectId) const;
  // The map object of a slot (below kObjectSlots), or null for an empty slot.
  const TFep_Object* Object(int32_t Slot) const { return FObjArray.Used(Slot); }
  // The target map of the event's first effect when it is a change of scene, else 0.
  int32_t GetTeleportTarget(int32_t EventId) const;
  // The check value the server is sent for an effect; 0 for one the map does not have.
  int32_t EffectCheckValue(int32_t EffectId) const;
  static int32_t EffectCheckValue(const TFep_Effect& Effect);

  // The NPC table reads at most this many NPC objects of a map.
  static constexpr size_t kNpcRecordLimit = 801;
  static constexpr int32_t kObjectSlots = TFep_objArray::kSlots;
  // Loads the map's objects from "pic\NpcMrg3.mrg" (else "pic\NpcMrg2.mrg") by the
  // map number (four digits at least) and keeps its NPC objects in slot order as the
  // NPC records. A map in neither archive has none; a record that does not fit its
  // entry ends the reading with a log line, the records before it kept.
  void LoadMapObjects(int32_t Map);
  // Reads the unpacked entry of a map: a 30-byte header whose last three characters
  // say "map" for 48-pixel cells, a u32 count and the object records; then rebuilds
  // the NPC and hunter records.
  void ReadMapObjects(std::string_view Data);
  // The NPC and hunter records from the used slots in slot order, the dialogue ids of
  // an NPC from its first event. The walk ends once either table is full.
  void BuildNpcTables();
  // The NPC (or hunter) record of an object, the dialogue ids of an NPC from its
  // first event.
  TFep_NpcRecord NpcRecordOf(const TFep_Object& O) const;

  // The NPC records (FNpcRecords) and hunter records (FHunterRecords): see TMapEvents.
  TFep_objArray FObjArray;  // the map's objects by slot
  // The hunter table reads at most this many hunter objects of a map.
  static constexpr size_t kHunterRecordLimit = 501;
  // Whether the hunter of a slot may close in: not for the own ids 90..400, not while
  // the own character is hidden, and only when its attribute requirements hold.
  bool HunterMayApproach(int32_t Slot) const override;
  // Runs the events of the map object in Slot for Object; whether one ran. Refused
  // (most refusals logged) while an answer or a battle is awaited, a dialogue is open,
  // a scene change is under way, or effects are still queued for an event area or a
  // hunter; an NPC refuses a full bag ("身上物品已满") and an encounter area rolls.
  bool Happen(TObject* Object, int32_t Slot) override;
  // Runs one event of an object for Source: an event that is off or whose conditions
  // fail does not run. An event with conditions asks the server ('k') and waits for
  // its answer; while a battle's outcome is awaited the effects are reported one by
  // one ('o'); otherwise they join the scene's queue.
  bool Happen1(int32_t EventId, TObject* Source);
  // Runs the events of the object in Slot in order up to the first that runs; the
  // list and the position stay for going on after a refusal.
  bool RunEvents(int32_t Slot, TObject* Source);
  std::vector<int32_t> FEventList;
  int32_t FEventPos = -1;
  bool FHandled = false;
  // Set when the events ran for a hunter, cleared when they ran for another object.
  bool FHunterRun = false;

  // ---- Conditions ----
  // Walks the event's conditions up to the first that fails, listing the ids tested
  // and summing them; an event with conditions sets the needs-server flag.
  bool EvaluateConditions(const TFep_Event& Event);
  TFep_Condition FWorkCondition;  // the condition under test
  std::vector<int32_t> FConditionIds;
  int32_t FConditionSum = 0;
  bool FNeedsServer = false;

  // ---- The server's confirmation ----
  // The effect ids sent in the last request, or approved by the server.
  std::vector<int32_t> FEffectIds;
  bool FStaleAnswer = false;  // the awaited answer is of the map left since
  // Fills the approved ids: Count ids of two bytes each (low byte first) from Data.
  void SetApprovedEffects(int32_t Count, std::string_view Data);
  // The server's answer to a request: a position above 65535 only ends the wait; no
  // ids (a refusal) ends the wait and lets the object's next event try; ids queue
  // those effects. The wait's end is acknowledged once.
  void AnswerEventRun(uint32_t Position, std::string_view Ids);
  // The battle that held the events ended: no follow-up, no ids, no wait.
  void ClearBattleWait();
  // The game master's event by number (the text typed at "EvtNO:"): its effects go the
  // way the flags pick, for the first NPC of the map, without its conditions.
  void RunEventById(const std::string& Text);
  // The battle's low-memory test (TBattleMemoryLowAsked); without an answer the memory
  // counts as enough.
  bool MemoryLow() const;
  // The encounter rolls, Random(N) unless replaced.
  std::function<int(int)> FRoll;
  int Roll(int N);

  // ---- Random encounters ----
  // Whether the current map is one where an encounter item at night keeps encounters
  // off and the low-rate flag applies.
  static bool IsReducedEncounterMap(int32_t Map);
  // The share (percent) of encounters an encounter item of this value refuses: 50
  // without one, less the more it is worth.
  static int32_t EncounterThreshold(int64_t Value);
  // The rules of an encounter area in Slot: who may meet it, the walked distance, the
  // rolls against its rate and the encounter item; the events run when all pass.
  bool HappenEncounter(TObject* Object, int32_t Slot);

  // ---- Objects the server adds ----
  // Places the spare object in the lowest free slot with its NPC; nothing with a full
  // table. A slot past the NPC table gets no NPC (logged). The slot used, or -1.
  int32_t AddServerObject();

 private:
  // The effects of event EventId the way the flags pick; Chained for a start from an
  // effect, an answer or the game master (no log lines, the merchant rule).
  bool RunEffects(int32_t EventId, TObject* Source, bool Chained);

 public:
  // Whether the map pixel (X, Y) lies in the object of a used slot (see
  // TFep_Object::Contains), with the house test of event areas on village scenes.
  bool ContainsPoint(int32_t Slot, int32_t X, int32_t Y) const;
  // 1 when an event area lies under the map point (PointX, PointY), else -1; appends
  // the slots of the objects holding the own figure's point (OwnX, OwnY).
  int32_t ScanAreas(int32_t OwnX, int32_t OwnY, int32_t PointX, int32_t PointY, std::vector<int32_t>& Slots) const;
  // The objects under the own figure this frame (ScanAreas' slots): the ones it has
  // stepped out of may run again.
  void NoteObjectsUnder(const std::vector<int32_t>& Slots);
  // Runs the events of the objects under the own figure, in order up to the first
  // that runs. An object whose events ran stays quiet while the figure stands in it:
  // each step inside an area would otherwise run its event again, every frame, with
  // a request and a window each time. Encounter areas roll on, paced by the walked
  // distance. Whether one ran.
  bool TriggerObjectsUnder(const std::vector<int32_t>& Slots);
  std::vector<int32_t> FSpentObjects;  // ran and not yet left; emptied with the map
  bool FElementScene = false;  // 20-pixel object cells, else 48

 private:
  struct TTextEntry {
    int32_t Id = 0;
    uint16_t Length = 0;
    uint32_t Offset = 0;
  };
  struct TTextTable {
    std::vector<TTextEntry> Index;
    TUnpackedBytes Block;  // the texts, unpacked
  };
  static std::string TextOf(const TTextTable& Table, const TTextEntry& Entry, int32_t Id);
  static bool ParseTexts(int32_t Table, std::string_view Data, TTextTable& Into);
  // Where each id's text is: an open-addressed table (linear probing, at most half
  // full) of the id and its place, the table in the top bit and the index entry below.
  struct TTextSlot {
    int32_t Id = -1;  // -1 empty
    uint32_t Ref = 0;
  };
  std::vector<TTextSlot> FTextIds;
  uint32_t FTextBits = 0;
  void IndexTexts();
  size_t TextHash(int32_t Id) const { return (static_cast<uint32_t>(Id) * 0x9E37'79B1u) >> (32 - FTextBits); }
  TTextTable FTexts[2];
  TObject* FSource = nullptr;
};

// The unpacked entry Name of the first of Archives (under the data folder) that holds
// it; empty when none holds it or it cannot be read. Broken is the message shown when
// the entry unpacks short of its stated size.
std::string ReadMapEntry(const std::string& Name, std::initializer_list<const char*> Archives, const char* Broken);

// Made with the world.
inline TLinkedGlobal<TFep_EventPack, TMapEvents, &wb_MapEvents> wb_EventPack;
