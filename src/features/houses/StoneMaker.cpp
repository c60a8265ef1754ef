/*
 * Runs the furnace window around one piece of state, FRefineStart. While it is 0 the slots take
 * and give back items; Start sets it once both base slots are filled, StoneMakerStarted sets it
 * again on the server's word, and Animate clears it. While it is nonzero the slots are locked and
 * Paint calls Animate, so painting drives both the flames and the sending of the request. The
 * request is built from FSlotItem, which is kept beside the slot grids, not read out of them.
 */
#include "features/houses/StoneMaker.h"

#include "engine/MrgFile.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "features/houses/ServiceWindowKit.h"
#include "hud/NoteForm.h"
#include "net/requests/HousesRequests.h"
#include "platform/Surface.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/Ozm_Grid.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

using service_rooms::BringModal;
using service_rooms::EndWindow;
using service_rooms::MadeWindow;

namespace {

constexpr int32_t kCrystalCursor = 15;
constexpr const char* kCrystalCursorFile = "cursor\\cur40_02.ani";

// Both ends belong to the range, so a single item is written with Low equal to High, as in {44068,
// 44068}.
struct TCrystalRange {
  uint16_t Low, High;
};
constexpr TCrystalRange kCrystalBaseOne[] = {{36031, 36040}};
constexpr TCrystalRange kCrystalBaseTwo[] = {{36051, 36060}};
// Holds both base ranges too: 36035 is accepted by slot 1 and by slot 3, but refused by slot 2.
constexpr TCrystalRange kCrystalAdditive[] = {
    {36031, 36040}, {36051, 36060}, {44015, 44022}, {44025, 44041}, {44068, 44068}, {44070, 44070},
    {44157, 44161}, {44168, 44168}, {44170, 44170}, {59201, 59230}, {59234, 59264}, {59267, 59297},
    {59401, 59430}, {59434, 59464}, {59467, 59497}};

template <size_t N>
bool CrystalIn(const TCrystalRange (&Ranges)[N], uint16_t Item) {
  for (const TCrystalRange& r : Ranges)
    if (Item >= r.Low && Item <= r.High) return true;
  return false;
}

// One frame, Rows high from row Top, of an 8-bit strip onto the screen at (X, Y);
// pixels of 0 are left out.
void CrystalBlit(const Twb_Mem8bit& Pic, int32_t Top, int32_t Rows, int32_t X, int32_t Y) {
  TDirectDrawSurface* screen = GameBackBuffer();
  if (!screen || !Pic.Pixels || screen->Empty()) return;
  uint16_t* bits = screen->Bits();
  // A strip that ends before Top + Rows stops the loop early, and rows or columns off the screen
  // are skipped, because the write below indexes the screen's bits with no check of its own.
  for (int32_t r = 0; r < Rows && Top + r < Pic.Height; ++r) {
    const int32_t sy = Y + r;
    if (sy < 0 || sy >= screen->Height()) continue;
    const uint16_t* row = Pic.Pixels + static_cast<size_t>(Top + r) * static_cast<size_t>(Pic.Width);
    for (int32_t c = 0; c < Pic.Width; ++c) {
      const int32_t sx = X + c;
      if (row[c] == 0 || sx < 0 || sx >= screen->Width()) continue;
      bits[static_cast<size_t>(sy) * static_cast<size_t>(screen->Width()) + static_cast<size_t>(sx)] = row[c];
    }
  }
}

}  // namespace

namespace crystal_furnace {

bool SlotAccepts(int Slot, uint16_t Item) {
  switch (Slot) {
    case 1: return CrystalIn(kCrystalBaseOne, Item);
    case 2: return CrystalIn(kCrystalBaseTwo, Item);
    case 3: return CrystalIn(kCrystalAdditive, Item);
    default: return false;
  }
}

}  // namespace crystal_furnace

Twix_StoneMaker::Twix_StoneMaker() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(140, 100, 516, 326);
  Picture = p.PictureNo("MDan1");
  {
    Twb_MrgFile archive("pic\\ItemNpc5.mrg");
    // A negative index skips the load; CrystalBlit draws nothing for a picture without pixels.
    if (const int e = archive.IndexOf("DanFire"); e >= 0) FFirePic.LoadFromMrg(archive, e);
    if (const int e = archive.IndexOf("DanSmoke"); e >= 0) FSmokePic.LoadFromMrg(archive, e);
  }
  FHolding = new TOzm_Grid(this);
  FHolding->SetBounds(24, 48, 232, 168);
  FHolding->SetPicture("market03");
  FHolding->Build(4, 5, 1, 4);
  FHolding->OnCanAccept = [](uint16_t, int32_t) { return false; };
  static constexpr int kSlotX[3] = {281, 354, 429};
  // Slots are numbered 1 to 3 for the handlers and 0 to 2 in the arrays. The handlers capture k by
  // value because they outlive the loop.
  for (int k = 1; k <= 3; ++k) {
    auto* g = new TOzm_Grid(this);
    g->SetBounds(kSlotX[k - 1], 135, 44, 44);
    g->SetPicture("itmcell");
    g->Build(1, 1, 0, 5);
    g->OnItemIn = [this, k](uint16_t Item, uint16_t, uint8_t Tag, uint8_t, uint16_t, const std::string&) {
      return AcceptSlot(k, Item, Tag);
    };
    g->OnCellRightDown = [this, k](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, int32_t) { ReleaseSlot(k); };
    FSlots[static_cast<size_t>(k - 1)] = g;
  }
  FStartButton = new Twb_Button(this);
  FStartButton->SetBounds(320, 254, 112, 36);
  SetButtonPicture(*FStartButton, IsSimplifiedChinese(false) ? "MDanB_s" : "MDanB");
  FStartButton->OnPress = [this](TShiftState, int) { Start(); };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(490, 10, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_StoneMaker::~Twix_StoneMaker() {
  ForgetSessionWindow(this, &THousesState::wb_StoneMaker);
}

void Twix_StoneMaker::Open() { BringModal(this); }

void Twix_StoneMaker::Close() {
  // The fire that burns goes out with the window; nothing is sent.
  if (FRefineStart != 0 && wb_Cursor) wb_Cursor->SetActionMode(0);
  EndWindow(this, SessionSlotRef(&THousesState::wb_StoneMaker));
}

// The result goes back to the grid through OnItemIn. A refusal during the fire is silent. Item and
// tag are recorded here because Start and the request read these arrays.
bool Twix_StoneMaker::AcceptSlot(int Slot, uint16_t Item, uint8_t Tag) {
  if (Slot < 1 || Slot > 3 || FRefineStart != 0) return false;
  if (!crystal_furnace::SlotAccepts(Slot, Item)) {
    note_form::Notice("该栏位无法放置此物品");
    return false;
  }
  FSlotItem[static_cast<size_t>(Slot - 1)] = Item;
  FSlotTag[static_cast<size_t>(Slot - 1)] = Tag;
  return true;
}

// Clears the grid and both arrays together so that they agree. It tests neither the slot number
// nor the fire: callers pass 1 to 3, and Animate can use it where ReleaseSlot might refuse.
void Twix_StoneMaker::EmptySlot(int Slot) {
  const auto k = static_cast<size_t>(Slot - 1);
  if (TOzm_Grid* g = FSlots[k])
    for (std::vector<TOzm_GridItem>& list : g->ItemLists)
      for (TOzm_GridItem& s : list) s = TOzm_GridItem{};
  FSlotItem[k] = 0;
  FSlotTag[k] = 0;
}

void Twix_StoneMaker::ReleaseSlot(int Slot) {
  if (Slot < 1 || Slot > 3 || FRefineStart != 0) return;
  const auto k = static_cast<size_t>(Slot - 1);
  if (FSlotItem[k] == 0) return;
  // Copied first, since EmptySlot sets both to 0.
  const uint16_t item = FSlotItem[k];
  const uint8_t tag = FSlotTag[k];
  EmptySlot(Slot);
  FHolding->AddItemByKind(item, 0, tag, 0, 1);
}

void Twix_StoneMaker::Start() {
  if (FRefineStart != 0) return;
  if (FSlotItem[0] == 0 || FSlotItem[1] == 0) {
    note_form::Notice("晶炼资料不足喔");
    return;
  }
  GameContext().Send(SendCrystalRefineStart);
  FStartButton->SetVisible(false);
  FAnimTime = wb_NowTime;
  // 0 stands for "not refining": a start at the clock's zero counts from 1.
  FRefineStart = wb_NowTime != 0 ? wb_NowTime : 1;
  if (wb_Cursor) wb_Cursor->UseCursorFile(1, kCrystalCursor, kCrystalCursorFile);
}

void Twix_StoneMaker::Animate() {
  // Strictly more than kBurn: with a start at 1000 the fire still burns at 6000, and the request
  // goes at the first paint from 6001 on. The item numbers must be read before EmptySlot zeroes
  // them; an unused additive slot sends 0.
  if (wb_NowTime - FRefineStart > crystal_furnace::kBurn) {
    if (Twb_MsgSender* rq = GameContext().Requests()) SendCrystalRefine(*rq, FSlotItem[0], FSlotItem[1], FSlotItem[2]);
    if (wb_Cursor) wb_Cursor->SetActionMode(0);
    FRefineStart = 0;
    FStartButton->SetVisible(true);
    for (int k = 1; k <= 3; ++k) EmptySlot(k);
    return;
  }
  // At most one frame per paint, timed from this paint, so slow painting slows the flames instead
  // of skipping frames.
  if (wb_NowTime - FAnimTime > crystal_furnace::kFrameStep) {
    FAnimTime = wb_NowTime;
    FFire = static_cast<uint8_t>(FFire >= 9 ? 0 : FFire + 1);
    FSmoke = static_cast<uint8_t>(FSmoke >= 13 ? 0 : FSmoke + 1);
  }
  // Frames are stacked downwards in the strip: fire frame 3 starts at row 3 * 92 = 276. The
  // positions are screen coordinates, not offsets from Left and Top.
  CrystalBlit(FFirePic, FFire * 92, 92, 460, 310);
  CrystalBlit(FSmokePic, FSmoke * 240, 240, 380, 70);
}

void Twix_StoneMaker::Paint() {
  WidgetPaint().DrawPicture(Picture, Left, Top, true);
  if (FRefineStart != 0) Animate();
}

void OpenStoneMaker() { MadeWindow(SessionSlotRef(&THousesState::wb_StoneMaker)).Open(); }

// Moves the start from the click to the server's word: clicked at 1000 and confirmed at 1300, the
// fire burns until 6300 instead of 6000. Without a window in the session slot nothing happens.
void StoneMakerStarted() {
  if (Twix_StoneMaker* f = SessionSlot(&THousesState::wb_StoneMaker)) {
    f->FAnimTime = wb_NowTime;
    f->FRefineStart = wb_NowTime != 0 ? wb_NowTime : 1;
  }
}
