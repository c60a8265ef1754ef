/*
 * Collects a subject, a wish and a recipient, then releases the lantern. OpenForItem resets the
 * input and shows the window; the arrows open pop-up lists whose picks are copied into the editor
 * and the memo. Both recipient paths hide the window first and come back later through a callback,
 * OnMapPick or OnNameEntered, and meet in Send. The window must therefore outlive its hiding with
 * its input intact, as Send reads the widgets only then. The handler works from queued shows and
 * hides, so each request first cancels its opposite.
 */
#include "features/lanterns/cs_AirLightForm.h"

#include "features/lanterns/LanternLinks.h"
#include "features/lanterns/LanternRules.h"
#include "features/lanterns/LanternTexts.h"
#include "features/lanterns/cs_AirLightList.h"
#include "features/lanterns/Cs_TextInputForm.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/ChatRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/Editor.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "ui/cs_GeneralMemo.h"
#include "world/session/SessionContext.h"
#include "features/lanterns/LanternsState.h"

namespace {
constexpr uint16_t kLanternLabelColour = 0x07E0, kLanternEditorColour = 0xFFE0;
constexpr const char* kLanternSubjectHint = "主题范例";
constexpr const char* kLanternWishHint = "点选右边箭头按钮可挑选经典愿望";

int32_t LanternPicture(const std::string& Key) { return WidgetPaint().PictureNo(Key); }

Twb_Button* LanternButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                          std::function<void()> Act) {
  return AddPictureButton(Parent, LanternPicture(Key), X, Y, W, H, std::move(Act));
}

Twb_FixedLabel* LanternLabel(Twb_GrBasic* Parent, int32_t X, int32_t Y, const std::string& Text) {
  auto* l = new Twb_FixedLabel(Parent);
  l->SetBounds(X, Y, 400, 16);
  l->SetFontColor(kLanternLabelColour);
  l->SetCaption(Text);
  l->SetVisible(true);
  return l;
}

// The handler must drop the form before it is freed, or it would keep a dangling pointer. An empty
// pointer is accepted, so freeing twice does no harm.
void FreeLanternList(std::unique_ptr<Tcs_AirLightList>& List) {
  if (!List) return;
  if (wb_MenuHandler) wb_MenuHandler->RemoveForm(List.get());
  List.reset();
}
}  // namespace

// The caret's line is taken from CurrentLine, where the memo holds it apart from Lines; reading
// Lines alone could miss what was just typed.
std::vector<std::string> MemoLines(const Twb_WrapMemo& Memo) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < Memo.Lines.size(); ++i) {
    if (static_cast<int32_t>(i) == Memo.CaretLine()) lines.push_back(Memo.CurrentLine);
    else lines.emplace_back(Twb_WrapMemo::Shown(Memo.Lines[i]));
  }
  return lines;
}

Tcs_AirLightForm::Tcs_AirLightForm() {
  SetBounds(80, 100, 400, 300);
  const bool simplified = IsSimplifiedChinese(false);
  Picture = LanternPicture(simplified ? "tnd001s" : "tnd001");
  // Pictures with lettering have a simplified twin under the same key plus "s"; the plain arrows
  // and the close button share one picture.
  const std::string s = simplified ? "s" : "";
  // CloseLists goes first because HideWindow neither frees the lists nor releases the modal state.
  CloseButton = LanternButton(this, "cls002", 600, 25, 16, 16, [this] {
    CloseLists();
    HideWindow();
  });
  TypeNameButton = LanternButton(this, "lvr003" + s, 358, 215, 90, 25, [this] { AskReceiverName(); });
  PickOnMapButton = LanternButton(this, "lvr002" + s, 184, 215, 90, 25, [this] { PickReceiverOnMap(); });
  SubjectArrow = LanternButton(this, "tnd004", 210, 70, 16, 18, [this] { ToggleSubjectList(); });
  WishArrow = LanternButton(this, "tnd004", 599, 94, 16, 18, [this] { ToggleWishList(); });
  // The memo's scroll buttons and thumb are drawn but do nothing.
  LanternButton(this, "tnd002", 601, 124, 13, 12, nullptr);
  LanternButton(this, "tnd003", 601, 195, 13, 12, nullptr);
  AddScrollThumb(this, LanternPicture("scr005"), 603, 134, 10, 10, 1, 134, 185);
  SubjectEditor = new Twb_Editor(this);
  SubjectEditor->SetBounds(237, 66, 100, 26);
  SubjectEditor->SetMaxLength(kSubjectBytes);
  SubjectEditor->SetFontColor(kLanternEditorColour);
  SubjectEditor->CaretPicture = LanternPicture("crt007");
  SubjectEditor->SetVisible(true);
  WishMemo = new Tcs_AirLightMemo(this);
  WishMemo->SetBounds(31, 119, 570, 80);
  WishMemo->PageRows = 4;
  WishMemo->SetVisible(true);
  // Clears the flags only, without closing a list, so the next press of an arrow opens its list
  // instead of closing it.
  WishMemo->OnMouseEnter = [this](int32_t, int32_t) { SubjectListOpen = WishListOpen = false; };
  SubjectLabel = LanternLabel(this, 127, 71, kLanternSubjectHint);
  WishLabel = LanternLabel(this, 127, 95, kLanternWishHint);
}

// The lists go first because their callbacks hold this window's pointer. Clearing the slot lets
// late map or name callbacks find no window.
Tcs_AirLightForm::~Tcs_AirLightForm() {
  FreeLanternList(SubjectList);
  FreeLanternList(WishList);
  ForgetSessionSlot(&TLanternsState::wb_AirLightForm, this);
}

// ClearInput sets ItemNumber to 0, so the item has to be stored after it.
void Tcs_AirLightForm::OpenForItem(uint16_t Item) {
  ClearInput();
  ItemNumber = Item;
  OpenMode(0);
}

void Tcs_AirLightForm::ClearInput() {
  SubjectLabel->SetCaption(kLanternSubjectHint);
  SubjectEditor->Clear();
  WishLabel->SetCaption(kLanternWishHint);
  WishMemo->Clear();
  ReceiverName.clear();
  Subject.clear();
  Wish.clear();
  ItemNumber = 0;
}

// The mode is ignored. The form joins the stack only once, and a hide still queued from an earlier
// close is cancelled before the show, or it could take the window away again. Without a handler
// the window is simply made visible.
void Tcs_AirLightForm::OpenMode(uint8_t) {
  PickOnMapButton->SetBounds(184, 215, 90, 25);
  TypeNameButton->SetVisible(true);
  if (!wb_MenuHandler) return SetVisible(true);
  if (!wb_MenuHandler->OnStack(this)) wb_MenuHandler->AddForm(this);
  wb_MenuHandler->CancelHide(this);
  wb_MenuHandler->ShowLater(this);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// The flag flips first and decides the direction. The list is made on first use, and again after
// CloseLists has freed it.
void Tcs_AirLightForm::ToggleSubjectList() {
  SubjectListOpen = !SubjectListOpen;
  if (!SubjectListOpen) {
    if (SubjectList) SubjectList->Close();
    return;
  }
  if (!SubjectList) {
    SubjectList = std::make_unique<Tcs_AirLightList>("tnd005");
    SubjectList->OnPicked = [this](int32_t row) { PickSubject(row); };
    if (wb_MenuHandler) wb_MenuHandler->AddForm(SubjectList.get());
  }
  // Placed at each opening, since the list is a form of its own and doesn't follow the window.
  // Items and VisibleRows must be set before Open, which computes the scroll range from them.
  SubjectList->SetBounds(Left + 123, Top + 87, SubjectList->Width, SubjectList->Height);
  SubjectList->Items.assign(lantern_texts::kSubjects.begin(), lantern_texts::kSubjects.end());
  SubjectList->VisibleRows = 6;
  SubjectList->Open(Tcs_AirLightList::kSubjects);
}

void Tcs_AirLightForm::ToggleWishList() {
  WishListOpen = !WishListOpen;
  if (!WishListOpen) {
    if (WishList) WishList->Close();
    return;
  }
  if (!WishList) {
    WishList = std::make_unique<Tcs_AirLightList>("tnd006");
    WishList->OnPicked = [this](int32_t row) { PickWish(row); };
    if (wb_MenuHandler) wb_MenuHandler->AddForm(WishList.get());
  }
  WishList->SetBounds(Left + 123, Top + 112, WishList->Width, WishList->Height);
  WishList->Items.clear();
  // Rows show at most 56 bytes of a wish, but they keep the table's order, so PickWish can fetch
  // the full text by row.
  for (std::string_view w : lantern_texts::kWishes) WishList->Items.push_back(lantern_rules::CutText(w, kWishShown));
  WishList->VisibleRows = 6;
  WishList->Open(Tcs_AirLightList::kWishes);
}

// Runs inside the list's own OnPicked call, so the list is closed and not freed here; freeing it
// would destroy the object and the callback still executing. A row outside the table is ignored.
void Tcs_AirLightForm::PickSubject(int32_t Row) {
  if (Row < 0 || static_cast<size_t>(Row) >= lantern_texts::kSubjects.size()) return;
  const std::string subject(lantern_texts::kSubjects[static_cast<size_t>(Row)]);
  SubjectLabel->SetCaption(subject);
  SubjectEditor->SetText(subject);
  SubjectListOpen = false;
  if (SubjectList) SubjectList->Close();
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(SubjectEditor);
}

void Tcs_AirLightForm::PickWish(int32_t Row) {
  if (Row < 0 || static_cast<size_t>(Row) >= lantern_texts::kWishes.size()) return;
  const std::string wish(lantern_texts::kWishes[static_cast<size_t>(Row)]);
  WishLabel->SetCaption(lantern_rules::CutText(wish, kWishShown));
  WishMemo->Clear();
  // The added blank separates the stock wish from what the player types on; LanternWish trims it
  // off if nothing follows.
  WishMemo->SetText(wish + " ");
  WishMemo->CaretToLineEnd();
  WishListOpen = false;
  if (WishList) WishList->Close();
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(WishMemo);
}

void Tcs_AirLightForm::PickReceiverOnMap() {
  CloseLists();
  HideWindow();
  // The window is looked up at the click instead of captured, as leaving the world in between may
  // have freed it.
  lantern_links::ArmMapPick([] {
    if (SessionSlot(&TLanternsState::wb_AirLightForm)) SessionSlot(&TLanternsState::wb_AirLightForm)->OnMapPick();
  });
}

// A click on no character, or on one with an id of 0 or less, gives a notice and returns before
// the cursor reset. The cursor is reset here only after a send.
void Tcs_AirLightForm::OnMapPick() {
  int32_t id = 0;
  std::string name;
  if (!lantern_links::HoveredCharacter(id, name) || id <= 0) return lantern_links::Notice("赠送天灯请点选玩家");
  ReceiverName = name;
  Send(id);
  lantern_links::ResetCursor();
}

void Tcs_AirLightForm::AskReceiverName() {
  CloseLists();
  HideWindow();
  // Like the map pick, the callback finds the window through its slot, so an answer after the
  // window is gone is dropped.
  if (wb_NameInputForm)
    wb_NameInputForm->Ask("请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)", Tcs_TextInputForm::kFriends,
                          [](bool ok, const std::string& name) {
                            if (SessionSlot(&TLanternsState::wb_AirLightForm)) SessionSlot(&TLanternsState::wb_AirLightForm)->OnNameEntered(ok, name);
                          });
}

// Cancelling sends nothing and leaves the window hidden. Unknown names come back as -1 and share
// the notice with id 0.
void Tcs_AirLightForm::OnNameEntered(bool Ok, const std::string& Name) {
  if (!Ok) return;
  const int32_t id = lantern_links::KnownPlayerId(Name);
  if (id <= 0) return lantern_links::Notice("无此玩家或玩家未上线，所以无法送天灯");
  ReceiverName = Name;
  Send(id);
}

// Takes the texts from the widgets at this moment, then makes the request, the channel note and
// the local echo in turn. ReceiverName must already be set, because the echo uses it.
void Tcs_AirLightForm::Send(int32_t ReceiverId) {
  Subject = SubjectEditor->Text;
  Wish = lantern_rules::LanternWish(MemoLines(*WishMemo));
  // The editor holds 8 bytes at most; a longer subject could only come from a bad
  // editor state, and the request refuses it rather than cut a character in two.
  GameContext().Send(SendSkyLantern, ReceiverId, ItemNumber, Subject);
  // The note starts with the 4 id bytes, 2C 01 00 00 for id 300, then the wish. An empty wish
  // still sends those 4 bytes.
  lantern_links::SendNote(lantern_links::kLanternChannel, lantern_rules::IdBytes(ReceiverId) + Wish);
  // The echo leaves the id bytes out, as it is meant for reading.
  lantern_links::EchoLine(lantern_rules::LanternEcho(lantern_links::OwnName(), ReceiverName, Wish,
                                                     ReceiverId == lantern_links::OwnId()));
}

// Opening a list already releases the modal state, so the owner is compared first; otherwise this
// could end the modal state of another form. The open flags are not touched.
void Tcs_AirLightForm::CloseLists() {
  FreeLanternList(SubjectList);
  FreeLanternList(WishList);
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

// Cancels a queued show first so that it can't bring the window back. The input stays for a
// pending recipient callback.
void Tcs_AirLightForm::HideWindow() {
  if (!wb_MenuHandler) return SetVisible(false);
  wb_MenuHandler->CancelShow(this);
  wb_MenuHandler->HideLater(this);
}

void Tcs_AirLightForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  if (Picture >= 0) p.DrawPicture(Picture, Left, Top, true);
  // Simplified Chinese needs two further pieces drawn over the background, so they must come after
  // it.
  if (IsSimplifiedChinese(false)) {
    p.DrawPicture(LanternPicture("tnd001s1"), Left + 239, Top + 27, true);
    p.DrawPicture(LanternPicture("tnd001s2"), Left + 27, Top + 65, true);
  }
}

void Tcs_AirLightForm::MouseDown(TShiftState, int, int) { SubjectListOpen = WishListOpen = false; }
