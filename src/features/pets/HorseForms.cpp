/*
 * Reads the stable's horses from a payload and runs two windows: one pages through the horses and
 * asks for one, the other renames or discards a horse. OpenStableWindow gives the payload to
 * SetData, which fills FHorses through ParseStable, and then calls Show. Paint and Collect both
 * work on FHorses[FShown], so the horse on view is the one asked for. In the options window
 * MouseDown sets FOption, and Confirm opens a second prompt whose answer sends the request.
 */
#include "features/pets/HorseForms.h"

#include <algorithm>
#include <functional>

#include "engine/util/BackBuffer.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/MallRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Horse.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace horses {
namespace {

constexpr int32_t kStableFeeEach = 1000;
constexpr uint32_t kSecondRidersShift = 6;
// The name field takes 15 bytes from offset 2: one for the length and up to 14 for the text. The
// stamina therefore starts at 2 + 15 = 17.
constexpr size_t kStableNameField = 15, kStableNameMost = 14;

uint16_t U16At(std::string_view b, size_t at) {
  // The low byte comes first: 0x2C, 0x01 gives 300. The casts to uint8_t keep a byte above 127
  // from turning negative and spoiling the high half. The caller must make sure that at + 1 is
  // inside the view.
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

}  // namespace

// A fee of 0 also marks an unknown kind, and ParseStable relies on that to drop such a horse. A
// known kind with no fee would need another test there.
int32_t StableFee(uint8_t Kind) { return Kind >= 1 && Kind <= Twb_Horse::kKindCount ? kStableFeeEach : 0; }

uint32_t StableSprite(uint8_t Kind, int32_t OwnFigure) {
  // Kinds count from 1 and the kind records from 0.
  const Twb_Horse::TKindRecord* r = Twb_Horse::KindRecord(Kind - 1);
  if (Kind < 1 || !r) return 0;
  // Own figures 6 to 8 and 132 to 134 take the sprite 6 places further on: figure 7 gives Sprite +
  // 6, figure 4 gives Sprite itself. Figure 0, which Paint passes when there is no own man, also
  // gets the plain one.
  const bool second = (OwnFigure >= 6 && OwnFigure <= 8) || (OwnFigure >= 132 && OwnFigure <= 134);
  return r->Sprite + (second ? kSecondRidersShift : 0);
}

std::vector<THorseRecord> ParseStable(std::string_view Payload) {
  std::vector<THorseRecord> out;
  // Leftover bytes are only logged; the whole records before them are still used.
  if (Payload.size() % kRecordBytes != 0)
    WriteErrorLog("stable list: " + std::to_string(Payload.size() % kRecordBytes) + " bytes after the last horse");
  // The limit counts the horses kept, so skipped ones do not use it up. SetData copies the result
  // into FHorses without a check of its own and depends on this limit.
  for (size_t at = 0; at + kRecordBytes <= Payload.size() && out.size() < kMostHorses; at += kRecordBytes) {
    const std::string_view b = Payload.substr(at, kRecordBytes);
    THorseRecord h;
    h.Slot = static_cast<uint8_t>(b[0]);
    h.Kind = static_cast<uint8_t>(b[1]);
    if (StableFee(h.Kind) == 0) {
      WriteErrorLog("stable list: a horse of unknown kind " + std::to_string(h.Kind));
      continue;
    }
    // The length byte is cut to 14, so the name ends at offset 3 + 14 = 17 at the latest and
    // cannot run into the stamina.
    const size_t length = std::min<size_t>(static_cast<uint8_t>(b[2]), kStableNameMost);
    h.Name = std::string(b.substr(3, length));
    h.Stamina = U16At(b, 2 + kStableNameField);
    h.StaminaMax = U16At(b, 4 + kStableNameField);
    h.Tameness = static_cast<uint8_t>(b[6 + kStableNameField]);
    h.Fee = StableFee(h.Kind);
    out.push_back(std::move(h));
  }
  return out;
}

}  // namespace horses

namespace {

constexpr uint16_t kStableYellow = 0xFFE0, kStableWhite = 0xFFFF;
constexpr uint16_t kHorseOptionDark = 0x0841, kHorseOptionChosen = 0xF800;
constexpr uint16_t kHorseOptionHotText = 0x001F, kHorseOptionHotBack = 0x07E0;
constexpr uint32_t kStableFrameMs = 150, kStableFrames = 7;
constexpr int32_t kStableHorseX = 500, kStableHorseY = 320;
constexpr const char* kHorseOptions[2] = {"更改马匹姓名", "丢弃马匹"};

template <class T>
T* HorseButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H,
               std::function<void()> Click) {
  auto* b = new T(Parent);
  SetButtonPicture(*b, Key);
  b->SetBounds(X, Y, W, H);
  // An empty Click leaves OnPress unset, and the button then does only what its own type does.
  if (Click) b->OnPress = [Click](TShiftState, int) { Click(); };
  return b;
}

// The focus may go to a part of the window: the stable takes it itself, the options window gives
// it to its OK button. Without a menu handler the window is only made visible.
void RaiseHorseWindow(Twb_GrBasic& Window, Twb_GrBasic& Focus) {
  Window.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(&Window, true);
  wb_MenuHandler->SetFocus(&Focus);
}

}  // namespace

// ---- The stable ----

Twb_HorseForm::Twb_HorseForm() {
  SetBounds(120, 50, 599, 422);
  Picture = WidgetPaint().PictureNo("alf001");
  FCollectButton = HorseButton<Twb_ModalButton>(this, "saf001", 165, 350, 56, 30, [this] { Collect(); });
  // Closing does nothing beyond the modal button's own hiding.
  FCloseButton = HorseButton<Twb_ModalButton>(this, "saf002", 365, 350, 56, 30, nullptr);
  FPreviousButton = HorseButton<Twb_Button>(this, "map011", 30, 310, 25, 25, [this] { ShowPrevious(); });
  FNextButton = HorseButton<Twb_Button>(this, "map012", 545, 310, 25, 25, [this] { ShowNext(); });
}

Twb_HorseForm::~Twb_HorseForm() {
  ForgetSessionWindow(this, &TPetsState::wb_HorseForm);
}

void Twb_HorseForm::SetData(std::string_view Payload) {
  const std::vector<THorseRecord> list = horses::ParseStable(Payload);
  // The old horses are cleared first, so a shorter list leaves none of them behind.
  FHorses = {};
  FCount = static_cast<int32_t>(list.size());
  std::copy(list.begin(), list.end(), FHorses.begin());
  // FLast is an index, not a count: three horses give 2. An empty list gives 0 instead of -1,
  // which would wrap in a uint8_t.
  FLast = static_cast<uint8_t>(std::max(0, FCount - 1));
}

void Twb_HorseForm::Show() {
  // A window that is reused may still stand on a later page, which the new list might not have.
  FShown = 0;
  RaiseHorseWindow(*this, *this);
}

void Twb_HorseForm::Collect() {
  // With no horses FHorses[0] is only a blank record, so there is nothing to ask for.
  if (FCount == 0) return;
  const THorseRecord& h = FHorses[static_cast<size_t>(FShown)];
  // The sign is tested before the cast, since a negative fee would turn into a huge unsigned
  // number that no one could pay.
  if (h.Fee >= 0 && OwnMoney() < static_cast<uint32_t>(h.Fee)) {
    AddNotice("钱不够", 0);
    return;
  }
  // The request names the horse by the slot from its record, not by its page, because skipped
  // records make the two differ.
  GameContext().Send(SendHorseBuy, h.Slot);
}

void Twb_HorseForm::ShowPrevious() {
  // FShown stays between FFirst and FLast, and Paint and Collect use it as an index without a
  // further check.
  if (FShown > FFirst) --FShown;
}

void Twb_HorseForm::ShowNext() {
  if (FShown < FLast) ++FShown;
}

void Twb_HorseForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const char* heading[4] = {"领", "取", "马", "匹"};
  for (int32_t i = 0; i < 4; ++i) p.DrawText(2, Left + 136 + 100 * i, Top + 20, 1, heading[i], 24, 24, 0, kStableYellow, 1);
  const char* labels[5] = {"马匹姓名", "目前体力", "最大体力", "领取费用", "驯服度"};
  for (int32_t i = 0; i < 5; ++i)
    p.DrawText(0, Left + 80, Top + 100 + 30 * i, 1, labels[i], 20, i == 4 ? 120 : 160, 0, kStableYellow, 0);
  // The heading and labels are drawn even for an empty stable; everything below needs a horse.
  if (FCount == 0) return;
  const THorseRecord& h = FHorses[static_cast<size_t>(FShown)];
  const std::string values[5] = {h.Name, std::to_string(h.Stamina), std::to_string(h.StaminaMax),
                                 std::to_string(h.Fee), std::to_string(h.Tameness)};
  for (int32_t i = 0; i < 5; ++i) {
    const auto width = static_cast<int>(20 * values[i].size());
    p.DrawText(0, Left + 160, Top + 100 + 30 * i, 1, values[i], 20, width, 0, kStableWhite, 0);
  }
  const std::string page = std::to_string(FShown + 1) + "/" + std::to_string(FLast + 1);
  // The start moves 8 pixels to the left per character, so the page number grows leftwards from
  // 515: "1/3" starts at 491.
  p.DrawText(0, Left + 515 - 8 * static_cast<int>(page.size()), Top + 90, 1, page, 20, 160, 0, kStableWhite, 0);
  if (TimePassed(FFrameTime, kStableFrameMs)) {
    FFrame = FFrame + 1 >= kStableFrames ? 0 : FFrame + 1;
    FFrameTime = wb_NowTime;
  }
  TDirectDrawSurface* back = GameBackBuffer();
  const Twb_Man* own = OwnMan();
  const uint32_t sprite = horses::StableSprite(h.Kind, own ? own->GetFigure() : 0);
  if (back && wb_MainRole && sprite != 0)
    wb_MainRole->DrawNpcSpriteInWindow(kStableHorseX, kStableHorseY, nullptr, sprite, 1, 3, static_cast<int>(FFrame),
                                       *back, TRect{}, 0);
}

// ---- The horse options ----

Twb_HorseNameForm::Twb_HorseNameForm() {
  SetBounds(290, 180, 238, 210);
  Picture = WidgetPaint().PictureNo("add005");
  FOkButton = HorseButton<Twb_ModalButton>(this, "yes001", 50, 165, 48, 20, [this] { Confirm(); });
  FCancelButton = HorseButton<Twb_ModalButton>(this, "yes002", 135, 165, 48, 20, nullptr);
}

Twb_HorseNameForm::~Twb_HorseNameForm() {
  ForgetSessionWindow(this, &TPetsState::wb_HorseNameForm);
}

void Twb_HorseNameForm::Show() { RaiseHorseWindow(*this, *FOkButton); }

int32_t Twb_HorseNameForm::OptionAt(int32_t X, int32_t Y) {
  for (int32_t i = 0; i < 2; ++i) {
    // The band is 16 pixels wide per byte of the text, the same width Paint uses to draw it.
    const auto bytes = static_cast<int32_t>(std::string_view(kHorseOptions[i]).size());
    // The rows are 20 apart but only 16 high, from 45 to 61 and from 65 to 81. A point at height
    // 63 hits neither.
    const TRect band{40, 45 + 20 * i, 40 + 16 * bytes, 61 + 20 * i};
    if (band.Contains(X, Y)) return i;
  }
  // No hit is -1, because 0 is already the first option.
  return -1;
}

void Twb_HorseNameForm::Confirm() {
  if (FOption == kRename) {
    if (wb_TextInputForm)
      wb_TextInputForm->AskText("请输入新名字", [](bool ok, const std::string& name) {
        if (ok) GameContext().Send(SendHorseCode01, name);
      });
    return;
  }
  // Every option other than kRename ends here, so a third option would need its own branch before
  // this line. Discarding is sent only after a yes.
  AskConfirm(0, "确定要丢弃马匹吗？", [](bool ok, int32_t) {
    if (ok) GameContext().Send(SendHorseCode05);
  });
}

void Twb_HorseNameForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 20, Top + 20, 1, "请选择项目", 18, 320, 0, kHorseOptionDark, 0);
  // Without a menu handler this is -1, which matches no row, so no option is drawn as hovered.
  const int32_t hot = wb_MenuHandler ? OptionAt(wb_MenuHandler->MouseX - Left, wb_MenuHandler->MouseY - Top) : -1;
  for (int32_t i = 0; i < 2; ++i) {
    const std::string_view text = kHorseOptions[i];
    const auto width = static_cast<int>(16 * text.size());
    // The look under the mouse wins over the chosen colour, so a chosen option shows its red only
    // while the mouse is elsewhere.
    if (i == hot)
      p.DrawText(0, Left + 40, Top + 45 + 20 * i, 0, text, 18, width, kHorseOptionHotBack, kHorseOptionHotText, 0);
    else
      p.DrawText(0, Left + 40, Top + 45 + 20 * i, 1, text, 18, width, 0,
                 i == FOption ? kHorseOptionChosen : kHorseOptionDark, 0);
  }
}

void Twb_HorseNameForm::MouseDown(TShiftState, int X, int Y) {
  // A click outside both rows keeps the earlier option.
  if (const int32_t option = OptionAt(X - Left, Y - Top); option >= 0) FOption = option;
}

void OpenStableWindow(std::string_view Payload) {
  // Only an empty payload gives this notice. One whose records are all dropped still opens the
  // window, which then shows just its heading and labels.
  if (Payload.empty()) return AddNotice("没有马匹可领");
  if (!wb_GameSession) return;
  Twb_HorseForm& form = wb_GameSession->Open(&TPetsState::wb_HorseForm);
  form.SetData(Payload);
  form.Show();
}

void OpenHorseOptions() {
  if (!wb_GameSession) return;
  // Show does not touch FOption, so a window that is still there opens with the option chosen
  // last.
  wb_GameSession->Open(&TPetsState::wb_HorseNameForm).Show();
}
