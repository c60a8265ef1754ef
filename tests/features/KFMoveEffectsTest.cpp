// The move effects: the effect records of the archives, the cache and its keys, the
// playback on the frame clock and its paths, the combo light and the effect show.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/CooperateLight.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoMoveEffects.h"
#include "fixtures/KFEffectWriter.h"
#include "fixtures/MrgWriter.h"
#include "platform/Random.h"
#include "support/TempFolder.h"
#include "battle/BattleState.h"
#include "support/ModuleSession.h"

namespace {

using fixtures::BuildEffectRecord;
using fixtures::TMrgEntry;

// An effect of Kind whose pages each show one picture named Pic.
TKFEffectRec Effect(uint8_t Kind, uint8_t LoopStart, uint8_t LastPage, const std::string& Pic = "75001") {
  TKFEffectRec e;
  e.Kind = Kind;
  e.LoopStart = LoopStart;
  e.LastPage = LastPage;
  e.Interval = 15;
  // -1 stands for no page, so neither sound is tied to a page unless a test sets one.
  e.Sound1Page = e.Sound2Page = -1;
  // LastPage is an index, so the effect gets LastPage + 1 pages: a LastPage of 3 makes four.
  for (int i = 0; i <= LastPage; ++i) {
    TPageData page;
    TKFPicElem p;
    p.PicName = Pic;
    p.HasPic = 1;
    p.Src = {0, 0, 40, 40};
    page.Pics.push_back(p);
    e.Pages.push_back(page);
  }
  return e;
}

// A self-made art's record: its id, picture and three effects.
TSC_KFManager::TSelfMadeRecord SelfMade(uint16_t Id, uint8_t Picture, uint8_t E1, uint8_t E2, uint8_t E3) {
  // Starts out all zero, so byte 8, the number of the sound, is 0 and the effect is silent unless
  // a test sets it.
  TSC_KFManager::TSelfMadeRecord rec{};
  // The id is stored low byte first: 10024 becomes 40 and 39, as 39 * 256 + 40 = 10024.
  rec[0] = static_cast<uint8_t>(Id & 0xFF);
  rec[1] = static_cast<uint8_t>(Id >> 8);
  rec[4] = Picture;
  rec[5] = E1;
  rec[6] = E2;
  rec[7] = E3;
  return rec;
}

// Runs the manager against archives in a temporary folder, with the clock, the log and the sounds
// under the test's control. A test writes its archives, calls Open, loads an effect to get its
// index and then draws by that index, moving wb_NowTime itself when time should pass.
struct KFMoves : ::testing::Test {
  // The effect show and the combo light are the stay's.
  TModuleSession battle{[](TGameModule& m) { m.State<TBattleState>(); }};
  TTempFolder folder;
  // The old folder and, below, the old time are taken as the fixture is constructed, before SetUp
  // replaces them.
  std::string savedData = wb_DataFolder;
  TEngineLogSink savedLog;
  std::vector<std::string> log;
  uint32_t savedNow = wb_NowTime;
  std::unique_ptr<TSC_KFManager> kf;
  std::vector<std::string> sounds;

  void SetUp() override {
    wb_DataFolder = folder.Client();
    savedLog = SetEngineLogSink([this](const std::string& line) { log.push_back(line); });
    // A start well above zero, so that a test can place a page clock in the past without wrapping
    // the unsigned time.
    wb_NowTime = 100'000;
  }
  void TearDown() override {
    // The globals are cleared while the manager still exists, since the member that owns it is
    // destroyed only after TearDown.
    wb_KFManager = nullptr;
    SessionState<TBattleState>()->wb_PureShow.reset();
    SessionState<TBattleState>()->wb_CooperateLight.reset();
    wb_DZ_Fight = nullptr;
    SetEngineLogSink(savedLog);
    wb_DataFolder = savedData;
    wb_NowTime = savedNow;
  }
  void Archive(const std::string& Rel, std::vector<TMrgEntry> Entries) {
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
    // without the archive.
    ASSERT_TRUE(fixtures::WriteMrg(folder.Real(Rel), std::move(Entries)));
  }
  TSC_KFManager& Open() {
    // A second Open in the same test replaces the manager, and references to the old one's handles
    // dangle from then on.
    kf = std::make_unique<TSC_KFManager>();
    wb_KFManager = kf.get();
    // Sounds are collected by name instead of being played, so a test can compare what was asked
    // for and in which order.
    kf->PlaySound = [this](const std::string& Name) { sounds.push_back(Name); };
    return *kf;
  }
  int32_t Load(int32_t Code, int32_t Key2 = 0, int32_t Slot = 0) {
    // -7 is a marker that no action kind uses. LoadMoveEffect leaves it alone for an effect kind
    // that has no action kind, and ActionKind passes it on to the test.
    int32_t kind = -7;
    return kf->LoadMoveEffect(Code, kind, Key2, Slot);
  }
  int32_t ActionKind(int32_t Code) {
    int32_t kind = -7;
    kf->LoadMoveEffect(Code, kind, 0, 0);
    return kind;
  }
  // The effect of Kind as the only effect of "dat/KKF.dat" (entry "0") and as "100100".
  TSC_KFHandle& Single(const TKFEffectRec& E) {
    Archive("dat/KKF.dat", {{"100100", BuildEffectRecord(E)}});
    Open();
    // The new manager's cache is empty, so this effect has index 0, the number the tests then pass
    // to DrawMoveEffect. The reference lasts until the next Open.
    return *kf->Handle(Load(100100));
  }
};

TEST_F(KFMoves, ARecordReadsBackFieldByFieldAndACutOneNamesItsField) {
  TKFEffectRec e = Effect(1, 2, 3);
  e.Head = {7, 8, 9};
  e.Sound1 = "100602A";
  e.Sound2 = "100603A";
  e.Sound1Page = 2;
  e.Sound2Page = -1;
  e.Interval = 60;
  TKFMarkElem m;
  m.MarkA = -3;
  m.MarkName = "mark";
  m.MarkG = 123456;
  e.Pages[1].Marks.push_back(m);
  e.Pages[2].Pics[0].DX = -12;
  e.Pages[2].Pics[0].Src = {1, 2, 3, 4};
  const std::string bytes = BuildEffectRecord(e);
  // Four pages of 77 bytes are 308; with the 6 bytes before them, 77 for the one mark and 2 + 128
  // for the rest, the record has 521.
  ASSERT_EQ(bytes.size(), 6 + 4 * (2 + 75) + 77 + 2 + 128);
  TKFEffectRec r;
  std::string why;
  ASSERT_TRUE(ReadEffectRecord(bytes, r, why)) << why;
  EXPECT_EQ(r.Head, e.Head);
  EXPECT_EQ(r.Kind, 1);
  EXPECT_EQ(r.LoopStart, 2);
  ASSERT_EQ(r.Pages.size(), 4u);
  ASSERT_EQ(r.Pages[1].Marks.size(), 1u);
  EXPECT_EQ(r.Pages[1].Marks[0].MarkA, -3);
  EXPECT_EQ(r.Pages[1].Marks[0].MarkName, "mark");
  EXPECT_EQ(r.Pages[1].Marks[0].MarkG, 123456);
  EXPECT_EQ(r.Pages[2].Pics[0].DX, -12);
  EXPECT_EQ(r.Pages[2].Pics[0].Src, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(r.Pages[3].Pics[0].PicName, "75001");
  EXPECT_EQ(r.Interval, 60);
  EXPECT_EQ(r.Sound1, "100602A");
  EXPECT_EQ(r.Sound2, "100603A");
  EXPECT_EQ(r.Sound1Page, 2);
  EXPECT_EQ(r.Sound2Page, -1);
  // Every cut names what it missed and leaves the target alone.
  for (size_t cut : {size_t{0}, size_t{5}, size_t{8}, size_t{90}, bytes.size() - 1}) {
    TKFEffectRec untouched;
    // Cleared for each cut, or the reason left by an earlier one would satisfy the check below.
    // The cuts range from nothing at all to one byte short, 520 of 521.
    why.clear();
    EXPECT_FALSE(ReadEffectRecord(std::string_view(bytes).substr(0, cut), untouched, why)) << cut;
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(untouched.Pages.empty());
  }
}

TEST_F(KFMoves, ADamagedRecordIsAnEmptyEffectAndIsLogged) {
  // 40 bytes end inside the first page, which alone takes 77.
  Archive("dat/KKF.dat", {{"100100", BuildEffectRecord(Effect(1, 0, 4)).substr(0, 40)}});
  Open();
  const int32_t i = Load(100100);
  ASSERT_NE(kf->Handle(i), nullptr);
  EXPECT_TRUE(kf->Handle(i)->Pages.empty());
  EXPECT_FALSE(log.empty());
  // It plays as an effect that ends at once, and is asked again without a new read.
  EXPECT_TRUE(kf->DrawMoveEffect(0, 0, 100, 0, i));
  // The same index means that the failed read was cached too, so a damaged entry is not tried
  // again at each draw.
  EXPECT_EQ(Load(100100), i);
}

TEST_F(KFMoves, ArchivesAliasesAndTheStandIn) {
  // 102703 is in both archives with different kinds, 3 here and 5 in the second, so the kind found
  // tells which archive was used: the second one wins.
  Archive("dat/KKF.dat", {{"0", BuildEffectRecord(Effect(8, 0, 1))},
                          {"110705", BuildEffectRecord(Effect(2, 0, 1))},
                          {"102703", BuildEffectRecord(Effect(3, 0, 1))}});
  Archive("dat/KKF10.dat", {{"102703", BuildEffectRecord(Effect(5, 0, 1))}});
  Open();
  struct Case {
    int32_t Code;
    uint8_t Kind;       // the kind of the effect shown
    int32_t KeyedCode;  // the key entry's code
  };
  for (const Case& c : {Case{110805, 2, 110805}, Case{132101, 5, 102703}, Case{102703, 5, 102703},
                        Case{555555, 8, 555555}, Case{110705, 2, 110705}}) {
    // The key does not always hold the code that was asked for. 110805 has no entry and shows the
    // effect of 110705 under its own code, whereas 132101 is both shown and keyed as 102703.
    // 555555 has neither entry nor alias and falls back to entry "0", again under its own code.
    const int32_t i = Load(c.Code);
    ASSERT_NE(kf->Handle(i), nullptr) << c.Code;
    EXPECT_EQ(kf->Handle(i)->Kind, c.Kind) << c.Code;
    EXPECT_EQ(kf->Keys[static_cast<size_t>(i)].MoveCode, c.KeyedCode) << c.Code;
    EXPECT_EQ(kf->Keys[static_cast<size_t>(i)].EffKind, c.Kind) << c.Code;
  }
  // The same code and keys find the cached copy; another key makes its own.
  const int32_t first = Load(110805);
  EXPECT_EQ(Load(110805), first);
  EXPECT_NE(Load(110805, 1000), first);
  // After the battle the cache starts empty and reads the archives again.
  kf->ClearMoveEffects();
  // Keys, handles and the next number are reset together, because a key's position is also the
  // index of its handle. Indices handed out before the clearing no longer name their effects, and
  // the next load starts again at 0.
  EXPECT_EQ(kf->KeyCount, 0);
  EXPECT_TRUE(kf->Handles.empty());
  EXPECT_EQ(kf->NextHandle, 1);
  EXPECT_EQ(Load(110805), 0);
  EXPECT_EQ(kf->Handle(0)->Kind, 2);
}

TEST_F(KFMoves, TheEffectKindGivesTheActionKind) {
  // Indexed by effect kind. The -7 at place 9 means that the kind leaves the caller's value
  // untouched.
  const int expected[14] = {4, 1, 1, 2, 2, 3, 5, 6, 0, -7, 9, 10, 11, 12};
  std::vector<TMrgEntry> entries;
  for (int k = 0; k < 14; ++k) entries.push_back({std::to_string(100100 + k), BuildEffectRecord(Effect(static_cast<uint8_t>(k), 0, 1))});
  entries.push_back({"100199", BuildEffectRecord(Effect(99, 0, 1))});
  entries.push_back({"100198", BuildEffectRecord(Effect(98, 0, 1))});
  entries.push_back({"100150", BuildEffectRecord(Effect(50, 0, 1))});
  Archive("dat/KKF.dat", entries);
  Open();
  for (int k = 0; k < 14; ++k) EXPECT_EQ(ActionKind(100100 + k), expected[k]) << "kind " << k;
  EXPECT_EQ(ActionKind(100199), 8);
  EXPECT_EQ(ActionKind(100198), 5);
  EXPECT_EQ(ActionKind(100150), -7);
  // A cached effect answers the same.
  EXPECT_EQ(ActionKind(100103), 2);
}

TEST_F(KFMoves, ManyKeysShareAHandleButTheProjectileEffect) {
  Archive("dat/KKF.dat", {{"0", BuildEffectRecord(Effect(0, 0, 1))}});
  Open();
  // None of these codes has an entry, so all show entry "0", yet each one takes a key and a handle
  // of its own.
  for (int32_t c = 0; c < 249; ++c) Load(200000 + c);
  // 250 keys: a second fighter's copy is its own.
  const int32_t a = Load(300000, 0, 5);
  EXPECT_NE(Load(300000, 0, 6), a);
  // Now past 250: the code alone finds the first copy, but the projectile effect keys
  // on all three values.
  ASSERT_GT(kf->KeyCount, 250);
  // With 251 keys the slot is no longer compared, so slot 7 gets the copy made for slot 5, the
  // first with this code.
  EXPECT_EQ(Load(300000, 0, 7), a);
  const int32_t p = Load(801401, 0, 2001);
  // 801401 keeps a copy for each slot even now; sharing one would give two fighters the same
  // playback position.
  EXPECT_NE(Load(801401, 0, 2002), p);
  EXPECT_EQ(kf->Handles.size(), static_cast<size_t>(kf->KeyCount));
}

TEST_F(KFMoves, AFullKeyTableEmptiesTheCacheAndKeepsKeysAndHandlesMatched) {
  Archive("dat/KKF.dat", {{"0", BuildEffectRecord(Effect(0, 0, 1))}, {"400000", BuildEffectRecord(Effect(6, 0, 1))}});
  Open();
  for (int32_t c = 0; c < TSC_KFManager::kEffectKeys; ++c) Load(200000 + c);
  EXPECT_EQ(kf->KeyCount, TSC_KFManager::kEffectKeys);
  EXPECT_EQ(kf->Handles.size(), static_cast<size_t>(TSC_KFManager::kEffectKeys));
  // There is no key left for this load. The whole cache is dropped first and the effect takes
  // index 0, so handles and keys cannot drift apart.
  const int32_t i = Load(400000);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(kf->KeyCount, 1);
  ASSERT_EQ(kf->Handles.size(), 1u);
  EXPECT_EQ(kf->Keys[0].MoveCode, 400000);
  EXPECT_EQ(kf->Handle(i)->Kind, 6);
}

TEST_F(KFMoves, ASelfMadeArtIsBuiltFromItsPictures) {
  Open();
  // Art 10023: picture 16, effects 100, 200 and 5.
  kf->FSelfMadeRecords.push_back(SelfMade(10023, 16, 100, 200, 5));
  int32_t kind = -7;
  // The last two digits are the move: 1002301 / 100 is art 10023, the id in the record.
  const int32_t i = kf->LoadMoveEffect(1002301, kind, 0, 0);
  const TSC_KFHandle& h = *kf->Handle(i);
  ASSERT_EQ(h.Pages.size(), 36u);
  EXPECT_EQ(h.TotalFrames, 36);
  EXPECT_EQ(h.LastPage, 35);
  // One past the last page, unlike the archive effects in these tests, whose main part starts at
  // or before their last page.
  EXPECT_EQ(h.LoopStart, 36);
  EXPECT_EQ(h.Interval, 25);
  EXPECT_EQ(h.Kind, 98);
  EXPECT_EQ(kind, 5);
  // Picture names are 1000 plus the record's byte: 16 gives "1016", effect 100 gives "1100" and
  // effect 5 gives "1005".
  EXPECT_EQ(h.Pages[0].Pics[0].PicName, "1016");
  EXPECT_EQ(h.Pages[0].Pics[0].Src, (std::array<int32_t, 4>{0, 0, 348, 347}));
  for (int j = 0; j < 12; ++j) {
    const TKFPicElem& p = h.Pages[static_cast<size_t>(6 + j)].Pics[0];
    EXPECT_EQ(p.PicName, "1100");
    // The twelve frames lie below one another in one picture, 350 rows apart: frame 2 covers rows
    // 700 to 1049.
    EXPECT_EQ(p.Src, (std::array<int32_t, 4>{0, 350 * j, 350, 350 * j + 349}));
    EXPECT_EQ(p.DX, -1);
    EXPECT_EQ(p.DY, 9);
  }
  EXPECT_EQ(h.Pages[35].Pics[0].PicName, "1005");
  // It plays all its pages once, and finishes.
  kf->EffectDelay = 10;
  int calls = 0;
  while (!kf->DrawMoveEffect(0, 0, 300, 0, i) && calls < 100) ++calls;
  // The loop does not count the call that finishes, hence the 1. The clock is not moved in
  // between, so this effect steps a page per call: 35 steps lead from page 0 to page 35.
  EXPECT_EQ(calls + 1, 35);
  EXPECT_EQ(kf->Handle(i)->Page, 0);
  // An art that cannot be found has no pages and ends at once.
  const int32_t none = kf->LoadMoveEffect(1009901, kind, 0, 0);
  EXPECT_TRUE(kf->Handle(none)->Pages.empty());
  EXPECT_TRUE(kf->DrawMoveEffect(0, 0, 300, 0, none));
}

// Both sounds of a self-made effect are the one its maker chose (record byte 8, 1..120
// in the table of self-made sounds); a fighter's art is looked up in that fighter's
// records. A number outside the table leaves the effect silent.
TEST_F(KFMoves, ASelfMadeEffectSoundsTheSoundItsMakerChose) {
  Open();
  // Art 10023 appears twice, with sound 1 in slot 0 and sound 2 in slot 5, so only a lookup in the
  // right fighter's records gives both answers. 0 and 121 lie just outside the table at either
  // end.
  struct TCase {
    uint16_t Art;
    uint8_t Number;
    int32_t Slot;
    std::string Sound;
  } const cases[] = {{10023, 1, 0, "100602A"}, {10024, 3, 0, "100603B"}, {10025, 120, 0, "100709B"},
                     {10026, 0, 0, ""},        {10027, 121, 0, ""},       {10023, 2, 5, "100603A"}};
  for (const TCase& c : cases) {
    TSC_KFManager::TSelfMadeRecord rec = SelfMade(c.Art, 16, 100, 200, 5);
    rec[8] = c.Number;
    (c.Slot == 0 ? kf->FSelfMadeRecords : kf->FFighterSelfMadeRecords[static_cast<size_t>(c.Slot)]).push_back(rec);
  }
  // Loading starts only after all the records are stored, so both versions of art 10023 exist when
  // either is looked up.
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "art " << c.Art << " sound " << int(c.Number) << " slot " << c.Slot);
    int32_t kind = -7;
    // Art is a 16-bit number but is widened to int before the multiplication, so 10027 * 100 + 1 =
    // 1002701 does not overflow.
    const int32_t i = kf->LoadMoveEffect(c.Art * 100 + 1, kind, 0, c.Slot);
    const TSC_KFHandle& h = *kf->Handle(i);
    EXPECT_EQ(h.Sound1, c.Sound);
    EXPECT_EQ(h.Sound2, c.Sound);
    // Played through, the effect sounds once.
    sounds.clear();
    kf->EffectDelay = 10;
    // The draw is in the loop's condition, so the body is empty. The limit of 100 calls ends the
    // loop if the effect never finishes.
    for (int calls = 0; calls < 100 && !kf->DrawMoveEffect(0, 0, 300, 0, i); ++calls) {
    }
    EXPECT_EQ(sounds, c.Sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Sound});
  }
}

TEST_F(KFMoves, KindZeroPlaysItsOpeningThenItsMainPartAtTheAttacker) {
  TSC_KFHandle& h = Single(Effect(0, 2, 5));
  std::vector<int32_t> pages;
  std::vector<bool> results;
  for (int call = 0; call < 7; ++call) {
    pages.push_back(h.Page);
    results.push_back(kf->DrawMoveEffect(10, 10, 300, 10, 0));
    wb_NowTime += 40;  // past the opening's 30 ms and the main part's 5 ms
  }
  // The first call takes the page clock's reference: its page lasts a call longer.
  EXPECT_EQ(pages, (std::vector<int32_t>{0, 0, 1, 2, 3, 4, 0}));
  // The sixth call starts at page 4, reaches the last page and returns true. It also resets the
  // playback, so the seventh begins at page 0 as a new play.
  EXPECT_EQ(results, (std::vector<bool>{false, false, false, false, false, true, false}));
}

TEST_F(KFMoves, TheFrameClockScalesThePageTime) {
  struct Case {
    uint16_t Interval;
    uint8_t Delay;
    uint32_t Step;
    int Pages;  // pages stepped in 12 calls
  };
  for (const Case& c : {Case{15, 10, 5, 12}, Case{15, 10, 4, 6}, Case{60, 10, 10, 3}, Case{60, 10, 40, 12},
                        Case{60, 0, 0, 12}, Case{60, 5, 10, 6}}) {
    // 80 pages leave room for twelve steps from page 1 without ending the cycle, which would reset
    // the page that is counted.
    TKFEffectRec e = Effect(0, 0, 79);
    e.Interval = c.Interval;
    TSC_KFHandle& h = Single(e);
    // Skips the opening and the call that only takes the clock's reference. With that reference
    // 1000 ms in the past, the first draw steps at once and each later one depends on the page
    // time alone.
    h.Opening = false;
    h.Page = 1;
    h.PageClockTaken = true;
    h.PageClock = wb_NowTime - 1000;
    kf->EffectDelay = c.Delay;
    for (int call = 0; call < 12; ++call) {
      kf->DrawMoveEffect(0, 0, 0, 0, 0);
      // With interval 60, delay 10 and 10 ms a call, the pages step at 0, 40 and 80 ms, three
      // within the 110 ms of the twelve calls. At 40 ms a call each one steps. A delay of 0 steps
      // at each call even though the clock stands still.
      wb_NowTime += c.Step;
    }
    EXPECT_EQ(h.Page - 1, c.Pages) << c.Interval << " " << int(c.Delay) << " " << c.Step;
  }
}

TEST_F(KFMoves, AKindOneEffectWalksItsLineAPageCycleAPoint) {
  TSC_KFHandle& h = Single(Effect(1, 0, 2));
  kf->EffectDelay = 0;
  std::vector<int32_t> indices;
  bool done = false;
  int calls = 0;
  while (!done && calls < 100) {
    done = kf->DrawMoveEffect(100, 50, 400, 50, 0);
    if (calls == 1) {
      // The path is relative to the attacker, so the target is at 300, and each step covers 70.
      // The fifth overshoots to 350 and the sixth turns back to 280. The number of points is 300 /
      // 70 = 4, plus 2 for this kind.
      EXPECT_EQ(h.PathX, (std::vector<int32_t>{70, 140, 210, 280, 350, 280}));
      EXPECT_EQ(h.PathY, (std::vector<int32_t>(6, 0)));
    }
    if (!done) indices.push_back(h.PathIndex);
    ++calls;
  }
  ASSERT_TRUE(done);
  // The opening's page, then one page cycle (pages 1 and 2, the cycle ending as page 2
  // is reached) at each of the first five points.
  EXPECT_EQ(calls, 1 + 5 * 1);
  // Finishing drops the path and asks for a new one, so the next play does not follow the old line
  // to another target.
  EXPECT_TRUE(h.PathX.empty());
  EXPECT_EQ(h.PathIndex, 0);
  EXPECT_TRUE(h.Recompute);
}

TEST_F(KFMoves, ALastPageBeyondEightyEndsItsCycleAtEighty) {
  TSC_KFHandle& h = Single(Effect(0, 0, 90));
  kf->EffectDelay = 0;
  int calls = 0;
  int32_t highest = 0;
  while (!kf->DrawMoveEffect(0, 0, 0, 0, 0) && calls < 500) {
    highest = std::max(highest, h.Page);
    ++calls;
  }
  EXPECT_LT(calls, 500);
  // Of the 91 pages only those up to 79 are ever current between calls; the limit of 500 calls
  // keeps a cycle that never ends from hanging the test.
  EXPECT_LE(highest, 79);
}

TEST_F(KFMoves, TheSpeedStatusSetsTheEffectDelay) {
  Open();
  kf->StatusFighter = 7;
  const std::pair<uint16_t, int> cases[] = {{0, 10}, {19, 10}, {20, 9}, {45, 8}, {70, 6}, {90, 4},
                                            {150, 2}, {300, 0}, {600, 0}, {601, 3}};
  for (const auto& [value, delay] : cases) {
    // 3 is a delay that none of the bands gives, so finding it again after the value 601 shows
    // that the delay was left untouched.
    kf->EffectDelay = 3;
    // The second number selects the status: the entry with 3001 is passed over, and of the two
    // with 3004 the first one counts, not the one with value 10.
    kf->Statuses = {{7, 3001, 500}, {7, 3004, value}, {7, 3004, 10}};
    kf->SetEffectDelay(7);
    EXPECT_EQ(kf->EffectDelay, delay) << value;
  }
  kf->EffectDelay = 3;
  // Fighter 8 has no status here, and a fighter without one gets the normal delay of 10 instead of
  // keeping the last value.
  kf->SetEffectDelay(8);
  EXPECT_EQ(kf->EffectDelay, 10);
  kf->EffectDelay = 3;
  kf->Statuses.clear();
  kf->SetEffectDelay(7);
  EXPECT_EQ(kf->EffectDelay, 10);
}

TEST_F(KFMoves, AMarkerPageSoundsAboutOneCallInEight) {
  TKFEffectRec e = Effect(0, 0, 2, "990");
  e.Sound1 = "S1";
  TSC_KFHandle& h = Single(e);
  kf->EffectDelay = 10;
  // A fixed seed makes the number of sounds the same in each run.
  GlobalRandom().SetSeed(12345);
  const int calls = 4000;
  for (int i = 0; i < calls; ++i) {
    // Rewound before each call, so all 4000 draws show the opening's first page and are
    // independent tries.
    h.Page = 0;
    h.Opening = true;
    kf->DrawMoveEffect(0, 0, 0, 0, 0);
  }
  // One in eight of 4000 is 500, with 100 allowed to either side.
  EXPECT_NEAR(static_cast<double>(sounds.size()), calls / 8.0, calls / 40.0);
  for (const std::string& s : sounds) EXPECT_EQ(s, "S1");
}

TEST_F(KFMoves, PagesSoundAtTheirPages) {
  // Sound 1 at page 1 (and the page before), once a pass; without names the common
  // sound; a numbered picture plays sound 1 once a cycle.
  TKFEffectRec e = Effect(0, 0, 4, "12");
  e.Sound1 = "S1";
  e.Sound1Page = 2;
  Single(e);
  kf->EffectDelay = 0;
  for (int i = 0; i < 4; ++i) kf->DrawMoveEffect(0, 0, 0, 0, 0);
  EXPECT_EQ(sounds, (std::vector<std::string>{"S1", "S1"}));
}

// The path as the walk describes it, step by step: the oracle the playback's paths
// are held against.
struct TOracle {
  std::vector<int32_t> X, Y;
};
TOracle OraclePath(uint8_t Kind, int32_t TX, int32_t TY) {
  int32_t cx = 0, cy = 0, phase = 0, steps = 0;
  float firstD = -1;
  const bool mirrored = Kind == 3 || Kind == 4 || Kind == 5 || Kind == 10;
  // Moves the point up to 70 along the line to the target and returns the distance it had before
  // the move. A distance of 0 is replaced by 1 to avoid dividing by zero; the point then stays
  // where it is.
  const auto step = [&] {
    float dx = static_cast<float>(TX - cx), dy = static_cast<float>(TY - cy);
    float d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) d = 1;
    // Both coordinates are cut toward zero at each step, and the next step starts from the cut
    // values. The error therefore adds up, and the order and the float arithmetic must stay as
    // they are for the points to match.
    cx = static_cast<int32_t>(std::trunc(cx + 70 * dx / d));
    cy = static_cast<int32_t>(std::trunc(cy + 70 * dy / d));
    // Only the first distance is kept. The spacing of the extra points below depends on it.
    if (firstD < 0) firstD = d;
    return d;
  };
  const auto call = [&] {
    if (!mirrored) {
      // Overwritten at each call, but the number of points is read after the first one only: a
      // distance of 300 gives 4.
      steps = static_cast<int32_t>(std::trunc(step())) / 70;
      return;
    }
    // The mirrored kinds step in phase 0 only, and the next three phases reflect that point: (x,
    // y), (x, -y), (-x, -y), (-x, y). Negating x here undoes the last reflection, so the next step
    // goes on from the unmirrored point.
    if (phase == 0) {
      cx = -cx;
      // Turns the target to the side on which the walk runs. From the start at 0, 0 a target of
      // -200, 100 becomes 200, -100.
      if (cx > TX) TX = -TX;
      if (cy < TY) TY = -TY;
      // Four points for each step of 70, so 300 gives 16. A target nearer than 70 still gets one
      // group of four.
      steps = 4 * (static_cast<int32_t>(std::trunc(step())) / 70);
      if (steps == 0) steps = 4;
    } else if (phase == 1) {
      cy = -cy;
    } else if (phase == 2) {
      cx = -cx;
    } else {
      cy = -cy;
    }
    phase = phase == 3 ? 0 : phase + 1;
  };
  call();
  int32_t n = steps;
  // Kind 1 has at least two points: 0 and 1 both become 2, and 4 becomes 6. Kinds 2 to 4 get four
  // more from 5 on and are unchanged below that.
  if (Kind == 1) n = (n == 0 ? 1 : n) < 2 ? (n == 0 ? 1 : n) + 1 : n + 2;
  else if (Kind == 2 || Kind == 3 || Kind == 4) n = n < 5 ? n : n + 4;
  TOracle o;
  // The point is stored before the next call, so the first one is the result of the call made
  // above.
  for (int32_t i = 0; i < n; ++i) {
    o.X.push_back(cx);
    o.Y.push_back(cy);
    call();
  }
  // Reached by kind 2 with a target nearer than 70, as the mirrored kinds have at least four
  // points. One point at the attacker keeps the path from being empty.
  if (o.X.empty() && (Kind == 2 || Kind == 3 || Kind == 4)) {
    o.X.push_back(0);
    o.Y.push_back(0);
  }
  const int32_t L = static_cast<int32_t>(o.X.size());
  if ((Kind == 5 || Kind == 9 || Kind == 10) && L >= 4) {
    // Spacing of the extra points straight above and below the attacker. For a first distance of
    // 300 and 16 points it is 450 / 8 = 56, giving pairs at 56, 112, 168 and 224. At least four
    // points are required above, so the divisor is never 0.
    const int32_t B = (static_cast<int32_t>(std::trunc(firstD)) + 150) / (L / 2);
    std::vector<int32_t> ux, uy, lx, ly;
    for (int32_t k = 0; k <= L / 4 - 1; ++k) {
      ux.push_back(0);
      uy.push_back(-(B + B * k));
      lx.push_back(0);
      ly.push_back(B + B * k);
    }
    // The result is shorter than both lists together. 16 points make a size of 18, filled by three
    // rounds of four line points and one pair, so the last four line points are dropped. With 4
    // points the size is 4 and no pair fits.
    const size_t size = static_cast<size_t>(L + ((L / 4) / 2));
    TOracle r;
    size_t line = 0, pair = 0;
    while (r.X.size() < size) {
      for (int i = 0; i < 4 && r.X.size() < size && line < o.X.size(); ++i, ++line) {
        r.X.push_back(o.X[line]);
        r.Y.push_back(o.Y[line]);
      }
      if (pair < ux.size() && r.X.size() < size) {
        r.X.push_back(ux[pair]);
        r.Y.push_back(uy[pair]);
      }
      if (pair < ux.size() && r.X.size() < size) {
        r.X.push_back(lx[pair]);
        r.Y.push_back(ly[pair]);
      }
      ++pair;
      // Ends the loop when both lists are used up, since no further round could add a point.
      if (line >= o.X.size() && pair >= ux.size()) break;
    }
    return r;
  }
  return o;
}

TEST_F(KFMoves, PathsFollowTheWalkForRandomTargets) {
  std::vector<TMrgEntry> entries;
  const uint8_t kinds[] = {1, 2, 3, 4, 5, 9, 10};
  for (uint8_t k : kinds) entries.push_back({std::to_string(100100 + k), BuildEffectRecord(Effect(k, 0, 60))});
  Archive("dat/KKF.dat", entries);
  Open();
  TRandom random(99);
  // Page times of 30 ms: the path is drawn before any cycle ends.
  kf->EffectDelay = 10;
  int compared = 0;
  for (uint8_t k : kinds) {
    const int32_t i = Load(100100 + k);
    TSC_KFHandle& h = *kf->Handle(i);
    for (int trial = 0; trial < 60; ++trial) {
      const int32_t tx = random.Random(1601) - 800, ty = random.Random(1201) - 600;
      // All the trials of a kind share one handle, so the previous path has to go first. Setting
      // page 1 outside the opening makes the very next draw work out the path.
      h.ResetPlay();
      h.Opening = false;
      h.Page = 1;
      // The attacker stands away from 0, 0, so the paths match only if they are relative to the
      // attacker.
      kf->DrawMoveEffect(50, 60, 50 + tx, 60 + ty, i);
      // An effect that finished in the call is reset, its path with it.
      const TOracle o = OraclePath(k, tx, ty);
      if (h.PathX.empty() && h.PathIndex == 0 && h.Page == 0) continue;
      ++compared;
      EXPECT_EQ(h.PathX, o.X) << "kind " << int(k) << " target " << tx << "," << ty;
      EXPECT_EQ(h.PathY, o.Y) << "kind " << int(k) << " target " << tx << "," << ty;
    }
  }
  // Keeps the skipped trials from hollowing out the test: of 7 * 60 = 420, more than 400 must
  // really have been compared.
  EXPECT_GT(compared, 400);
}

TEST_F(KFMoves, TheComboLightRunsItsPassOrLoops) {
  struct Case {
    uint8_t Kind;
    uint32_t EndsAfter;  // 0: never
  };
  for (const Case& c : {Case{1, 400}, Case{0, 850}, Case{2, 0}}) {
    const uint32_t start = wb_NowTime;
    StartCooperateLight(c.Kind);
    ASSERT_TRUE(SessionSlot(&TBattleState::wb_CooperateLight) && SessionSlot(&TBattleState::wb_CooperateLight)->Active);
    uint32_t ended = 0;
    for (uint32_t t = 0; t <= 3000 && !ended; t += 10) {
      wb_NowTime = start + t;
      // Draw itself frees the light when its pass is over, so the slot is fetched anew for each
      // use and a pointer must not be kept across the call.
      SessionSlot(&TBattleState::wb_CooperateLight)->Draw();
      if (!SessionSlot(&TBattleState::wb_CooperateLight)) ended = t;
    }
    EXPECT_EQ(ended, c.EndsAfter) << int(c.Kind);
    // Kind 2 never ends by itself and would otherwise still be there when the next light starts.
    SessionState<TBattleState>()->wb_CooperateLight.reset();
    wb_NowTime = start + 5000;
  }
  // A kind without a picture starts nothing.
  StartCooperateLight(3);
  // The object is created all the same; only its Active flag tells that nothing runs.
  EXPECT_FALSE(SessionSlot(&TBattleState::wb_CooperateLight)->Active);
}

TEST_F(KFMoves, TheEffectShowRunsEighteenFramesAndConsumesTheCodes) {
  Open();
  auto fight = std::make_unique<TDZ_Fight>();
  wb_DZ_Fight = fight.get();
  SessionState<TBattleState>()->wb_PureShow = std::make_unique<TQOR_PureShow>();
  // The same index, 3, is the last argument of Draw below; the show itself is found by the
  // fighter's Id.
  Human& u = fight->FPlayers[3];
  struct Case {
    uint8_t A, Inner;
    bool Shown;
  };
  for (const Case& c : {Case{20, 0, false}, Case{43, 0, false}, Case{58, 0, false}, Case{17, 0, true},
                        Case{62, 0, true}, Case{0, 40, true}, Case{0, 73, true}}) {
    // Emptied for each case, as an entry left for 555 by a case that was shown would make a later
    // one look shown too.
    kf->Shows = {};
    u.Id = 555;
    u.EffectA = c.A;
    u.EffectB = 18;
    u.EffectE = c.Inner;
    SessionSlot(&TBattleState::wb_PureShow)->Draw(2, 100, 100, 3);
    EXPECT_EQ(SessionSlot(&TBattleState::wb_PureShow)->IsShowing(555), c.Shown) << int(c.A) << " " << int(c.Inner);
  }
  // A show: 17 frames of 20 ms, then its end frees the entry and the codes.
  kf->Shows = {};
  u.EffectA = 21;
  u.EffectB = 18;
  u.EffectE = 0;
  wb_NowTime += 20;
  int draws = 0;
  while (u.EffectA != 0 && draws < 100) {
    SessionSlot(&TBattleState::wb_PureShow)->Draw(2, 100, 100, 3);
    wb_NowTime += 20;
    ++draws;
  }
  // The first draw and one for each of the 17 frames.
  EXPECT_EQ(draws, 18);
  EXPECT_EQ(u.EffectB, 0);
  EXPECT_FALSE(SessionSlot(&TBattleState::wb_PureShow)->IsShowing(555));
  // Mode 3 ends an inner-force state the same way when mode 2 steps its frames.
  u.EffectE = 40;
  u.EffectB = 5;
  draws = 0;
  while (u.EffectE != 0 && draws < 100) {
    SessionSlot(&TBattleState::wb_PureShow)->Draw(2, 100, 100, 3);
    // Both modes are drawn in each round, because mode 2 moves the frames on and mode 3 only
    // notices the end.
    SessionSlot(&TBattleState::wb_PureShow)->Draw(3, 100, 100, 3);
    wb_NowTime += 20;
    ++draws;
  }
  EXPECT_LT(draws, 100);
  // The 501st fighter finds no free entry.
  for (size_t i = 0; i < kf->Shows.size(); ++i) kf->Shows[i] = {static_cast<int32_t>(1000 + i), 0};
  u.EffectA = 17;
  SessionSlot(&TBattleState::wb_PureShow)->Draw(2, 100, 100, 3);
  EXPECT_FALSE(SessionSlot(&TBattleState::wb_PureShow)->IsShowing(555));
  // The code is kept, not consumed, when there is no entry to be had.
  EXPECT_EQ(u.EffectA, 17);
  // The names: 17..31 the first fifteen, then the odd places of 32, 33 and 59..62.
  for (size_t i = 0; i < SessionSlot(&TBattleState::wb_PureShow)->SpecialArtNames.size(); ++i) SessionSlot(&TBattleState::wb_PureShow)->SpecialArtNames[i] = "n" + std::to_string(i);
  // The order is not a plain count: 59 has place 18 and 60 has place 17. 0 and 34, which have no
  // name, give an empty text.
  const std::pair<uint8_t, std::string> names[] = {{0, ""}, {17, "n0"}, {31, "n14"}, {32, "n15"}, {33, "n16"},
                                                   {59, "n18"}, {60, "n17"}, {61, "n19"}, {62, "n20"}, {34, ""}};
  for (const auto& [code, name] : names) EXPECT_EQ(SessionSlot(&TBattleState::wb_PureShow)->GetStateText(code), name) << int(code);
}

TEST_F(KFMoves, TheDemosEffectsFindTheirPictures) {
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoMoveEffects(folder.Real(), why)) << why;
  Open();
  struct Case {
    int32_t Code;
    uint8_t Kind;
  };
  for (const Case& c : {Case{801001, 6}, Case{801401, 1}, Case{407201, 2}, Case{407301, 3}, Case{110805, 5}, Case{123456, 0}}) {
    const TSC_KFHandle& h = *kf->Handle(Load(c.Code));
    EXPECT_EQ(h.Kind, c.Kind) << c.Code;
    ASSERT_FALSE(h.Pictures.empty()) << c.Code;
    // A number and a width above 0 show that the picture was really found, not merely named by a
    // page.
    EXPECT_NE(h.Pictures[0].Number, 0) << c.Code;
    EXPECT_GT(h.Pictures[0].Width, 0) << c.Code;
  }
  // A self-made art's four pictures are found in the demo's archives.
  kf->FSelfMadeRecords.push_back(SelfMade(10023, 16, 100, 208, 1));
  const TSC_KFHandle& h = *kf->Handle(Load(1002301));
  EXPECT_EQ(h.Pages.size(), 36u);
  // One for the art's picture and one for each of its three effects, although the 36 pages refer
  // to them many times over.
  ASSERT_EQ(h.Pictures.size(), 4u);
  for (const TKFPicRef& r : h.Pictures) EXPECT_NE(r.Archive, nullptr);
}

}  // namespace
