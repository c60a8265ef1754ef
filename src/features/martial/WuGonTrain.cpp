/*
 * Lets a master edit the arts and levels he teaches, working directly on the manager's FTeachList,
 * which exists apart from the window. Each entry holds its live values beside Saved copies: an
 * edit sets Changed, SaveChanges sends the changed entries and refreshes the copies, and UndoSlots
 * copies them back. Open fills the list before correcting its levels, then shows the window. A
 * click goes through MouseDown to one of the Add methods or to ChooseLevel, whose prompt answers
 * later in OnLevelEntered. FSaved tells Close whether to undo first.
 */
#include "features/martial/WuGonTrain.h"

#include <algorithm>

#include "battle/KFManager.h"
#include "features/martial/TeachRules.h"
#include "features/martial/TeachWindowKit.h"
#include "hud/NoteForm.h"
#include "net/requests/CartsRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Memo.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

using namespace teach_kit;
using teach::kBasicArts;
using teach::kWindowSlots;

constexpr uint16_t kSectColour = 21, kMemoColour = 31;
constexpr int kLearnedLimit = 50;

const Twb_Player* OwnPlayer() {
  const Twb_Role* role = GameContext().Role();
  return role ? KnownPlayer(static_cast<int32_t>(role->FId)) : nullptr;
}

// The array is indexed like kBasicArts, so one row number gives both the name and the level.
// Without a role every level is 0, which makes AddBasicArt refuse.
std::array<uint16_t, 15> OwnBasicLevels() {
  std::array<uint16_t, 15> levels{};
  if (const Twb_Role* role = GameContext().Role())
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = role->FBasicSkills[i].Level;
  return levels;
}

void SendLevels(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  if (Twb_MsgSender* rq = GameContext().Requests()) SendTeachWugon0C(*rq, teach::TeachLevelsBody(pairs));
}

// Lines of the introduction as the memo holds them.
std::vector<std::string> IntroLines(const std::string& text) {
  // The result has at least one line, even for an empty text, so callers may take back() of it. A
  // text ending in CR LF yields an empty last line.
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find("\r\n", from);
    if (at == std::string::npos) break;
    lines.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  lines.push_back(text.substr(from));
  return lines;
}

}  // namespace

bool OwnHasSect() {
  const Twb_Player* p = OwnPlayer();
  return p && p->FSectId != 0;
}

std::string OwnSectName() {
  const Twb_Player* p = OwnPlayer();
  return p ? p->GetSectName() : std::string();
}

Twix_WuGonTrain::Twix_WuGonTrain() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = p.PictureNo("teach01");
  FPicture2 = p.PictureNo("teach02");
  FPicture2s = p.PictureNo("teach02s");
  FPicture4 = p.PictureNo("teach04");
  FPicture7 = p.PictureNo("teach07");
  ClosesItself = true;
  FCloseButton = AddCloseButton(this, 685, 43);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  const auto button = [&](int32_t y, const char* key, void (Twix_WuGonTrain::*run)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(595, y, 74, 30);
    SetButtonPicture(*b, key);
    b->OnPress = [this, run](TShiftState, int) { (this->*run)(); };
    return b;
  };
  FSaveButton = button(60, "pad020", &Twix_WuGonTrain::SaveChanges);
  FUndoButton = button(110, "pad021", &Twix_WuGonTrain::ResetChanges);
  const char* const tabPictures[2] = {"teach08", "teach03"};
  for (int i = 0; i < 2; ++i) {
    auto* t = new Twb_TabButton(this);
    t->SetBounds(58 + 88 * i, 140, 88, 20);
    SetButtonPicture(*t, tabPictures[i]);
    // Tags count from 1, as FTab does, while FTabs is indexed from 0. The two tabs stand side by
    // side at x 58 and 146.
    t->Tag = i + 1;
    t->OnPress = [this, i](TShiftState, int) { SelectTab(i + 1); };
    FTabs[static_cast<size_t>(i)] = t;
  }
  FMemo = new TOzm_Memo(this);
  FMemo->SetBounds(312, 77, 260, 108);
  FMemo->FontColor = kMemoColour;
  FLeftBar = MakeListBar(this, 329);
  FRightBar = MakeListBar(this, 658);
  // Empty records are skipped before the limit is tested, so they use up none of the 50 places.
  // The copies are not refreshed later: an art learned while the window is open is missing from
  // the left list, though OwnLevel reads the role afresh.
  if (const Twb_Role* role = GameContext().Role())
    for (const TRoleArtRecord& a : role->FArts) {
      if (a.ArtNo == 0) continue;
      if (static_cast<int>(FLearned.size()) >= kLearnedLimit) break;
      FLearned.push_back({a.ArtNo, a.Level, wb_KFManager ? wb_KFManager->GetArtName(a.ArtNo, 0) : std::string()});
    }
  // Comes last because it sets the tabs' selection and takes the left bar's count, which need the
  // buttons, the bar and FLearned to exist.
  SelectTab(1);
}

Twix_WuGonTrain::~Twix_WuGonTrain() {
  ForgetSessionWindow(this, &TMartialState::wb_WuGonTrain);
}

Twix_WuGonTrain* Twix_WuGonTrain::Ensure() {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(&TMartialState::wb_WuGonTrain);
}

void Twix_WuGonTrain::Open() {
  // The order matters: the levels are checked on the entries FillList has just put in, and both
  // steps finish before the window becomes visible.
  FillList();
  CorrectLevels();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_WuGonTrain::FillList() {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  if (kf->FTeachDataReady) {
    IntroArrived();
  } else {
    // Without a list ready, default entries are appended from FTeachCount on. Live and Saved
    // fields get the same values and Changed stays untouched, so the defaults are not treated as
    // edits to save or undo.
    for (const auto& [row, level] : teach::DefaultList(OwnBasicLevels())) {
      if (kf->FTeachCount >= TSC_KFManager::kTrainEntries) break;
      auto& e = kf->FTeachList[static_cast<size_t>(kf->FTeachCount++)];
      e.Name = e.SavedName = kBasicArts[static_cast<size_t>(row)].Name;
      e.Art = e.SavedArt = kBasicArts[static_cast<size_t>(row)].Id;
      e.Level = e.SavedLevel = static_cast<uint16_t>(level);
    }
    // Marks the list as present, so the next opening takes the other branch and does not append
    // the defaults a second time.
    kf->FTeachDataReady = 1;
  }
  FRightBar->SetCount(kf->FTeachCount);
}

// Basic arts are looked up first and leave Learned false, even when their level is above 0. An art
// found in neither place gives level 0 with Learned false, so callers must read both results
// together.
int32_t Twix_WuGonTrain::OwnLevel(uint16_t Art, bool& Learned) const {
  Learned = false;
  if (const int row = teach::BasicRowOfArt(Art); row >= 0) return OwnBasicLevels()[static_cast<size_t>(row)];
  if (const Twb_Role* role = GameContext().Role())
    for (const TRoleArtRecord& a : role->FArts)
      if (a.ArtNo != 0 && a.ArtNo == Art) {
        Learned = true;
        return a.Level;
      }
  return 0;
}

// Walks the whole list, including entries past the window's slots. A level that the rules change
// is sent at once in a message of its own, without waiting for SaveChanges; one that already fits
// sends nothing.
void Twix_WuGonTrain::CorrectLevels() {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  const bool sect = OwnHasSect();
  for (auto& e : kf->FTeachList) {
    if (e.Art == 0) continue;
    bool learned = false;
    const int32_t L = OwnLevel(e.Art, learned);
    const int32_t T = teach::CorrectedLevel(sect, e.Art, learned, L, e.Level);
    if (T == e.Level) continue;
    e.Level = static_cast<uint16_t>(T);
    SendLevels({{e.Art, e.Level}});
  }
}

void Twix_WuGonTrain::Close() {
  // Must run before the window goes, because the edits sit in the manager's list and would
  // otherwise stay there. FSaved starts at 0, but entries that were not changed are left alone, so
  // closing an untouched window alters no entry.
  if (!FSaved) UndoSlots();
  // The window stack frees it after this frame: the session lets go of it.
  DismissSessionWindow(this, &TMartialState::wb_WuGonTrain);
}

void Twix_WuGonTrain::SelectTab(int Tab) {
  // A value other than 2 selects the first tab, so FTab is 1 or 2 from here on and the other
  // methods need test only one of them.
  FTab = Tab == 2 ? 2 : 1;
  for (size_t i = 0; i < FTabs.size(); ++i) FTabs[i]->SetSelected(static_cast<int>(i) + 1 == FTab ? 1 : 0);
  FLeftBar->SetCount(FTab == 1 ? 15 : static_cast<int32_t>(FLearned.size()));
  // The lists differ in length, so a scroll position kept from the longer one could point past the
  // end of the shorter.
  FLeftBar->ScrollToTop();
}

// Turns the screen position into a window position, then into a visible row, and adds the bar's
// FirstRow to get the list index. With FirstRow 3, a click at window y 250 lies in row 2 (243 to
// 258) and means index 5. Clicks in the gaps between rows do nothing.
void Twix_WuGonTrain::MouseDown(TShiftState, int X, int Y) {
  const int32_t x = X - Left, y = Y - Top;
  const int r = RowAt(y);
  if (r < 0) return;
  const int32_t leftEnd = FTab == 1 ? 224 : 324;
  if (x >= kLeftListX && x <= leftEnd) {
    const int index = FLeftBar->FirstRow + r;
    // The index is checked here because both Add methods use it on their arrays without a test of
    // their own.
    if (FTab == 1 && index < 15) AddBasicArt(index);
    if (FTab == 2 && index < static_cast<int>(FLearned.size())) AddLearnedArt(index);
    return;
  }
  if (x >= kRightListX && x <= kRightListX + 260) ChooseLevel(FRightBar->FirstRow + r);
}

// Goes from slot 0 upwards and stops at the first free slot, comparing each filled slot on the
// way. The caller gets -1 for a listed art, a full window or no manager, and only the first of
// these shows a notice, so callers just return.
int Twix_WuGonTrain::SlotForAddition(uint16_t Art, const std::string& Name) {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return -1;
  for (int i = 0; i < kWindowSlots; ++i) {
    const auto& e = kf->FTeachList[static_cast<size_t>(i)];
    // An art without a name (a self-made one the manager does not know) is found by its
    // id: an empty name would match every free slot.
    if (Name.empty() ? e.Art == Art : e.Name == Name) {
      note_form::Notice("此武功已经列入传授栏", 2);
      return -1;
    }
    // A slot counts as free only when name, level and art are all empty; one of them left over
    // keeps it occupied.
    if (!e.Name.empty() || e.Level != 0 || e.Art != 0) continue;
    return i;
  }
  return -1;
}

void Twix_WuGonTrain::AddBasicArt(int Row) {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  if (OwnBasicLevels()[static_cast<size_t>(Row)] == 0) return note_form::Notice("此基本武功0级 无法传授", 2);
  const int slot = SlotForAddition(kBasicArts[static_cast<size_t>(Row)].Id, kBasicArts[static_cast<size_t>(Row)].Name);
  if (slot < 0) return;
  // Only the name and the art are written: the level stays at the free slot's 0 until the master
  // picks one through ChooseLevel.
  auto& e = kf->FTeachList[static_cast<size_t>(slot)];
  e.Name = kBasicArts[static_cast<size_t>(Row)].Name;
  e.Art = kBasicArts[static_cast<size_t>(Row)].Id;
  e.Changed = 1;
  // Grows the count when the slot lies past the end: slot 4 with 4 entries gives 5. A slot inside
  // the counted range leaves it as it is.
  kf->FTeachCount = std::max(kf->FTeachCount, slot + 1);
  FRightBar->SetCount(kf->FTeachCount);
  // Brings the end of the list into view, where an appended entry stands.
  FRightBar->ScrollToBottom();
  // Reopens the undo in Close after an earlier save had set this to 1.
  FSaved = 0;
}

// The refusals run in order and the first that applies shows its notice and ends the call, so
// nothing is written until all have passed. Art numbers above 10000 are treated as self-made: they
// have their own strength limit without a sect and receive a starting level, while other learned
// arts start at 0.
void Twix_WuGonTrain::AddLearnedArt(int Index) {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  const TLearnedArt& a = FLearned[static_cast<size_t>(Index)];
  static constexpr uint16_t kNotTaught[] = {1002, 1033, 1305, 1519, 2202, 2203, 2511, 2606, 2611, 2709, 3004,
                                            3605, 3802, 3808, 3811, 3828, 3842, 3843, 3858, 3865, 3867, 3880};
  const bool sect = OwnHasSect();
  // Measures the art at level 100, not at the master's own level, so a strong art is refused even
  // when he has barely learned it.
  if (kf->GetArtLevelValue(a.Art, 100) > 50) return note_form::Notice("武功威力过大 无法传授", 2);
  const uint8_t kind = kf->GetArtClass(a.Art);
  if (kind == 1 || kind == 2 || kind == 4) return note_form::Notice("此武功无法传授", 2);
  if (std::find(std::begin(kNotTaught), std::end(kNotTaught), a.Art) != std::end(kNotTaught) ||
      (a.Art >= 5500 && a.Art <= 5529) || (a.Art >= 4127 && a.Art <= 4130))
    return note_form::Notice("此武功无法传授", 2);
  // Without a sect, an art above 10000 passes with a value up to 31, and the next line turns away
  // those below 10000. With a sect neither test applies.
  if (!sect && a.Art > 10000 && kf->RestrictedValue(a.Art) > 31) return note_form::Notice("自创武功威力过大 无法传授", 2);
  if (!sect && a.Art < 10000) return note_form::Notice("你尚无门派 只能传授基本武功和自创武功", 2);
  const int slot = SlotForAddition(a.Art, a.Name);
  if (slot < 0) return;
  auto& e = kf->FTeachList[static_cast<size_t>(slot)];
  e.Name = a.Name;
  e.Art = a.Art;
  e.Changed = 1;
  // The start level comes from the rule for masters without a sect, even when he has one;
  // ChooseLevel can change it afterwards.
  if (a.Art > 10000) e.Level = static_cast<uint16_t>(teach::UpperWithoutSect(a.Level));
  kf->FTeachCount = std::max(kf->FTeachCount, slot + 1);
  FRightBar->SetCount(kf->FTeachCount);
  FRightBar->ScrollToBottom();
  FSaved = 0;
}

void Twix_WuGonTrain::ChooseLevel(int Slot) {
  TSC_KFManager* kf = wb_KFManager;
  // Only a listed art takes a level: a level on a free slot would be sent as art 0.
  if (!kf || Slot < 0 || Slot >= TSC_KFManager::kTrainEntries || kf->FTeachList[static_cast<size_t>(Slot)].Art == 0)
    return;
  // The old mark is cleared before the new one is set, so choosing the same slot twice still
  // leaves it marked. FSelected also carries the slot over to OnLevelEntered.
  kf->FTeachList[static_cast<size_t>(FSelected)].Selected = 0;
  FSelected = Slot;
  kf->FTeachList[static_cast<size_t>(Slot)].Selected = 1;
  // The answer arrives later, when the window may already be gone. The callback therefore looks it
  // up in the session instead of capturing this, and drops the answer if there is none.
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber("输入欲传授等级", 0, [](bool ok, int32_t n) {
      if (SessionSlot(&TMartialState::wb_WuGonTrain)) SessionSlot(&TMartialState::wb_WuGonTrain)->OnLevelEntered(ok, n);
    });
}

void Twix_WuGonTrain::OnLevelEntered(bool Ok, int32_t N) {
  TSC_KFManager* kf = wb_KFManager;
  // Cancel, and an empty entry, leave the level as it is.
  if (!Ok || N < 0 || !kf) return;
  auto& e = kf->FTeachList[static_cast<size_t>(FSelected)];
  // The entry may have been emptied by an undo since the prompt opened, and a level must not land
  // on a free slot.
  if (e.Art == 0) return;
  teach::TLevelAsk ask;
  ask.Sect = OwnHasSect();
  ask.Art = e.Art;
  // OwnLevel also fills ask.Learned through its reference, so both facts describe the same lookup.
  ask.L = OwnLevel(e.Art, ask.Learned);
  ask.N = N;
  // An empty refusal text means the level is allowed. Otherwise the text itself is the notice, and
  // the entry keeps its level and its Changed mark.
  if (const std::string refusal = teach::LevelRefusal(ask); !refusal.empty()) return note_form::Notice(refusal, 1);
  e.Level = static_cast<uint16_t>(N);
  e.Changed = 1;
}

// The limit applies to the joined text, line breaks included: two lines of 60 bytes give 60, 2 for
// the break and 38 of the second line.
std::string Twix_WuGonTrain::IntroText() const {
  std::string text;
  for (size_t i = 0; i < FMemo->Lines.size(); ++i) text += (i ? "\r\n" : "") + FMemo->Lines[i];
  return text.substr(0, kIntroBytes);
}

void Twix_WuGonTrain::SaveChanges() {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (int i = 0; i < kWindowSlots; ++i) {
    auto& e = kf->FTeachList[static_cast<size_t>(i)];
    if (e.Changed != 1) continue;
    // Saved values move up to the present ones, so a later undo returns to this save and not to
    // the state at opening.
    e.SavedArt = e.Art, e.SavedLevel = e.Level, e.SavedName = e.Name;
    pairs.emplace_back(e.Art, e.Level);
    e.Changed = 0;
  }
  // All changed entries travel in one message. With none changed, neither the message nor the
  // notice appears, though the introduction below is still checked.
  if (!pairs.empty()) {
    SendLevels(pairs);
    note_form::Notice("你要传授的武功等级已经设定成功", 1);
  }
  // The introduction travels without the line break after its last line, as the
  // server hands it back; it is compared in that form, so an unchanged one stays home.
  const std::string intro = IntroText();
  if (intro != kf->FTeachText) {
    GameContext().Send(SendTeachWugon0D, intro);
    // Remembers what was sent, so a second save without further typing sends nothing.
    kf->FTeachText = intro;
  }
  FSaved = 1;
}

// Restores the entries marked Changed and leaves the rest alone. A newly added art goes back to
// its Saved fields, which are empty if the slot was never filled, and so becomes free again.
void Twix_WuGonTrain::UndoSlots() {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  for (int i = 0; i < kWindowSlots; ++i) {
    auto& e = kf->FTeachList[static_cast<size_t>(i)];
    if (e.Changed != 1) continue;
    e.Art = e.SavedArt, e.Selected = e.SavedSelected, e.Level = e.SavedLevel, e.Name = e.SavedName;
    e.Changed = e.SavedChanged;
  }
  // The entries the server listed past the window's slots stay counted.
  int n = 0;
  while (n < TSC_KFManager::kTrainEntries && kf->FTeachList[static_cast<size_t>(n)].Art != 0) ++n;
  // Counts up to the first entry without an art, so additions that were just emptied drop out: 4
  // entries plus 2 undone additions give 4 again. This updates the manager only; a window that
  // stays open must set its bar too, as ResetChanges does.
  kf->FTeachCount = n;
}

void Twix_WuGonTrain::ResetChanges() {
  UndoSlots();
  FSaved = 1;
  if (wb_KFManager) FRightBar->SetCount(wb_KFManager->FTeachCount);
  // The list may have become shorter, so the view returns to a position that exists at any length.
  FRightBar->ScrollToTop();
}

void Twix_WuGonTrain::ListArrived() {
  if (wb_KFManager) FRightBar->SetCount(wb_KFManager->FTeachCount);
}

// An empty text leaves the memo as it is. Otherwise its lines are replaced, anything typed is
// lost, and the caret goes to the last line.
void Twix_WuGonTrain::IntroArrived() {
  const TSC_KFManager* kf = wb_KFManager;
  if (!kf || kf->FTeachText.empty()) return;
  FMemo->Lines = IntroLines(kf->FTeachText);
  FMemo->CaretLine = static_cast<int32_t>(FMemo->Lines.size()) - 1;
  // The last line is handed over separately because it is the one the caret now stands on.
  FMemo->SetLineText(FMemo->Lines.back());
}

std::string Twix_WuGonTrain::FormatBasicArtRow(int Row) const {
  return teach_kit::Row(kBasicArts[static_cast<size_t>(Row)].Name, OwnBasicLevels()[static_cast<size_t>(Row)]);
}

std::string Twix_WuGonTrain::FormatLearnedArtRow(int Index) const {
  const TLearnedArt& a = FLearned[static_cast<size_t>(Index)];
  return teach_kit::Row(a.Name, a.Level);
}

// Needs a manager and a slot within the list; Paint makes sure of both before calling.
std::string Twix_WuGonTrain::FormatTeachRow(int Slot) const {
  const auto& e = wb_KFManager->FTeachList[static_cast<size_t>(Slot)];
  return teach_kit::Row(e.Name, e.Level);
}

void Twix_WuGonTrain::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Paint receives no handler, so the mouse position is stored here, relative to the window,
  // before the base class draws. RowAt and the column limits in Paint rely on that form.
  FMouseX = Handler.MouseX - Left, FMouseY = Handler.MouseY - Top;
  Twb_Form::Draw(Handler);
}

void Twix_WuGonTrain::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(FPicture2, Left + 76, Top + 65, true);
  if (IsSimplifiedChinese(false)) p.DrawPicture(FPicture2s, Left + 83, Top + 70, true);
  Text(Left + 140, Top + 75, OwnHasSect() ? OwnSectName() : std::string("无"), kSectColour);
  p.DrawPicture(FPicture4, Left + 300, Top + 65, true);
  p.DrawPicture(FPicture7, Left + 55, Top + 160, true);
  p.DrawPicture(FPicture7, Left + 383, Top + 160, true);
  Text(Left + 300, Top + 50, "自我介绍", kYellow);
  Text(Left + 64, Top + 170, "武功一览", kYellow);
  Text(Left + 282, Top + 170, "等级", kYellow);
  Text(Left + 393, Top + 170, "徒弟可学武功", kYellow);
  Text(Left + 578, Top + 170, "可学级数", kYellow);
  // One row number serves both lists, since they share their heights; the x ranges decide which
  // list it belongs to. In a gap it is -1, which equals no r, so nothing lights up.
  const int hoverRow = RowAt(FMouseY);
  const bool overLeft = FMouseX >= 64 && FMouseX <= 324, overRight = FMouseX >= 393 && FMouseX <= 653;
  const int leftCount = FTab == 1 ? 15 : static_cast<int>(FLearned.size());
  for (int r = 0; r < kRows; ++r) {
    const int index = FLeftBar->FirstRow + r;
    if (index >= leftCount) break;
    ListRow(Left + kLeftListX, Top + kRowTop + kRowStep * r, FTab == 1 ? FormatBasicArtRow(index) : FormatLearnedArtRow(index),
            overLeft && hoverRow == r);
  }
  const TSC_KFManager* kf = wb_KFManager;
  // The left list is already drawn at this point: without a manager only the teaching list is
  // missing.
  if (!kf) return;
  for (int r = 0; r < kRows; ++r) {
    const int slot = FRightBar->FirstRow + r;
    if (slot >= kf->FTeachCount || slot >= TSC_KFManager::kTrainEntries) break;
    // A row lights up under the mouse or when chosen for a level, so the selected entry stays
    // visible while the mouse is elsewhere.
    const bool lit = (overRight && hoverRow == r) || kf->FTeachList[static_cast<size_t>(slot)].Selected == 1;
    ListRow(Left + kRightListX, Top + kRowTop + kRowStep * r, FormatTeachRow(slot), lit);
  }
}
