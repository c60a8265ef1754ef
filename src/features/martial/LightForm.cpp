/*
 * Lets the player choose four light pictures and a sound for an art, preview them and send the
 * result. StartLightChoice and StartLightReedit fill a board and give it to OpenPanel, which
 * stores it in the session state beside the panel. The two are separate objects: the panel reaches
 * the board through BuildLight(), which can be null, and the panel itself is found again through
 * its session slot. OK and cancel both run the same end: send while the board still exists,
 * release the panel, then free the board.
 */
#include "features/martial/LightForm.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/martial/BuildLight.h"
#include "features/martial/EditLight.h"
#include "features/martial/MartialState.h"
#include "features/martial/MainWugon.h"
#include "features/martial/MartialDraw.h"
#include "features/martial/SelfMadeRules.h"
#include "features/martial/WugonPop.h"
#include "hud/CommandForm.h"
#include "net/requests/MartialRequests.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"

namespace {

void FreeBoard() {
  if (TMartialState* state = SessionState<TMartialState>()) state->wb_BuildLight.reset();
}

// Packs the picks in slot order, one byte each, so a zero pick still takes its place. Only the low
// 8 bits travel: 300 would go out as 44.
std::string PickBytes(const int32_t (&Picks)[4]) {
  std::string s;
  for (int32_t p : Picks) s += static_cast<char>(p);
  return s;
}

}  // namespace

TOzm_LightForm::TOzm_LightForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(0, 380, 800, 120);
  // Read here because OpenPanel switches to the demo scene only after this constructor has run;
  // read any later, Release would restore the demo scene itself.
  FSavedSceneKind = wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : 0;
  FFramePic = p.PictureNo("cwugon26");
  FHighlightPic = p.PictureNo("cwugon28");
  const bool simplified = IsSimplifiedChinese(false);
  auto button = [&](const char* key, int32_t x, int32_t y, int32_t w, int32_t h, void (TOzm_LightForm::*click)()) {
    auto* b = new Twb_Button(this);
    SetButtonPicture(*b, key);
    b->SetBounds(x, y, w, h);
    b->OnPress = [this, click](TShiftState, int) { (this->*click)(); };
    return b;
  };
  FOkButton = button("yes001", 302, 66, 48, 20, &TOzm_LightForm::OkClick);
  FCancelButton = button("yes002", 450, 66, 48, 20, &TOzm_LightForm::CancelClick);
  FListButton = button("ivt005", 332, 18, 17, 20, &TOzm_LightForm::ShowList);
  FPlayButton = button(simplified ? "cwugon18" : "cwugon17", 435, 16, 90, 25, &TOzm_LightForm::PlayClick);
  FPreviewButton = button(simplified ? "cwugon14" : "cwugon13", 575, 16, 90, 25, &TOzm_LightForm::PreviewClick);
  // The scroll buttons lie over the board, beside the thumbnails.
  FUpButton = button("cwugon8", 744, -147, 21, 31, &TOzm_LightForm::PageUpClick);
  // A negative y reaches above the panel: from its top at 380, this button lands at screen y 308
  // and the up button at 233.
  FDownButton = button("cwugon9", 744, -72, 21, 31, &TOzm_LightForm::PageDownClick);
  // The list is a form of its own on the menu stack, not a child, so the panel must take it off
  // and free it: in Release, or in the destructor when Release did not run.
  FList = new TOzm_WugonPop(2);
  FList->OnRow = [this](int32_t row) { SelectSound(row); };
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FList);
  SetVisible(true);
}

TOzm_LightForm::~TOzm_LightForm() {
  ForgetSessionSlot(&TMartialState::wb_LightForm, this);
  if (FList) {
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(FList);
    delete FList;
  }
}

// Needs the board in the session state; without one the count is 0 and the list stays empty. Row k
// shows k + 1, while FSoundNumbers[k] keeps the sound's real number: if 17 is drawn first, its row
// begins with "1.".
void TOzm_LightForm::BuildSoundList() {
  const int32_t count = BuildLight() ? BuildLight()->FSoundCount : 0;
  FSoundNumbers = selfmade::DrawSoundNumbers(count, [] { return Random(selfmade::kSoundCount); });
  std::vector<std::string> rows;
  for (size_t k = 0; k < FSoundNumbers.size(); ++k)
    rows.push_back(std::to_string(k + 1) + "." + selfmade::SoundName(FSoundNumbers[k]));
  FList->SetRows(std::move(rows));
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

// A row out of range keeps the earlier choice. Text, number and key change together, and an empty
// FSoundKey means that no sound is chosen yet, which OK, play and preview test.
void TOzm_LightForm::SelectSound(int32_t Row) {
  if (Row < 0 || Row >= static_cast<int32_t>(FSoundNumbers.size())) return;
  FSoundText = FList->FRows[static_cast<size_t>(Row)];
  FSoundNo = static_cast<uint16_t>(FSoundNumbers[static_cast<size_t>(Row)]);
  FSoundKey = selfmade::SoundKey(FSoundNo);
}

// A pick of 0 is an empty slot. A missing board counts as empty too, so callers that get past this
// test may use BuildLight() without a null check.
bool TOzm_LightForm::SlotEmpty() const {
  return !BuildLight() || std::any_of(std::begin(BuildLight()->FPicks), std::end(BuildLight()->FPicks),
                                       [](int32_t p) { return p == 0; });
}

void TOzm_LightForm::OkClick() {
  if (SlotEmpty()) return AddNotice("请挑选武功光影", 0);
  if (FSoundKey.empty() || !wb_OKCancelForm) return;
  // The answer comes later, when the panel may be gone, so the callback looks it up in the session
  // slot and does not capture this.
  wb_OKCancelForm->Confirm(0, "确定要完成此自创「" + BuildLight()->FName + "」武功？", [](bool ok, int32_t) {
    if (SessionSlot(&TMartialState::wb_LightForm)) SessionSlot(&TMartialState::wb_LightForm)->OnFinishConfirm(ok);
  });
}

int32_t TOzm_LightForm::FinishSubCode(uint8_t Kind) { return Kind == 2 ? 9 : Kind == 3 ? 12 : 4; }

// The layouts differ by kind: 3 sends art, four picks and sound (7 bytes); 2 sends both arts,
// category, picks and sound (10 bytes) and then the name; the others leave out the partner's art
// (8 bytes, then the name). The name has no length in front, so it must stay last. The sound
// number is cut to one byte.
std::string TOzm_LightForm::FinishData(uint8_t Kind, uint16_t RefArt, uint16_t PartnerArt, uint8_t Category,
                                       const int32_t (&Picks)[4], uint16_t SoundNo, const std::string& Name) {
  const std::string look = PickBytes(Picks) + static_cast<char>(SoundNo);
  if (Kind == 3) return WordToBytes(RefArt) + look;
  if (Kind == 2) return WordToBytes(RefArt) + WordToBytes(PartnerArt) + static_cast<char>(Category) + look + Name;
  return WordToBytes(RefArt) + static_cast<char>(Category) + look + Name;
}

void TOzm_LightForm::SendFinish(bool Ok) {
  const TOzm_BuildLight* b = BuildLight();
  if (!Ok || !b) return SendWugon(10);
  const int32_t picks[4] = {b->FPicks[0], b->FPicks[1], b->FPicks[2], b->FPicks[3]};
  SendWugon(FinishSubCode(b->FArtKind),
            FinishData(b->FArtKind, b->FRefArt, b->FPartnerArt, b->FCategory, picks, FSoundNo, b->FName));
}

// A no is final as well: SendFinish then sends sub-code 10 and the panel closes all the same. The
// sending comes first because it reads the board.
void TOzm_LightForm::OnFinishConfirm(bool Ok) {
  SendFinish(Ok);
  Release();
  FreeBoard();
}

// Also runs when a battle begins (EndSelfMadeArtForBattle). A missing board is treated like a
// creation and sends the cancel.
void TOzm_LightForm::CancelClick() {
  if (!BuildLight() || BuildLight()->FArtKind != 3) SendWugon(10);
  Release();
  FreeBoard();
}

void TOzm_LightForm::PlayClick() {
  if (!FSoundKey.empty()) PlaySoundEffect(FSoundKey, true);
}

void TOzm_LightForm::PreviewClick() {
  if (SlotEmpty()) return;
  if (FSoundKey.empty()) return AddNotice("请选择音效", 0);
  const TOzm_BuildLight& b = *BuildLight();
  // A combo is not previewed here: the panel stays visible and sub-code 8 carries the partner's id
  // (4 bytes), the four picks and the sound, 9 bytes in all.
  if (b.FArtKind == 2) {
    const int32_t partner = wb_CommandForm ? wb_CommandForm->FCombinedSkillPartner : 0;
    const int32_t picks[4] = {b.FPicks[0], b.FPicks[1], b.FPicks[2], b.FPicks[3]};
    return SendWugon(8, IntToBytes(static_cast<uint32_t>(partner)) + PickBytes(picks) + static_cast<char>(FSoundNo));
  }
  // The panel hides even when a preview is already running; only the opening of a second one is
  // skipped.
  SetVisible(false);
  if (EditLight()) return;
  const int32_t own = GameContext().Role() ? GameContext().Role()->FId : 0;
  TQOR_EditLight::Open(own, 0, FSoundKey, {b.FPicks[0], b.FPicks[1], b.FPicks[2], b.FPicks[3]});
}

void TOzm_LightForm::PageUpClick() {
  if (BuildLight()) BuildLight()->ScrollUp();
}

void TOzm_LightForm::PageDownClick() {
  if (BuildLight()) BuildLight()->ScrollDown();
}

void TOzm_LightForm::ShowList() { FList->PopupAt(Left + 164, Top + 37); }

void TOzm_LightForm::Release() {
  if (wb_SceneCtrl) wb_SceneCtrl->FSceneKind = FSavedSceneKind;
  FSoundNumbers.clear();
  // The exchange empties FList so that the destructor does not free the list a second time. The
  // panel's own dismissal comes last, as no member may be touched after it.
  if (FList) DismissForm(std::exchange(FList, nullptr));
  DismissSessionWindow(this, &TMartialState::wb_LightForm);
}

void TOzm_LightForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FFramePic, Left + 157, Top + 12, true);
  martial_draw::Text(Left + 85, Top + 20, "音效挑选", 200, 0, rgb565::kBlue);
  martial_draw::Text(Left + 170, Top + 21, FSoundText, 200, 0, rgb565::kYellow);
}

void TOzm_LightForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t drag = BuildLight() ? BuildLight()->FDragSlot : 0;
  // A dragged slot wins over the thumbnail under the mouse. Thumbnails lie in rows of eight, 84
  // pixels apart: 1 gives x 65 and 8 gives 653 at y 203, and 9 starts again at x 65 at y 287.
  const int32_t i = drag != 0 ? drag : TOzm_BuildLight::ThumbAt(handler.MouseX, handler.MouseY);
  if (i != 0)
    WidgetPaint().DrawPicture(FHighlightPic, i <= 8 ? 84 * i - 19 : 84 * i - 691, i <= 8 ? 203 : 287, true);
  HoverIfInside(handler);
  for (int k = Children.Count() - 1; k >= 0; --k)
    if (Twb_GrBasic* c = Children.Get(k)) c->Draw(handler);
}

namespace {
// The order matters: the panel's constructor saves the scene kind before it changes here, and the
// board must be in the state before BuildSoundList looks for it. Callers have checked that the
// state exists and no panel is open.
void OpenPanel(std::unique_ptr<TOzm_BuildLight> made) {
  TMartialState* state = SessionState<TMartialState>();
  TOzm_LightForm* panel = &wb_GameSession->Open(&TMartialState::wb_LightForm);
  state->wb_BuildLight = std::move(made);
  TOzm_BuildLight* board = state->wb_BuildLight.get();
  board->ComputeAllowance();
  panel->BuildSoundList();
  if (wb_SceneCtrl) wb_SceneCtrl->FSceneKind = kArtDemoScene;
}
}  // namespace

void StartLightChoice(const TLightChoice& c) {
  if (!SessionState<TMartialState>() || SessionSlot(&TMartialState::wb_LightForm)) return;
  auto board = std::make_unique<TOzm_BuildLight>();
  board->FRefArt = c.RefArt;
  board->FRefLevel = c.RefLevel;
  board->FBasicLevel = c.BasicLevel;
  board->FName = c.Name;
  board->FCategory = c.Category;
  board->FArtKind = c.Kind;
  board->FPartnerArt = c.PartnerArt;
  OpenPanel(std::move(board));
}

void StartLightReedit() {
  if (!SessionState<TMartialState>() || SessionSlot(&TMartialState::wb_LightForm)) return;
  auto board = std::make_unique<TOzm_BuildLight>();
  board->LoadForReedit();
  OpenPanel(std::move(board));
}

// The board is freed even when no panel is found, so none is left over in the state.
void CloseLightChoice() {
  if (TOzm_LightForm* panel = SessionSlot(&TMartialState::wb_LightForm)) panel->Release();
  FreeBoard();
}

void DismissLightChoice() {
  CloseLightChoice();
  if (EditLight()) EndLightPreview();
}
