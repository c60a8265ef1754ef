/*
 * Lets the player try out background pieces and keep one in place of the map's music. A press on a
 * row plays its piece at once and records the row in FSelected; OK then asks through the confirm
 * box, whose answer arrives in Answered and is stored in KeptMusic. The close and cancel buttons
 * go through CancelAction, which puts back the kept piece or the map's music. KeptMusic outlives
 * the window, and its Flag says whether its Name counts. Drawing and mouse handling share RowRect,
 * so they agree on where a row is.
 */
#include "features/boards/B_SetBackMusicForm.h"

#include "engine/sound/SoundForm.h"
#include "features/boards/BoardWindows.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "features/boards/BoardsState.h"

namespace {

// This table and the next are indexed by row and must keep the same order: the label is drawn and
// asked about, the name is played and kept.
constexpr std::array<const char*, TB_SetBackMusicForm::kRows> kLabels = {
    "《江湖路》",         "《勇闯海波浪》",     "《星侣聚岚霄》", "《天涯任我行》",
    "《风起云涌震九州》", "《石破天惊憾武林》", "《预设值》"};
constexpr std::array<const char*, TB_SetBackMusicForm::kRows> kNames = {"scene1", "sea",   "bak001", "scene2",
                                                                         "fight3", "fight", ""};
constexpr size_t kKeptNameMax = 20;
constexpr uint16_t kPromptColour = 0x0540;
constexpr uint16_t kHotText = 0x0841, kHotBack = 0x07E0, kRowText = 0x001F;

// Rows stand 25 apart and are 20 high: row 2 runs from Top + 125 to Top + 145, and the 5 below it
// belong to no row.
TRect RowRect(const TB_SetBackMusicForm& w, int32_t Row) {
  const int32_t left = w.Left + 70, top = w.Top + 75 + 25 * Row;
  return TRect{left, top, left + 150, top + 20};
}

// Right and Bottom are outside, so a rectangle 150 wide holds exactly 150 positions of x.
bool Holds(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

// The map's own music; a map without a piece of its own changes nothing.
void PlayMapMusic() {
  if (!wb_SceneCtrl) return;
  if (const char* name = Twb_SceneCtrl::MusicNameOfKind(wb_SceneCtrl->FMusicKind)) PlayMusic(name);
}

}  // namespace

// Created on the first call and shared by all callers through the reference, so a choice lasts
// from one opening of the window to the next.
TKeptMusic& KeptMusic() {
  static TKeptMusic kept;
  return kept;
}

const std::array<const char*, TB_SetBackMusicForm::kRows>& MusicRowLabels() { return kLabels; }
const std::array<const char*, TB_SetBackMusicForm::kRows>& MusicRowNames() { return kNames; }

TB_SetBackMusicForm::TB_SetBackMusicForm() : FPrompt("请选择音乐类别") {
  SetBounds(300, 80, 295, 326);
  Picture = WidgetPaint().PictureNo("Cwugon2");
  FCloseButton = boards::AddButton(this, "cls002", 268, 12, 16, 16);
  FCloseButton->SetCursor(9);
  FCloseButton->OnPress = [this](TShiftState, int) { CancelAction(); };
  FOkButton = boards::AddButton(this, "yes001", 50, 260, 48, 20);
  FOkButton->OnPress = [this](TShiftState, int) { OkClicked(); };
  FCancelButton = boards::AddButton(this, "yes002", 190, 260, 48, 20);
  FCancelButton->OnPress = [this](TShiftState, int) { CancelAction(); };
}

TB_SetBackMusicForm::~TB_SetBackMusicForm() {
  ForgetSessionSlot(&TBoardsState::wb_SetBackMusicForm, this);
}

void TB_SetBackMusicForm::ShowModal() { boards::ShowModal(*this); }

int32_t TB_SetBackMusicForm::RowAt(int x, int y) const {
  for (int32_t i = 0; i < kRows; ++i)
    if (Holds(RowRect(*this, i), x, y)) return i;
  return -1;
}

void TB_SetBackMusicForm::PickRow(int32_t Row) {
  if (Row < 0 || Row >= kRows) return;
  // KeptMusic is not touched by a preview, so CancelAction can still return to what was kept
  // before.
  FSelected = Row;
  if (Row == kDefaultRow)
    PlayMapMusic();
  else
    PlayMusic(kNames[static_cast<size_t>(Row)]);
}

void TB_SetBackMusicForm::OkClicked() {
  if (FSelected < 0 || FSelected >= kDefaultRow) {
    // Cleared before CancelAction reads it, so OK on the default row, or with no row picked, ends
    // with the map's music and drops an earlier choice.
    KeptMusic().Flag = 0;
    return CancelAction();
  }
  const std::string prompt = std::string("现在选择的是") + kLabels[static_cast<size_t>(FSelected)];
  // Without a confirm box the window stays open and nothing is kept.
  if (!wb_OKCancelForm) return;
  // The callback captures nothing, not even this, and looks the window up again when the answer
  // comes.
  wb_OKCancelForm->Confirm(FSelected, prompt, [](bool Confirmed, int32_t Row) {
    // The box answers later; the chooser may have gone with the session meanwhile.
    if (SessionSlot(&TBoardsState::wb_SetBackMusicForm)) SessionSlot(&TBoardsState::wb_SetBackMusicForm)->Answered(Confirmed, Row);
  });
}

void TB_SetBackMusicForm::Answered(bool Confirmed, int32_t Row) {
  // A refusal clears the flag as well, so CancelAction below plays the map's music even if a piece
  // had been kept before.
  KeptMusic().Flag = Confirmed ? 1 : 0;
  if (!Confirmed || Row < 0 || Row >= kDefaultRow) return CancelAction();
  KeptMusic().Name = std::string(kNames[static_cast<size_t>(Row)]).substr(0, kKeptNameMax);
  // The piece previewed goes on playing.
  DismissSessionWindow(this, &TBoardsState::wb_SetBackMusicForm);
}

void TB_SetBackMusicForm::CancelAction() {
  if (KeptMusic().Flag != 0)
    PlayMusic(KeptMusic().Name);
  else
    PlayMapMusic();
  // Dismissing is the last step, after which no member is used.
  DismissSessionWindow(this, &TBoardsState::wb_SetBackMusicForm);
}

void TB_SetBackMusicForm::MouseDown(TShiftState, int x, int y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0) PickRow(row);
}

void TB_SetBackMusicForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 60, Top + 40, 1, FPrompt, 20, 200, 0, kPromptColour, 0);
}

void TB_SetBackMusicForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The labels come after Paint, whose picture would otherwise cover them.
  for (int32_t i = 0; i < kRows; ++i) {
    const TRect r = RowRect(*this, i);
    const char* label = kLabels[static_cast<size_t>(i)];
    // The row under the mouse, the one a press would pick, gets the hot colours.
    if (Holds(r, handler.MouseX, handler.MouseY))
      WidgetPaint().DrawText(0, r.Left, r.Top, 0, label, 20, 200, kHotBack, kHotText, 0);
    else
      WidgetPaint().DrawText(0, r.Left, r.Top, 1, label, 20, 200, 0, kRowText, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void OpenBackMusicForm() {
  // The window lives in a slot of the session, so without a session the call does nothing.
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TBoardsState::wb_SetBackMusicForm).ShowModal();
}
