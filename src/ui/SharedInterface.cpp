#include "ui/SharedInterface.h"

#include "engine/Object.h"
#include "engine/pictures/PlainPic.h"
#include "ui/Cursor.h"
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
template <class T>
T* Add(T* w) {
  wb_MenuHandler->AddForm(w);
  return w;
}

template <class T>
void FreeWindow(T*& w) {
  delete w;  // takes itself off the stack
  w = nullptr;
}
}  // namespace

void CreateSharedInterface() {
  if (wb_MenuHandler) return;
  wb_Cursor = new Twb_Cursor();
  wb_MessageForm = new Twb_MessageForm();
  wb_MenuHandler = new Twb_MenuHandler();
  Add(wb_MessageForm);
  wb_TextInputForm = Add(new Twb_TextInputForm());
  // The game master's window asks through these three; no character record has
  // arrived yet to say whether the player is one, so they are always made.
  wb_GMTextInputForm1 = Add(new Twb_TextInputForm());
  wb_GMTextInputForm2 = new Twb_TextInputForm();
  wb_GMTextInputForm3 = new Twb_TextInputForm();
  Add(wb_GMTextInputForm2);
  Add(wb_GMTextInputForm3);
  wb_OKCancelForm = Add(new Twb_OKCancelForm());
  const TSharedWindowMakers& game = SharedWindowMakers();
  if (game.ChoiceForm) Add(game.ChoiceForm());
  wb_OzmOKCancelForm = Add(new TOzm_OKCancelForm());
  if (game.NameInputForm) Add(game.NameInputForm());
  wb_SelectForm = Add(new TTol_SelectForm());
  // The map objects drawn with a pick draw claim the mouse the way widgets do: the
  // owner of the last opaque pixel under the mouse is the frame's hover object. The
  // owners are the scene's objects, handed to the pick draws as TObject pointers.
  SetPickHoverSink([](void* owner) {
    if (wb_MenuHandler) wb_MenuHandler->Hover = static_cast<TObject*>(owner);
  });
}

void FreeSharedInterface() {
  SetPickHoverSink(nullptr);
  if (SharedWindowMakers().Free) SharedWindowMakers().Free();
  // The windows their users made on first use.
  FreeWindow(wb_ChooseForm);
  FreeWindow(wb_TolShowHint);
  FreeWindow(wb_OKCancelFormBig);
  FreeWindow(wb_SelectForm);
  FreeWindow(wb_OzmOKCancelForm);
  FreeWindow(wb_OKCancelForm);
  FreeWindow(wb_GMTextInputForm3);
  FreeWindow(wb_GMTextInputForm2);
  FreeWindow(wb_GMTextInputForm1);
  FreeWindow(wb_TextInputForm);
  FreeWindow(wb_MessageForm);
  delete wb_MenuHandler;
  wb_MenuHandler = nullptr;
  delete wb_Cursor;
  wb_Cursor = nullptr;
}
