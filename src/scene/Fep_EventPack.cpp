// The map's event tables and texts, and starting events: an event's effects are
// copied into the scene's effect queue for the object whose event it is.
#include "scene/Fep_EventPack.h"

#include <utility>

#include "engine/Folders.h"
#include "engine/Gzip.h"
#include "engine/MrgFile.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/LocalMessage.h"
#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"

namespace {

// The texts are kept mirrored end for end, each byte combined with this key.
constexpr uint8_t kTextKey = 0x5C;
// Four bytes of id, two of length and four of offset, as ParseTexts reads them; a change to one of
// those reads must change this width too.
constexpr size_t kTextIndexBytes = 10;
// The three 32-bit values ahead of the index: unpacked size, packed size and entry count.
constexpr size_t kTextHeaderBytes = 12;

// The whole stored entry Name of archive File under the data folder; empty when absent.
std::string ReadRawEntry(const char* File, const char* Name) {
  const std::string path = wb_DataFolder + File;
  if (!FileExists(path)) return {};
  Twb_MrgFile archive(path);
  const int index = archive.IndexOf(Name);
  // An absent entry takes the size -1, so the one test below covers both absent and empty entries.
  const int size = index >= 0 ? archive.GetSize(index) : -1;
  if (size <= 0) return {};
  std::string data(static_cast<size_t>(size), '\0');
  if (archive.ReadEntry(index, data.data()) != size) {
    WriteErrorLog(Format("%s of %s cannot be read", Name, File));
    return {};
  }
  return data;
}

// A list count of entries of Width bytes that must fit what is left of the entry.
uint32_t ListCount(TPayloadReader& r, size_t Width, const char* Field) {
  const uint32_t n = r.U32(Field);
  // Dividing what is left avoids a product that could overflow, and the test comes before any
  // caller sizes a list by n. With 100 bytes left and a width of 6, 16 entries pass and 17 fail.
  if (n > r.Left() / Width) r.Fail(Field, Format("%u entries do not fit the entry", n));
  return n;
}

std::vector<int32_t> I32List(TPayloadReader& r, const char* Field) {
  // The count is checked before the vector is made, so a damaged count ends the read instead of
  // asking for a huge allocation.
  std::vector<int32_t> list(ListCount(r, 4, Field));
  for (int32_t& v : list) v = r.I32(Field);
  return list;
}

// The tagged lists of effects 4 and 5: blocks of a tag and its entries, up to tag
// 255. The client only carries them for the server, so they are passed over.
void SkipTaggedLists(TPayloadReader& r) {
  for (;;) {
    const uint8_t tag = r.U8("a list tag");
    if (tag == 255) return;
    const size_t width = tag == 1 ? 10 : (tag == 0 || tag == 2) ? 6 : 0;
    // A tag other than 0, 1, 2 and 255 has no count and no entries, so the next byte is already
    // the next tag.
    if (width == 0) continue;
    // The count is widened to size_t before the multiplication, so the product is not cut to 32
    // bits.
    r.Skip(size_t{ListCount(r, width, "a tagged list")} * width, "a tagged list");
  }
}

void ReadEntries(TPayloadReader& r, std::vector<TFep_Condition::TEntry>& List, const char* Field) {
  const uint32_t n = ListCount(r, 6, Field);
  // Entries are appended: a tag may come more than once in a condition, and its later lists join
  // the earlier ones.
  List.reserve(List.size() + n);
  for (uint32_t i = 0; i < n; ++i) {
    TFep_Condition::TEntry e;
    e.Code = r.U16(Field);
    e.Value = r.I32(Field);
    List.push_back(e);
  }
}

// The tagged lists of a condition: tag 0 items, 1 skills, 2 attributes, any other
// tag no body, 255 the end.
void ReadConditionLists(TPayloadReader& r, TFep_Condition& c) {
  for (;;) {
    const uint8_t tag = r.U8("a list tag");
    if (tag == 255) return;
    if (tag == 0) ReadEntries(r, c.Items, "the items");
    if (tag == 2) ReadEntries(r, c.Attributes, "the attributes");
    // Tags 0 and 2 have had their bodies read by now and unknown tags have none, so all of them go
    // on to the next tag; only the skills remain, with entries of 10 bytes instead of 6.
    if (tag != 1) continue;
    const uint32_t n = ListCount(r, 10, "the skills");
    c.Skills.reserve(c.Skills.size() + n);
    for (uint32_t i = 0; i < n; ++i) {
      TFep_Condition::TSkill k;
      k.Code = r.U16("a skill");
      k.Level = r.I32("a skill");
      k.Spare = r.I32("a skill");
      c.Skills.push_back(k);
    }
  }
}

// Needs c.Kind set by the caller, as the kind alone decides which bytes follow. Records carry no
// length, so a branch that reads too much or too little shifts every record after it. Kinds
// without a branch, such as 0, 29 and 30, read nothing, and fields a kind does not read keep their
// defaults.
void ReadCondition(TPayloadReader& r, TFep_Condition& c) {
  const uint8_t kind = c.Kind;
  const auto in = [kind](uint8_t lo, uint8_t hi) { return kind >= lo && kind <= hi; };
  // Fills the fields in the order they are listed, which is the order of the values in the entry
  // and not always that of the names: kind 22 has P2 before P1.
  const auto values = [&r](std::initializer_list<int32_t*> fields) {
    for (int32_t* f : fields) *f = r.I32("a condition value");
  };
  if (in(1, 4) || in(11, 14)) {
    c.ByteA = r.U8("byte A");
    ReadConditionLists(r, c);
  } else if (kind == 5) {
    c.ByteA = r.U8("byte A");
    // Read as unsigned and turned into signed 16-bit values, so a stored 65535 becomes -1.
    for (int16_t& v : c.Equipment) v = static_cast<int16_t>(r.U16("the equipment values"));
  } else if (kind == 6) {
    for (uint8_t& b : c.Calendar) b = r.U8("the calendar bounds");
  } else if (kind == 7) {
    values({&c.P1, &c.P2, &c.P3, &c.P4, &c.P5, &c.P6});
  } else if (kind == 8) {
    c.ByteA = r.U8("byte A");
    ReadEntries(r, c.Attributes, "the attributes");
  } else if (kind == 9) {
    c.ByteA = r.U8("byte A");
  } else if (kind == 10 || kind == 20) {
    values({&c.P2});
  } else if (kind == 15) {
    values({&c.P2, &c.P4, &c.P6});
  } else if (in(16, 19) || kind == 21 || kind == 27 || kind == 28) {
    values({&c.P4, &c.P6});
  } else if (kind == 22) {
    values({&c.P2, &c.P1, &c.P4});
  } else if (in(23, 26)) {
    ReadEntries(r, c.Attributes, "the attributes");
  } else if (kind == 31) {
    values({&c.P2, &c.P3, &c.P4});
  } else if (kind == 32) {
    values({&c.P2, &c.P3, &c.P4, &c.P5, &c.P6});
  }
}

std::vector<TFep_WarEntry> WarEntries(TPayloadReader& r) {
  std::vector<TFep_WarEntry> list(ListCount(r, 15, "a battle list"));
  for (TFep_WarEntry& e : list) {
    e.Kind = r.U8("a battle entry");
    e.A = static_cast<int16_t>(r.U16("a battle entry"));
    e.B = r.I32("a battle entry");
    e.C = r.I32("a battle entry");
    e.D = r.I32("a battle entry");
  }
  return list;
}

void ReadWar(TPayloadReader& r, TFep_War& w) {
  // The reads follow the entry, not the order of the struct: both follow-ups come before the
  // flags, and the battle byte and option value only after the combatants.
  w.Map = r.I32("the battle map");
  w.Win = r.I32("the won follow-up");
  w.Lose = r.I32("the lost follow-up");
  w.OptionFlag = r.U8("the option flag");
  w.SecondFlag = r.U8("the second flag");
  // Of the 26 bytes, the number takes two and the three single bytes after the name three, which
  // leaves 21 for the name field.
  w.Npcs.resize(ListCount(r, 26, "the combatants"));
  for (TFep_Combatant& c : w.Npcs) {
    c.Number = r.U16("a combatant");
    c.Name = r.ShortText(20, "a combatant's name");
    c.Spare = r.U8("a combatant");
    c.Type = r.U8("a combatant");
    c.Count = r.U8("a combatant");
  }
  w.BattleByte = r.U8("the battle byte");
  w.OptionValue = r.I32("the option value");
  w.Conditions = WarEntries(r);
  w.Effects = WarEntries(r);
}

// The payload of effect kind e.FKind. The first value of a kind (V2: a text, shop,
// service or selector) is the effect's P1, the second (V1: an event or a sub-option)
// its P2.
void ReadEffect(TPayloadReader& r, TFep_Effect& e) {
  // As with conditions, nothing in a record states its length, so each case must consume exactly
  // the bytes of its kind for the next effect to be found.
  switch (e.FKind) {
    case 1:
    case 21: e.FLines = I32List(r, "the text lines"); break;
    case 2:
      ReadWar(r, e.FWar);
      // The first combatant stands for the whole fight; without combatants the fight number stays
      // 0.
      if (!e.FWar.Npcs.empty()) e.FFightNo = e.FWar.Npcs.front().Number;
      break;
    case 3:
      e.FMap = r.I32("the target map");
      e.FX = r.I32("the target x");
      e.FY = r.I32("the target y");
      e.FDir = r.U8("the target facing");
      break;
    case 4:
    case 5:
      e.FB1 = r.U8("byte B1");
      e.FB2 = r.U8("byte B2");
      SkipTaggedLists(r);
      break;
    case 9: {
      e.FP1 = r.I32("the question");
      const uint32_t n = ListCount(r, 8, "the choices");
      for (uint32_t i = 0; i < n; ++i) {
        TFep_Effect::TReply reply;
        reply.Text = r.I32("a choice text");
        reply.Event = r.I32("a choice value");
        e.FReplies.push_back(reply);
        // The event goes into both lists, so position i in FChoices and in FReplies means the same
        // choice.
        e.FChoices.push_back(reply.Event);
      }
      break;
    }
    case 10:
    case 14:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23: e.FP1 = r.I32("V2"); break;
    case 11:
    case 36: e.FP2 = r.I32("V1"); break;
    case 13:
      e.FV3 = r.I32("V3");
      e.FV4 = r.I32("V4");
      // The flag is kept inverted: a stored 0 gives 1 and any other value gives 0.
      e.FF1 = r.U8("flag F1") == 0 ? 1 : 0;
      break;
    case 16: e.FEvents = I32List(r, "the events"); break;
    case 25:
    case 26:
      e.FP1 = r.I32("V2");
      // The follow-ups go where a fight of kind 2 keeps its own, so ContinueEvent treats both
      // alike.
      e.FWar.Win = r.I32("the won follow-up");
      e.FWar.Lose = r.I32("the lost follow-up");
      break;
    case 27:
    case 34:
      e.FP1 = r.I32("V2");
      e.FP2 = r.I32("V1");
      break;
    case 28: {
      const uint32_t n = ListCount(r, 6, "the list entries");
      for (uint32_t i = 0; i < n; ++i) {
        TFep_Effect::TChoice c;
        c.Key = r.U16("an entry key");
        c.Text = r.I32("an entry text");
        e.FChoiceList.push_back(c);
      }
      break;
    }
    case 29:
    case 30:
    case 31:
    case 35:
      // Here V1 comes first, the reverse of kinds 27 and 34; merging the two groups would swap the
      // values.
      e.FP2 = r.I32("V1");
      e.FP1 = r.I32("V2");
      break;
    case 32:
      e.FP1 = r.I32("V2");
      e.FEvents = I32List(r, "the events");
      break;
    default: break;  // no payload
  }
}

}  // namespace

TFep_EventPack::TFep_EventPack() {
  const std::pair<const char*, const char*> tables[2] = {{"pic\\TextMrg2.mrg", "Text2"}, {"pic\\TextMrg.mrg", "Text"}};
  for (int32_t t = 0; t < 2; ++t) {
    const std::string data = ReadRawEntry(tables[t].first, tables[t].second);
    // A table that is not found is passed over. If neither is found, IndexTexts never runs and the
    // id map stays empty, which GetText has to allow for.
    if (!data.empty()) ReadTexts(t, data);
  }
}

TFep_EventPack::~TFep_EventPack() = default;

bool TFep_EventPack::ReadTexts(int32_t Table, std::string_view Data) {
  if (Table < 0 || Table > 1) return false;
  // The old table goes first, so a refused one leaves it empty. The index is rebuilt even after a
  // failure, because slots of the old index would otherwise point at entries that are gone.
  FTexts[Table] = TTextTable{};
  const bool read = ParseTexts(Table, Data, FTexts[Table]);
  IndexTexts();
  return read;
}

bool TFep_EventPack::ParseTexts(int32_t Table, std::string_view Data, TTextTable& table) {
  // Everything is read into a local table and moved out only at the end, so a failure at any step
  // leaves the caller's table untouched.
  TTextTable read;
  try {
    TPayloadReader r(Data, 0);
    const uint32_t unpacked = r.U32("the unpacked size");
    const uint32_t packed = r.U32("the packed size");
    const uint32_t count = ListCount(r, kTextIndexBytes, "the text index");
    read.Index.resize(count);
    for (TTextEntry& e : read.Index) {
      e.Id = r.I32("a text id");
      e.Length = r.U16("a text length");
      e.Offset = r.U32("a text offset");
    }
    // Tested here because substr would quietly shorten a block that runs past the end.
    if (packed > r.Left()) r.Fail("the text block", Format("%u packed bytes do not fit the entry", packed));
    // The block follows the index directly: with 3 entries it starts at 12 + 3 * 10 = 42.
    const std::string_view block = Data.substr(kTextHeaderBytes + size_t{count} * kTextIndexBytes, packed);
    TGzip gzip;
    gzip.FFileName = Table == 0 ? "Text2" : "Text";
    gzip.FSource = block;
    gzip.FOut = &read.Block;
    if (!gzip.Gunzip()) {
      WriteErrorLog(Format("text table %s refused: its block does not unpack", gzip.FFileName.c_str()));
      return false;
    }
    // A wrong size is only logged and the table is kept, since TextOf tests each text against the
    // real size of the block.
    if (read.Block.size() != unpacked)
      WriteErrorLog(Format("text table %s unpacks to %zu bytes, not %u", gzip.FFileName.c_str(), read.Block.size(),
                           unpacked));
  } catch (const TPayloadError& e) {
    WriteErrorLog(std::string("text table refused: ") + e.what());
    return false;
  }
  table = std::move(read);
  return true;
}

void TFep_EventPack::IndexTexts() {
  size_t entries = FTexts[0].Index.size() + FTexts[1].Index.size();
  // Starts at 16 slots and doubles until there are at least two per entry: 100 entries give 256
  // slots, as 128 is less than 200. Free slots therefore always remain, and the probing loops here
  // and in GetText rely on one to stop.
  FTextBits = 4;
  while ((size_t{1} << FTextBits) < entries * 2) ++FTextBits;
  FTextIds.assign(size_t{1} << FTextBits, TTextSlot{});
  // Works as a wrap-around mask because the slot count is a power of two.
  const size_t mask = FTextIds.size() - 1;
  // "Text2" first, each table from its first entry: the first place an id is met
  // keeps it. Negative ids are never asked for and stay out.
  for (uint32_t t = 0; t < 2; ++t)
    for (size_t i = 0; i < FTexts[t].Index.size(); ++i) {
      const int32_t id = FTexts[t].Index[i].Id;
      if (id < 0) continue;
      for (size_t k = TextHash(id); ; k = (k + 1) & mask) {
        TTextSlot& slot = FTextIds[k];
        if (slot.Id == id) break;
        if (slot.Id < 0) {
          // The table goes into bit 31 and the entry index below it: entry 5 of table 1 becomes
          // 0x80000005.
          slot = TTextSlot{id, t << 31 | static_cast<uint32_t>(i)};
          break;
        }
      }
    }
}

std::string TFep_EventPack::TextOf(const TTextTable& Table, const TTextEntry& Entry, int32_t Id) {
  // The first test keeps the subtraction in the second from going below zero, and subtracting
  // avoids a 32-bit sum that could wrap. In a block of 100 bytes, a text at 90 may be 10 long but
  // not 11.
  if (Entry.Offset > Table.Block.size() || Entry.Length > Table.Block.size() - Entry.Offset) {
    WriteErrorLog(Format("text %d lies outside its table", Id));
    return {};
  }
  std::string text(Entry.Length, '\0');
  // Runs backwards through the stored bytes: a text of length 3 at offset 10 is taken from bytes
  // 12, 11 and 10.
  for (size_t i = 0; i < Entry.Length; ++i)
    text[i] = static_cast<char>(static_cast<uint8_t>(Table.Block[Entry.Offset + Entry.Length - 1 - i]) ^ kTextKey);
  return text;
}

std::string TFep_EventPack::GetText(int32_t textNo) const {
  // The empty test also guards the hash: before the first indexing FTextBits is 0, and TextHash
  // would shift a 32-bit value by 32, which is undefined.
  if (textNo < 0 || FTextIds.empty()) return {};
  const size_t mask = FTextIds.size() - 1;
  for (size_t k = TextHash(textNo); ; k = (k + 1) & mask) {
    const TTextSlot& slot = FTextIds[k];
    // A free slot proves the id absent, because IndexTexts would have placed it there at the
    // latest. This holds as long as single slots are never cleared.
    if (slot.Id < 0) return {};
    if (slot.Id != textNo) continue;
    const TTextTable& table = FTexts[slot.Ref >> 31];
    return TextOf(table, table.Index[slot.Ref & 0x7FFF'FFFFu], textNo);
  }
}

std::string TFep_EventPack::GetTextBySearch(int32_t textNo) const {
  if (textNo < 0) return {};
  for (const TTextTable& table : FTexts)
    for (const TTextEntry& e : table.Index)
      if (e.Id == textNo) return TextOf(table, e, textNo);
  return {};
}

// Both ways end in BuildNpcTables, which takes the dialogue ids of an NPC from its first event, so
// the objects must be loaded before this runs.
void TFep_EventPack::LoadMapEvents(const std::string& MapKey) {
  FEvents.clear();
  FConditions.clear();
  FEffectTable.clear();
  const std::string data = ReadMapEntry(MapKey, {"pic\\EvtMrg3.mrg", "pic\\EvtMrg2.mrg"}, "Evt express error");
  if (!data.empty())
    ReadMapEvents(data);
  else
    BuildNpcTables();
}

void TFep_EventPack::ReadMapEvents(std::string_view Data) {
  FEvents.clear();
  FConditions.clear();
  FEffectTable.clear();
  try {
    TPayloadReader r(Data, 0);
    const uint32_t events = r.U32("the event count");
    for (uint32_t i = 0; i < events; ++i) {
      // Tested before the record is read. Each record is built in a local and added only when
      // complete, so a cut entry leaves no half-filled record in the tables.
      if (FEvents.size() >= static_cast<size_t>(kEventLimit)) r.Fail("the events", "more than the table holds");
      TFep_Event ev;
      r.Skip(20, "the event name");
      // Only a status of exactly 1 turns the event on.
      ev.On = r.U8("the event status") == 1;
      ev.Conditions = I32List(r, "the condition ids");
      ev.Effects = I32List(r, "the effect ids");
      FEvents.push_back(std::move(ev));
    }
    // The three tables lie one after another, so an error among the events leaves the conditions
    // and effects empty as well.
    const uint32_t conditions = r.U32("the condition count");
    for (uint32_t i = 0; i < conditions; ++i) {
      if (FConditions.size() >= static_cast<size_t>(kConditionLimit))
        r.Fail("the conditions", "more than the table holds");
      TFep_Condition c;
      // Must be set before ReadCondition, which chooses its reads by it.
      c.Kind = r.U8("a condition kind");
      ReadCondition(r, c);
      FConditions.push_back(std::move(c));
    }
    const uint32_t effects = r.U32("the effect count");
    for (uint32_t i = 0; i < effects; ++i) {
      if (FEffectTable.size() >= static_cast<size_t>(kEffectLimit)) r.Fail("the effects", "more than the table holds");
      TFep_Effect e;
      e.FKind = r.U8("an effect kind");
      // The id is the position the effect is about to take. Effect() looks up by position, so no
      // record may be left out here, not even one of an unknown kind.
      e.FId = static_cast<int32_t>(FEffectTable.size());
      ReadEffect(r, e);
      FEffectTable.push_back(std::move(e));
    }
  } catch (const TPayloadError& e) {
    WriteErrorLog(std::string("map events cut short: ") + e.what());
  }
  // Runs after a cut entry too, so the NPC records match the events that were kept.
  BuildNpcTables();
}

const TFep_Effect* TFep_EventPack::Effect(int32_t EffectId) const {
  // The sign is tested before the cast, which would turn a negative id into a huge index. The
  // pointer returned leads into the table and does not outlast the next load of map events.
  if (EffectId < 0 || static_cast<size_t>(EffectId) >= FEffectTable.size()) return nullptr;
  return &FEffectTable[static_cast<size_t>(EffectId)];
}

void TFep_EventPack::ContinueEvent(int32_t Outcome, int32_t EffectId) {
  const TFep_Effect* e = Effect(EffectId);
  if (!e || (Outcome != 0 && Outcome != 1)) return;
  const int32_t next = Outcome == 1 ? e->FWar.Win : e->FWar.Lose;
  // Event 0 is a real event, so only negative numbers mean no follow-up. Win and Lose default to
  // -1, so an effect of a kind that reads neither starts nothing.
  if (next >= 0) StartEvent(next, FSource);
}
