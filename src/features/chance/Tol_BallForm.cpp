/*
 * Plays the zodiac draw as two timed steps driven by the band's own Draw. Start stores the sign
 * and stamps FStartTime; when that stamp is old enough, Reveal shows the result and stamps
 * FRevealTime, and when that one has aged as well, Hide ends the show. A stamp of 0 means the step
 * is not pending, and neither step advances while the band is not visible.
 */
#include "features/chance/Tol_BallForm.h"

#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/chance/ChanceRules.h"
#include "features/chance/ChanceState.h"
#include "engine/tables/ItemTable.h"
#include "scene/B_WeatherManager.h"
#include "scene/SceneLinks.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"

namespace {

constexpr int32_t kBandW = 800, kBandH = 101;
// Screen positions, not offsets from Left and Top as for the band's picture; the two agree because
// the band sits at 0, 0.
constexpr int32_t kBallX = 223, kBallY = 50, kSignX = 331, kSignY = 115;
// The paper pieces of the festival weather, and their first burst group.
constexpr uint8_t kPieceWeather = 10, kPieceAmount = 2, kBurstGroup = 1;
// What a winner of the draw receives.
constexpr uint16_t kZodiacPrize = 37915;

// The effects option of the player's settings: off, announcements are plain texts.
bool AnnouncementsAnimated() { return scene_links::SiegeEffectsOn(); }

void FreePieces() {
  if (TChanceState* state = SessionState<TChanceState>()) state->wb_PieceWeather.reset();
}

}  // namespace

TTol_BallForm::TTol_BallForm() {
  SetBounds(0, 0, kBandW, kBandH);
  SetBorderWidth(0);
  Visible = false;
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("Band");
  FLuckyPic = p.PictureNo("Ball_Luc");
  FBackPic = p.PictureNo("Ball_Bac");
  for (int32_t i = 0; i < 12; ++i) FSignPics[i] = p.PictureNo("Year_" + std::to_string(i + 1));
}

TTol_BallForm::~TTol_BallForm() {
  ForgetSessionSlot(&TChanceState::wb_TolBallForm, this);
}

void TTol_BallForm::Start(uint8_t Sign) {
  TChanceState* state = SessionState<TChanceState>();
  if (state && !state->wb_PieceWeather) {
    state->wb_PieceWeather = std::make_unique<TB_WeatherManager>();
    state->wb_PieceWeather->SetWeather(kPieceWeather, kPieceAmount);
  }
  FSignPic = -1;
  // Cancels a hide still pending from the draw before. With a reveal at 5000 and a new Start at
  // 7000, the old stamp would hide the band at 8001, before the new reveal at 10001.
  FRevealTime = 0;
  FBallPic = FLuckyPic;
  FStartTime = wb_NowTime;
  FSign = Sign;
  if (wb_MenuHandler) wb_MenuHandler->ShowLater(this);
}

void TTol_BallForm::Reveal() {
  FBallPic = FBackPic;
  // Sign 12 takes FSignPics[11]; a sign outside 1..12 gives -1, which Draw skips.
  FSignPic = FSign >= 1 && FSign <= 12 ? FSignPics[FSign - 1] : -1;
  FRevealTime = wb_NowTime;
  if (AnnouncementsAnimated()) {
    if (TB_WeatherManager* pieces = PieceWeather()) pieces->ScatterPieces(kBurstGroup, kBurstX, kBurstY);
  } else {
    AddNotice("元宵生肖猜猜乐:【" + chance::ZodiacPhrase(FSign) + "】！", 0);
  }
  TChanceState* state = SessionState<TChanceState>();
  if (state && state->ZodiacWinner) {
    AddNotice("恭喜获得" + KnownItemName(kZodiacPrize), 0);
    // Cleared once told, so that the next draw does not congratulate again.
    state->ZodiacWinner = false;
  }
}

void TTol_BallForm::Hide() {
  // Comes before the handler check, so the pieces are freed even when there is no handler.
  FreePieces();
  if (!wb_MenuHandler) return;
  // The band never takes the modal hold; it gives back only one it holds.
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

void TTol_BallForm::Draw(Twb_MenuHandler&) {
  if (!Visible) return;
  if (AnnouncementsAnimated()) {
    IWidgetPaint& p = WidgetPaint();
    p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, kBandW, kBandH}, true);
    p.DrawPicture(FBallPic, kBallX, kBallY, true);
    if (FSignPic >= 0) p.DrawPicture(FSignPic, kSignX, kSignY, true);
  } else {
    // Runs each frame while the effects are off. The timers below go on, so the result still
    // comes, as a notice.
    FreePieces();
  }
  // Reveal stamps FRevealTime with the current time, so the hide test below sees a difference of 0
  // and cannot fire in the same frame.
  if (FStartTime != 0 && wb_NowTime - FStartTime > kStepMs) {
    Reveal();
    FStartTime = 0;
  }
  if (FRevealTime != 0 && wb_NowTime - FRevealTime > kStepMs) {
    FRevealTime = 0;
    Hide();
  }
}

void StartZodiacDraw(uint8_t Sign) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TChanceState::wb_TolBallForm).Start(Sign);
}
