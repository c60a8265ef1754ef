/*
 * Gives the organisation windows their common steps: finding and drawing pictures, building
 * buttons, taking and releasing modality, and delivering a result. A picture that cannot be found
 * travels as -1 from OrgPicture to DrawOrgPicture, which skips it. A window becomes modal through
 * ShowOrgWindowModal and should be paired with ReleaseOrgModal when it closes, as the menu handler
 * holds the window's pointer as its modal owner.
 */
#include "features/orgs/OrgWindowParts.h"

#include <set>
#include <utility>

#include "engine/util/FileLog.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"

int32_t OrgPicture(const std::string& Key, bool Simplified) {
  const std::string key = Simplified && IsSimplifiedChinese(false) ? Key + "s" : Key;
  const int32_t n = WidgetPaint().PictureNo(key);
  if (n < 0) {
    // Drawing -1 is a range fault: the window draws nothing in its place.
    static std::set<std::string> logged;
    // insert reports true only for a key not yet in the set, so a window that asks for the same
    // absent picture again does not fill the log.
    if (logged.insert(key).second) WriteErrorLog("organisation windows: no picture \"" + key + "\"");
  }
  return n;
}

void DrawOrgPicture(int32_t Picture, int32_t X, int32_t Y) {
  if (Picture >= 0) WidgetPaint().DrawPicture(Picture, X, Y, true);
}

template <class T>
T* OrgButton(Twb_GrBasic* Parent, const std::string& Key, bool Simplified, int32_t X, int32_t Y, int32_t W, int32_t H,
             std::function<void()> Action) {
  auto* b = new T(Parent);
  b->SetBounds(X, Y, W, H);
  b->Picture = OrgPicture(Key, Simplified);
  // The press arguments are dropped. Action must not be empty, since calling an empty
  // std::function throws at the press.
  b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
  b->SetVisible(true);
  return b;
}
// The template's body is in this source file, so other files can link only against the classes
// instantiated here; a further button class needs its own line.
template Twb_Button* OrgButton<Twb_Button>(Twb_GrBasic*, const std::string&, bool, int32_t, int32_t, int32_t, int32_t,
                                           std::function<void()>);
template Twb_ModalButton* OrgButton<Twb_ModalButton>(Twb_GrBasic*, const std::string&, bool, int32_t, int32_t, int32_t,
                                                     int32_t, std::function<void()>);
template Twb_CloseButton* OrgButton<Twb_CloseButton>(Twb_GrBasic*, const std::string&, bool, int32_t, int32_t, int32_t,
                                                     int32_t, std::function<void()>);

void ShowOrgWindowModal(Twb_GrBasic* Window) {
  Window->SetVisible(true);
  // Without a menu handler the window is made visible but gets neither focus nor modality.
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->ShowForm(Window, true);
    h->SetFocus(Window);
    h->SetModal(1, Window);
  }
}

void ReleaseOrgModal(const TObject* Window) {
  // The owner is compared first so that a closing window does not end the modality of another one
  // that has taken over since.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == Window) wb_MenuHandler->SetModal(0, nullptr);
}

void AnswerOrgResult(TOrgResult& Callback, bool Ok, const std::string& Text) {
  // The callback is emptied before it runs, so a nested close finds nothing to call twice. The
  // local copy also keeps the function alive if the call destroys the window that holds Callback.
  TOrgResult cb = std::exchange(Callback, nullptr);
  if (cb) cb(Ok, Text);
}
