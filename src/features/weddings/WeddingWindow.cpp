/*
 * Small helpers over the menu handler, session, scene and pictures, with fallbacks where no
 * handler, role or scene exists.
 */
#include "features/weddings/WeddingWindow.h"

#include "hud/NoteForm.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

namespace weddings {

void ShowWindow(Twb_GrBasic& Window, bool Modal) {
  Window.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(&Window);
  if (Modal) wb_MenuHandler->SetModal(1, &Window);
}

std::string OwnName() { return GameContext().Role() ? GameContext().Role()->GetName() : std::string(); }

// The remainder folds the hour into 0..11, the range CanBook and CanTakeBack expect; without a
// scene it is period 0.
int GamePeriod() { return wb_SceneState ? wb_SceneState->FHour % 12 : 0; }

void WeddingNotice(const std::string& Text) { note_form::Notice(Text, 0); }

int PictureOf(const std::string& Key, bool HasSimplified) {
  return WidgetPaint().PictureNo(HasSimplified && IsSimplifiedChinese(false) ? Key + "s" : Key);
}

bool Inside(int X, int Y, int32_t L, int32_t T, int32_t W, int32_t H) {
  // The right and bottom edges are outside, so adjoining rectangles never both claim a point.
  return X >= L && X < L + W && Y >= T && Y < T + H;
}

}  // namespace weddings
