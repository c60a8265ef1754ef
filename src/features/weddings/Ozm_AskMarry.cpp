/*
 * Puts a marriage question on the screen and turns the player's choice into a yes or no for the
 * server, sent with FProposer. Open stores the question and starts the clock; Draw checks that
 * clock, so the timeout is only noticed while the window is being drawn. Accept looks at marriage
 * state and sect first and may wait for the shared confirm box, with FWarning marking that wait.
 * Refusal, timeout and the checks in Accept all end in Close, which takes a pending warning down
 * before the window is dismissed.
 */
#include "features/weddings/Ozm_AskMarry.h"

#include "engine/pictures/Rgb565.h"
#include "engine/util/FrameClock.h"
#include "features/weddings/WeddingRules.h"
#include "features/weddings/WeddingWindow.h"
#include "net/requests/HomeRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/weddings/WeddingsState.h"

using namespace weddings;

namespace {

constexpr uint16_t kLayDisciple = 10, kSectSplitA = 19, kSectSplitB = 23;
constexpr uint16_t kLayToken = 50060, kSplitTokenA = 50521, kSplitTokenB = 50606;

bool CarriesOne(const Twb_Role& r, uint16_t Item) { return r.CheckItemCount(Item, 2, 1); }

}  // namespace

TOzm_AskMarry::TOzm_AskMarry() {
  SetBounds(222, 100, 352, 255);
  Picture = WidgetPaint().PictureNo("mag008");
  FAcceptButton = new Twb_Button(this);
  SetButtonPicture(*FAcceptButton, "Buy002");
  FAcceptButton->SetBounds(83, 182, 56, 30);
  FAcceptButton->OnPress = [this](TShiftState, int) { Accept(); };
  FRefuseButton = new Twb_Button(this);
  SetButtonPicture(*FRefuseButton, "Buy003");
  FRefuseButton->SetBounds(217, 182, 56, 30);
  FRefuseButton->OnPress = [this](TShiftState, int) { Refuse(); };
}

TOzm_AskMarry::~TOzm_AskMarry() {
  ForgetSessionSlot(&TWeddingsState::wb_AskMarry, this);
}

void TOzm_AskMarry::Open(const std::string& Question) {
  FQuestion = Question;
  FOpenedAt = wb_NowTime;
  ShowWindow(*this, true);
}

void TOzm_AskMarry::SendAnswer(bool Yes) {
  GameContext().Send(SendMarriageAnswer, FProposer, Yes);
}

void TOzm_AskMarry::Accept() {
  const Twb_Role* role = GameContext().Role();
  // While the sect warning waits for its answer, a further press must not ask it again.
  if (!role || FWarning) return;
  if (role->FSpouseId != 0 || !Blank(role->FSpouseName)) {
    WeddingNotice("你已婚");
    return Close();
  }
  const uint16_t sect = role->GetSectId();
  if (sect == kLayDisciple && !CarriesOne(*role, kLayToken)) {
    WeddingNotice("俗家弟子才能结婚");
    return Close();
  }
  // Sect 19 needs item 50521 and sect 23 needs item 50606; a member who carries the right one
  // skips the warning and answers yes at once.
  if ((sect == kSectSplitA && !CarriesOne(*role, kSplitTokenA)) ||
      (sect == kSectSplitB && !CarriesOne(*role, kSplitTokenB))) {
    FWarning = true;
    // The answer finds the proposal through its global: one that timed out meanwhile
    // is gone, and the warning then answers nothing.
    AskConfirm(0, "贵门派结婚会触发叛派，确定要结婚吗？", [this](bool ok, int32_t) {
      if (SessionSlot(&TWeddingsState::wb_AskMarry) != this || !FWarning) return;
      // Cleared before Close, so that DropWarning returns early and leaves alone the box whose
      // answer is being handled.
      FWarning = false;
      SendAnswer(ok);
      Close();
    });
    return;
  }
  SendAnswer(true);
  Close();
}

void TOzm_AskMarry::Refuse() {
  SendAnswer(false);
  Close();
}

void TOzm_AskMarry::DropWarning() {
  if (!FWarning) return;
  FWarning = false;
  Twb_OKCancelForm* box = wb_OKCancelForm;
  if (!box) return;
  // The callback goes first, so hiding the box cannot bring an answer to a window that is closing.
  box->OnConfirm = nullptr;
  box->SetVisible(false);
  // The modal state is released only while the box owns it; another owner keeps its own.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == box) wb_MenuHandler->SetModal(0, nullptr);
}

void TOzm_AskMarry::Close() {
  DropWarning();
  DismissSessionWindow(this, &TWeddingsState::wb_AskMarry);
}

void TOzm_AskMarry::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 170, Top + 48, 1, FQuestion, 20, 144, 0, rgb565::kYellow, 0);
}

void TOzm_AskMarry::Draw(Twb_MenuHandler& handler) {
  if (!Visible || SessionSlot(&TWeddingsState::wb_AskMarry) != this) return;
  // At exactly 300,000 ms the question still stands. Refuse closes the window, so nothing is
  // painted after it.
  if (wb_NowTime - FOpenedAt > kAnswerTime) return Refuse();
  Paint();
  HoverIfInside(handler);
  DrawChildren(handler);
}
