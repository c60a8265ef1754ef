/*
 * Asks for two secrets and sends the request that belongs to the action kind. OpenDeleteRoleWindow
 * makes or reuses the window, and Open lays it out and stores the kind, which Paint, Cancel and OK
 * read later. OK passes the upper-cased texts to SendRequest, which for kinds 3 and 8 also fetches
 * data left in another window. Two pointers track the window: an owning one and the global that
 * other code uses. OK must let go of both, as the window stack frees the object afterwards.
 */
#include "shell/login/DeleteRoleForm.h"

#include <memory>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "features/martial/SC_DelSKillForm.h"
#include "items/Ozm_Form.h"
#include "net/Commute.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/StallRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"
#include "features/martial/MartialState.h"
#include "world/session/SessionSlots.h"

Twb_DeleteRoleForm* wb_DeleteRoleForm = nullptr;

namespace {
// The window's owner from its making until its confirmation (when it hands itself to
// the window stack's free queue) or the shared interface's end; lent to the global.
std::unique_ptr<Twb_DeleteRoleForm> gDeleteRoleForm;
}  // namespace

// A window still alive is reused, even if hidden. After OK the global is null, so the next call
// builds a new one whose FDone is false again.
Twb_DeleteRoleForm& MakeDeleteRoleForm() {
  if (!wb_DeleteRoleForm) {
    gDeleteRoleForm = std::make_unique<Twb_DeleteRoleForm>();
    wb_DeleteRoleForm = gDeleteRoleForm.get();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_DeleteRoleForm);
  }
  return *wb_DeleteRoleForm;
}

// The global is cleared first so that nothing running during the destruction can reach the window
// through it. A second call does nothing.
void FreeDeleteRoleForm() {
  wb_DeleteRoleForm = nullptr;
  gDeleteRoleForm.reset();
}

void OpenDeleteRoleWindow(uint32_t Kind) {
  if (!wb_MenuHandler) return;
  MakeDeleteRoleForm().Open(Kind);
}

namespace {
constexpr uint16_t kEntryColor = 0xFFE0;
constexpr int32_t kLineHeight = 18;

// For a kind outside 1 to 9 the result is null, and Open then keeps the Prompt it already has.
const char* PromptOf(uint32_t kind) {
  switch (kind) {
    case 1: return "！！！删除角色将丧失所有资料(含物流中心物品)";
    case 2: return "你确定要背叛师门？";
    case 3: return "删除技能";
    case 4: return "输入密暗码 按确定即执行自宫";
    case 5: return "输入密暗码按确定即执行叛师";
    case 6:
    case 7:
    case 8:
    case 9: return "请输入密码及暗码";
    default: return nullptr;
  }
}

// The typed secrets are overwritten in the editors once sent.
constexpr const char* kPasswordFiller = "QWERTYUIOPAS";
constexpr const char* kCodeFiller = "739164825037";

void SendRequest(uint32_t kind, const std::string& p, const std::string& c) {
  if (!wb_MsgSender) return;
  Twb_MsgSender& m = *wb_MsgSender;
  switch (kind) {
    case 1: SendDeleteRole(m, p, c); break;
    // Kinds 2 and 9 send the same request and differ only in the prompt shown.
    case 2:
    case 9: SendBetraySect(m, p, c); break;
    case 3: {
      TUiSkillDeletion d;
      // Taking the choice also closes the forget-skills window. If that window is not open,
      // nothing is sent.
      if (!Twb_DeleteRoleForm::TakeSkillDeletion(d)) break;
      SendDeleteSkill(m, p, c, d.Selection, d.Mode);
      // Each extra line goes out as its own message after the main request, with both secrets
      // repeated in front of it.
      for (const std::string& line : d.ExtraLines)
        SendStallMsg(m, 5, wb_req::S8(p) + wb_req::S8(c) + line);
      break;
    }
    case 4: SendCodePair98(m, p, c); break;
    case 5: SendCodePair99(m, p, c); break;
    case 6: SendExtraMsg(m, 16, wb_req::S8(p) + wb_req::S8(c)); break;
    // The code goes without a length byte in front.
    case 7: SendChildMsg(m, 5, wb_req::S8(p) + c); break;
    case 8: {
      // The row is taken before the connection is tested, so the dialog's pending text is cleared
      // in either case.
      const std::string row = Twb_DeleteRoleForm::TakeChoicePendingText();
      if (wb_Commute) wb_Commute->SendMsg("1I" + wb_req::S8(p) + wb_req::S8(c) + row);
      break;
    }
    default: break;
  }
}
}  // namespace

// The editors and buttons get no position here, as it depends on the kind: Open must run before
// the window is used.
Twb_DeleteRoleForm::Twb_DeleteRoleForm() {
  SetBorderWidth(8);
  LoadFrame3();
  SetBounds(250, 150, 254, 240);
  IWidgetPaint& p = WidgetPaint();
  Background = p.PictureNo("add002");
  for (auto& e : Editors) {
    e = new Twb_PasswdEditor(this);
    e->Picture = p.PictureNo("yes003");
    e->CaretPicture = p.PictureNo("crt007");
    e->SetFontSize(0);
    e->SetFontColor(kEntryColor);
    e->SetBackColor(0);
    e->SetMaxLength(10);
  }
  Editors[0]->OnEnter = Editors[0]->OnTab = [this](uint16_t&, TShiftState) { FocusCode(); };
  Editors[1]->OnEnter = [this](uint16_t&, TShiftState) { OK(); };
  Editors[1]->OnTab = [this](uint16_t&, TShiftState) { FocusPassword(); };
  OKButton = new Twb_ModalButton(this);
  SetButtonPicture(*OKButton, "yes001");
  OKButton->OnPress = [this](TShiftState, int) { OK(); };
  CancelButton = new Twb_ModalButton(this);
  SetButtonPicture(*CancelButton, "yes002");
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
}

void Twb_DeleteRoleForm::Cancel() {
  // The forget-skills window waits hidden and off the stack for this answer: without
  // an OK nothing else would ever free it.
  TUiSkillDeletion dropped;
  if (ActionKind == 3) TakeSkillDeletion(dropped);
}

void Twb_DeleteRoleForm::Open(uint32_t kind) {
  // A Cancel pressed just before must not hide the window opened again.
  if (wb_MenuHandler) wb_MenuHandler->CancelHide(this);
  OKButton->Release();
  CancelButton->Release();
  // Kind 1 sits lower to leave room for its prompt. Its editors start at 105 and 159, the second
  // ending at 191, just above the buttons at 196. For the other kinds they start at 80 and 134,
  // with the buttons at 186.
  const int32_t editorTop = kind == 1 ? 105 : 80;
  const int32_t buttonTop = kind == 1 ? 196 : 186;
  for (int i = 0; i < 2; ++i) {
    Editors[i]->SetBounds(48, editorTop + 54 * i, 132, 32);
    Editors[i]->Clear();
  }
  OKButton->SetBounds(35, buttonTop, 48, 20);
  CancelButton->SetBounds(148, buttonTop, 48, 20);
  ActionKind = kind;
  // Kind 9 has no prompt of its own: it asks as kinds 6 to 8 do.
  if (const char* prompt = PromptOf(kind)) Prompt = prompt;
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(Editors[0]);
}

// The bytes B0 61 62 become B0 61 42: the 61 is skipped as a trail byte and only the last letter
// changes. A lead byte at the very end moves the index past the size and ends the loop.
std::string Twb_DeleteRoleForm::UpperCase(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<uint8_t>(out[i]);
    if (b >= 0x80) {
      ++i;  // the trail byte of a double-byte character may look like a letter
      continue;
    }
    if (b >= 'a' && b <= 'z') out[i] = static_cast<char>(b - 'a' + 'A');
  }
  return out;
}

bool Twb_DeleteRoleForm::TakeSkillDeletion(TUiSkillDeletion& deletion) {
  // The slot is emptied as the pointer is read, so a second call returns false and the window
  // cannot be queued for freeing twice.
  TSC_DelSKillForm* window = std::exchange(SessionSlotRef(&TMartialState::wb_DelSKillForm), nullptr);
  if (!window) return false;
  // The fields are copied before the window is given up; without a menu handler it is deleted at
  // once.
  deletion = {window->FSelection, window->FMode, window->FExtraLines};
  if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(window);
    wb_MenuHandler->FreeLater(window);
  } else {
    delete window;
  }
  return true;
}

std::string Twb_DeleteRoleForm::TakeChoicePendingText() {
  return wb_OzmForm ? std::exchange(wb_OzmForm->FPendingText, std::string()) : std::string();
}

void Twb_DeleteRoleForm::OK() {
  // Enter may arrive again before the window is freed: the secrets are gone by then.
  if (FDone) return;
  FDone = true;
  // The texts must be read and sent before the fillers replace them in the editors.
  SendRequest(ActionKind, UpperCase(Editors[0]->Text), UpperCase(Editors[1]->Text));
  Editors[0]->SetText(kPasswordFiller);
  Editors[1]->SetText(kCodeFiller);
  // Ownership passes to the free queue. Without the release the owning pointer would later delete
  // the same object a second time.
  if (gDeleteRoleForm.get() == this) (void)gDeleteRoleForm.release();
  if (wb_MenuHandler) wb_MenuHandler->FreeLater(this);
  // The object still exists here, since freeing is only queued. Clearing the global lets a new
  // window be made while this one waits.
  if (wb_DeleteRoleForm == this) wb_DeleteRoleForm = nullptr;
}

void Twb_DeleteRoleForm::FocusCode() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(Editors[1]);
}

void Twb_DeleteRoleForm::FocusPassword() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(Editors[0]);
}

void Twb_DeleteRoleForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  // These offsets follow the two layouts in Open, each label starting 9 or 10 pixels above its
  // editor's top. A change to one place needs the same change in the other.
  const bool first = ActionKind == 1;
  const int32_t x = Left + (first ? 30 : 34);
  p.DrawText(0, x, Top + (first ? 15 : 20), 1, Prompt, kLineHeight, first ? 200 : 180, 0, rgb565::kDarkGrey, 0);
  p.DrawText(0, Left + 34, Top + (first ? 95 : 70), 1, "输入密码", kLineHeight, 96, 0, rgb565::kDarkGrey, 0);
  p.DrawText(0, Left + 34, Top + (first ? 150 : 124), 1, "输入暗码", kLineHeight, 96, 0, rgb565::kDarkGrey, 0);
}
