#include "ui/SharedInterface.h"

#include <memory>

#include "engine/Object.h"
#include "engine/pictures/PlainPic.h"
#include "ui/Cursor.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/OKCancelForm_Big.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/UiGame.h"
#include "ui/kits/TB_ChooseForm.h"
#include "ui/kits/Tol_SelectForm.h"
#include "ui/kits/Tol_ShowHint.h"

Twb_Cursor* wb_Cursor = nullptr;

namespace {
template <class T, class G>
void Drop(std::unique_ptr<T>& slot, G*& global) {
  global = nullptr;
  slot.reset();  // takes itself off the stack
}

// The shared interface's objects, made by CreateSharedInterface in this order and
// freed in the reverse, by FreeSharedInterface or, when shutdown never called it, by
// the static destructor at exit; each is lent to its global meanwhile. The windows
// take themselves off the stack as they go, so the stack (and the cursor) go after
// them, and each global is cleared before its object goes, so nothing freed later
// reaches a freed stack.
struct TSharedObjects {
  std::unique_ptr<Twb_Cursor> Cursor;
  std::unique_ptr<Twb_MenuHandler> MenuHandler;
  std::unique_ptr<Twb_MessageForm> MessageForm;
  std::unique_ptr<Twb_TextInputForm> TextInputForm, GMTextInputForm1, GMTextInputForm2, GMTextInputForm3;
  std::unique_ptr<Twb_OKCancelForm> OKCancelForm;
  std::unique_ptr<Twb_GrBasic> ChoiceForm;
  std::unique_ptr<TOzm_OKCancelForm> OzmOKCancelForm;
  std::unique_ptr<Twb_GrBasic> NameInputForm;
  std::unique_ptr<TTol_SelectForm> SelectForm;

  TSharedObjects() = default;
  TSharedObjects(const TSharedObjects&) = delete;
  TSharedObjects& operator=(const TSharedObjects&) = delete;
  ~TSharedObjects() {
    Drop(SelectForm, wb_SelectForm);
    NameInputForm.reset();
    Drop(OzmOKCancelForm, wb_OzmOKCancelForm);
    ChoiceForm.reset();
    Drop(OKCancelForm, wb_OKCancelForm);
    Drop(GMTextInputForm3, wb_GMTextInputForm3);
    Drop(GMTextInputForm2, wb_GMTextInputForm2);
    Drop(GMTextInputForm1, wb_GMTextInputForm1);
    Drop(TextInputForm, wb_TextInputForm);
    Drop(MessageForm, wb_MessageForm);
    Drop(MenuHandler, wb_MenuHandler);
    Drop(Cursor, wb_Cursor);
  }
};
std::unique_ptr<TSharedObjects> gShared;

// Makes the window into its slot, lends it to its global and puts it on the stack.
template <class T, class G>
void Make(std::unique_ptr<T>& slot, G*& global) {
  slot = std::make_unique<T>();
  global = slot.get();
  wb_MenuHandler->AddForm(slot.get());
}

void Add(std::unique_ptr<Twb_GrBasic> w, std::unique_ptr<Twb_GrBasic>& slot) {
  if (!w) return;
  slot = std::move(w);
  wb_MenuHandler->AddForm(slot.get());
}
}  // namespace

void CreateSharedInterface() {
  if (gShared || wb_MenuHandler) return;
  gShared = std::make_unique<TSharedObjects>();
  TSharedObjects& o = *gShared;
  o.Cursor = std::make_unique<Twb_Cursor>();
  wb_Cursor = o.Cursor.get();
  o.MessageForm = std::make_unique<Twb_MessageForm>();
  wb_MessageForm = o.MessageForm.get();
  o.MenuHandler = std::make_unique<Twb_MenuHandler>();
  wb_MenuHandler = o.MenuHandler.get();
  wb_MenuHandler->AddForm(wb_MessageForm);
  Make(o.TextInputForm, wb_TextInputForm);
  // The game master's window asks through these three; no character record has
  // arrived yet to say whether the player is one, so they are always made.
  Make(o.GMTextInputForm1, wb_GMTextInputForm1);
  Make(o.GMTextInputForm2, wb_GMTextInputForm2);
  Make(o.GMTextInputForm3, wb_GMTextInputForm3);
  Make(o.OKCancelForm, wb_OKCancelForm);
  const TSharedWindowMakers& game = SharedWindowMakers();
  if (game.ChoiceForm) Add(game.ChoiceForm(), o.ChoiceForm);
  Make(o.OzmOKCancelForm, wb_OzmOKCancelForm);
  if (game.NameInputForm) Add(game.NameInputForm(), o.NameInputForm);
  Make(o.SelectForm, wb_SelectForm);
  // The map objects drawn with a pick draw claim the mouse the way widgets do: the
  // owner of the last opaque pixel under the mouse is the frame's hover object. The
  // owners are the scene's objects, handed to the pick draws as TObject pointers.
  SetPickHoverSink([](void* owner) {
    if (wb_MenuHandler) wb_MenuHandler->Hover = static_cast<TObject*>(owner);
  });
}

void FreeSharedInterface() {
  SetPickHoverSink(nullptr);
  // The game forgets its two windows (and frees those it made on first use) before
  // they go.
  if (SharedWindowMakers().Free) SharedWindowMakers().Free();
  // The windows their users open and close.
  FreeChooseForm();
  FreeShowHint();
  FreeOKCancelFormBig();
  gShared.reset();
}
