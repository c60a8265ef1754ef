// Damaged layout entries and palette files: every one must give a log line and a safe
// result (the entry refused, the palette table cut), never a crash, an out-of-bounds
// access (the sanitizers watch), or an allocation the input cannot justify. The
// mutants come from valid fixtures through tests/support/Mutations.h, from fixed seeds.
#include <gtest/gtest.h>

#include "FigureWorld.h"
#include "engine/pictures/PlainPic.h"
#include <filesystem>

#include "fixtures/LzssEncoder.h"
#include "platform/Streams.h"
#include "support/Mutations.h"

using namespace figureworld;
using mutations::ForEachMutant;
using mutations::TField;
using mutations::TPlan;

namespace {

// Two frames a direction of different sizes, offsets and contents.
std::string ValidLayout(int perDirection = 2) {
  // Frames are pushed direction by direction, so record d * perDirection + f belongs to direction
  // d. The default of 2 gives 16 records, and record 5 is direction 2, frame 1.
  std::vector<TLayoutFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < perDirection; ++f) {
      // The fill value differs for each frame while perDirection is at most 8, and it is never 0,
      // so the zero set in the first pixel below is the frame's only one.
      TLayoutFrameSpec fr = Solid(3 + d, 2 + f, -d, f - 4, static_cast<uint8_t>(d * 8 + f + 1));
      fr.Pixels[0] = 0;
      frames.push_back(fr);
    }
  return fixtures::BuildLayoutEntry(Palette({0x1111, 0x2222, 0x3333}), frames);
}

// The count, and the size and packed end of the records of a few directions.
std::vector<TField> LayoutFields() {
  // Offsets are fixed for the entry ValidLayout() builds: the count at 0, then 12-byte records
  // from 516. Record 15, the last of the 16, starts at 516 + 12 * 15 = 696.
  std::vector<TField> fields = {{0, 4, false}};
  for (int r : {0, 1, 5, 8, 15}) {
    const size_t at = 516 + 12 * static_cast<size_t>(r);
    fields.push_back({at, 2, false});
    fields.push_back({at + 4, 2, false});
    fields.push_back({at + 6, 2, false});
    fields.push_back({at + 8, 4, false});
  }
  return fields;
}

// Reads all n bytes, so a range that leaves its block is really accessed. The sum gives those
// reads a result that the caller uses.
uint64_t Touch(const uint8_t* p, size_t n) {
  uint64_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += p[i];
  return sum;
}

}  // namespace

// Tests fill the archives or palette lists first and call Make() afterwards, since role reads what
// is on disk by then.
class Hostile : public TFigureWorld {};

// Each mutant is stored under a name made from its index, sprite code 1000 + i or body number i +
// 1, so the loops below can ask for it again without a table.
TEST_F(Hostile, DamagedSpriteAndBodyEntries) {
  std::vector<fixtures::TMrgEntry> sprites, bodies;
  const std::string valid = ValidLayout();
  TPlan plan;
  plan.Seed = 30;
  ForEachMutant(valid, LayoutFields(), plan, [&](const std::string& b, const std::string&) {
    sprites.push_back({"role\\" + FormatSpriteCode(static_cast<uint32_t>(1000 + sprites.size())) + ".cp", b});
  });
  plan.Seed = 31;
  plan.RandomMutants = 150;
  plan.CutSamples = 60;
  ForEachMutant(valid, LayoutFields(), plan, [&](const std::string& b, const std::string&) {
    // The callback has no way to end the run, so mutants past 250 are dropped here. The cap bounds
    // the draw loop below to 250 * 8 * 15 = 30000 calls of each kind.
    if (bodies.size() < 250) bodies.push_back({"role\\m10000.cp" + std::to_string(bodies.size() + 1), b});
  });
  WriteArchive("role/npc11.mrg", sprites);
  WriteArchive("role/boy01.mrg", bodies);
  Make();
  // Budgets small enough that the caches trim while the mutants load.
  role->FBodyBudget = role->FSpriteBudget = 2000;
  Twb_PlainPic pic;
  ASSERT_TRUE(pic.SetSize(64, 64));
  uint64_t sum = 0;
  int loaded = 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const uint32_t code = static_cast<uint32_t>(1000 + i);
    for (int d = 0; d < 8; ++d) {
      int slot = -1;
      role->GetSpriteLayout(code, 4, d, slot);
      // A refused mutant leaves -1 and has no slot to inspect. Directions are counted, not
      // entries, so one intact entry can add 8 to loaded.
      if (slot < 0) continue;
      ++loaded;
      const TSpriteSlot& s = role->SpriteSlot(slot);
      ASSERT_LE(s.FrameCount, 20);
      for (int f = 0; f < s.FrameCount; ++f) {
        // The range is checked before Touch() reads it. Widening to 64 bits first keeps a damaged
        // width and height from overflowing the product and passing by accident.
        ASSERT_LE(s.Starts[f] + int64_t{s.Frames[f].Width} * s.Frames[f].Height, s.BlockSize);
        sum += Touch(s.FramePixels(f), size_t{s.Frames[f].Width} * s.Frames[f].Height);
      }
      // Runs to 8 although the fixture has 2 frames a direction, so frame numbers past the slot's
      // FrameCount are drawn too.
      for (int f = 0; f < 8; ++f) role->DrawSpriteFrame(32, 32, nullptr, code, 4, d, f, pic, 0, 0);
    }
  }
  const uint16_t none[3] = {65534, 0, 0};
  for (size_t i = 0; i < bodies.size(); ++i)
    for (int d = 0; d < 8; ++d)
      for (int f = 0; f < 15; ++f) {
        // Bodies are loaded only through the two draw calls, so their damaged entries are met on
        // the plain and the reduced path alike.
        role->DrawRole(32, 80, nullptr, 1, static_cast<int>(i + 1), d, f, none, pic, 0, false, 0, true, 0, 0);
        role->DrawRoleReduced(32, 70, nullptr, 1, static_cast<int>(i + 1), d, f, none, pic, 12, false, 0, true, 0, 0);
      }
  // Without one loaded direction the checks inside the loop would never have run.
  EXPECT_GT(loaded, 0);
  // The budget may be exceeded by one direction of the largest size, 15 frames of 700 by 700,
  // which makes the limit 7352000 bytes.
  EXPECT_LE(role->BodyBytes(), 2000 + 15 * 700 * 700);
  EXPECT_TRUE(Logged("refused"));
  EXPECT_GE(sum, 0u);
}

// Entries outside the format answer -1, and say so once however often they are asked.
TEST_F(Hostile, EntriesOutsideTheFormatAreRefused) {
  const auto packed = [](int w, int h) { return fixtures::LzssEncode(std::string(static_cast<size_t>(w) * h, '\1'), false); };
  const auto entry = [&](uint32_t n, std::vector<fixtures::TPackedFrame> frames) {
    std::string b = fixtures::BuildLayoutEntry(Palette({0x1111}), frames);
    // Overwrites the stored count. Every case passes the number of frames it really holds, so the
    // count itself agrees with the records.
    fixtures::PutU32(b, 0, n);
    return b;
  };
  const fixtures::TPackedFrame ok{0, 0, 4, 5, packed(4, 5)};
  // Eight records make one frame a direction, the smallest entry with all directions filled. Later
  // cases damage only its first record.
  std::vector<fixtures::TPackedFrame> eight(8, ok);
  const struct {
    const char* Name;
    std::string Bytes;
    bool Sprite;  // looked up as a sprite (20 frames a direction) or a body (15)
  } cases[] = {
      {"202 records", entry(202, std::vector<fixtures::TPackedFrame>(202, ok)), true},
      {"16 body frames a direction", entry(128, std::vector<fixtures::TPackedFrame>(128, ok)), false},
      {"21 sprite frames a direction", entry(168, std::vector<fixtures::TPackedFrame>(168, ok)), true},
      {"a frame 701 wide", [&] {
         auto f = eight;
         // One pixel over the largest accepted width of 700; the packed data matches the size, so
         // only the width is wrong.
         f[0] = {0, 0, 701, 1, packed(701, 1)};
         return entry(8, f);
       }(), true},
      {"packed bytes past the entry", [&] {
         std::string b = entry(8, eight);
         // 516 + 8 is the packed end of record 0, the same field that LayoutFields() lists at + 8.
         fixtures::PutU32(b, 516 + 8, static_cast<uint32_t>(b.size()));
         return b;
       }(), true},
      {"ends out of order", [&] {
         std::string b = entry(8, eight);
         fixtures::PutU32(b, 516 + 8, 1);
         return b;
       }(), true},
      {"unpacks short", [&] {
         auto f = eight;
         // The size asks for 25 pixels and the data unpacks to 20.
         f[0] = {0, 0, 5, 5, packed(4, 5)};
         return entry(8, f);
       }(), true},
      {"unpacks long", [&] {
         auto f = eight;
         // The size asks for 16 pixels and the data unpacks to 20, which must not run past the
         // frame's end.
         f[0] = {0, 0, 4, 4, packed(4, 5)};
         return entry(8, f);
       }(), true},
      {"too few packed bytes for its size", [&] {
         auto f = eight;
         // The size is within the limits, but 490000 pixels are claimed from data packed from 20.
         f[0] = {0, 0, 700, 700, packed(4, 5)};
         return entry(8, f);
       }(), true},
  };
  std::vector<fixtures::TMrgEntry> sprites, bodies;
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].Sprite) sprites.push_back({"role\\" + FormatSpriteCode(static_cast<uint32_t>(2000 + i)) + ".cp", cases[i].Bytes});
    else bodies.push_back({"role\\m10000.cp" + std::to_string(i + 1), cases[i].Bytes});
  }
  // 160 / 8 = 20, right at the sprite limit. It shares the archive with the refused entries, so it
  // also shows that they do not spoil a good neighbour.
  sprites.push_back({"role\\2999.cp", entry(160, std::vector<fixtures::TPackedFrame>(160, ok))});  // 20 are fine
  WriteArchive("role/npc11.mrg", sprites);
  WriteArchive("role/boy01.mrg", bodies);
  Make();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Cleared for each case but not between the two rounds, so the single line expected below also
    // proves that the second request stayed silent.
    logLines.clear();
    for (int round = 0; round < 2; ++round) {
      // Starts at 0, a value a real slot could have, so the -1 must come from the call. The good
      // entry below starts at -1 for the same reason.
      int slot = 0;
      if (cases[i].Sprite) role->GetSpriteLayout(static_cast<uint32_t>(2000 + i), 4, 0, slot);
      else role->GetBodyLayout(1, static_cast<int>(i + 1), 0, false, slot);
      EXPECT_EQ(slot, -1) << cases[i].Name;
    }
    EXPECT_EQ(logLines.size(), 1u) << cases[i].Name;
  }
  int slot = -1;
  role->GetSpriteLayout(2999, 4, 7, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->SpriteSlot(slot).FrameCount, 20);
  // Only the one good direction holds a slot; the refused requests left none in use.
  EXPECT_EQ(role->SpriteSlotsUsed(), 1);
  EXPECT_EQ(role->BodySlotsUsed(), 0);
}

TEST_F(Hostile, DamagedPaletteFiles) {
  // The lower-case name gives the check for capitals something to convert even where a mutant
  // leaves it intact.
  std::vector<fixtures::TPaletteRecordSpec> records = {PartPalette("g1ma01", 0x100), PartPalette("G1WA01", 0x200),
                                                       PartPalette("F7MA01", 0x300)};
  const std::string valid = fixtures::BuildPaletteFile(records);
  boys1 = {PartPalette("M1MA01", 0x400)};
  TPlan plan;
  plan.Seed = 32;
  plan.CutSamples = 30;
  plan.RandomMutants = 40;
  std::vector<std::string> mutants;
  // The fields are the first byte of each of the three 3079-byte records.
  ForEachMutant(valid, {{0, 1, false}, {3079, 1, false}, {6158, 1, false}}, plan,
                [&](const std::string& b, const std::string&) { mutants.push_back(b); });
  // Puts the other palette files in place once; the loop replaces only girl.pal and builds role
  // anew.
  Make();
  for (const std::string& m : mutants) {
    role.reset();
    WriteFile("role/girl.pal", m);
    ClearPathCache();
    role = std::make_unique<Tmainrole>();
    // The division drops a cut-off last record. A mutant of 7000 bytes has 2 whole records, so the
    // table holds 3 and M1MA01 is at index 2; an empty one puts it at 0.
    const int whole = static_cast<int>(m.size() / 3079);
    ASSERT_EQ(role->PaletteCount(), whole + 1);
    for (int i = 0; i < role->PaletteCount(); ++i) {
      const std::string& name = role->Palette(i).Name;
      ASSERT_LE(name.size(), 6u);
      for (char c : name) ASSERT_FALSE(c >= 'a' && c <= 'z');
    }
    EXPECT_EQ(role->Palette(whole).Name, "M1MA01");  // the next file starts at the next whole record
  }
}

// The table holds 561 records; what the files hold beyond is left out with a log line.
TEST_F(Hostile, PaletteTableStopsAtItsEnd) {
  girls.assign(400, PartPalette("G1MA01", 0x100));
  boys1.assign(150, PartPalette("M1MA01", 0x200));
  boys2.assign(20, PartPalette("B1MA01", 0x300));
  // 400 + 150 records come first, so boys2 starts at 550 and its element 10 lands at 560, the last
  // place. The other 9 of its 20 are left out.
  boys2[10].Name = "B1XX01";
  Make();
  EXPECT_EQ(role->PaletteCount(), 561);
  EXPECT_EQ(role->Palette(550).Name, "B1MA01");
  EXPECT_EQ(role->Palette(560).Name, "B1XX01");
  EXPECT_TRUE(Logged("palette table full: 9 records of role\\boy02.pal"));
  // A required file that cannot be read fails the construction.
  role.reset();
  std::filesystem::remove(tmp.Real("role/boy02.pal"));
  // Remembered paths are dropped so that the constructor looks for the removed file afresh.
  ClearPathCache();
  EXPECT_THROW(Tmainrole(), EStreamError);
}
