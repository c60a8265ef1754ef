/*
 * Sets up the parts the king contest's scrolling windows have in common and closes them once. The
 * constructor places the buttons and the thumb from the derived window's layout. CloseOnce then
 * guards the removal from the menu handler.
 */
#include "features/contests/KingWindow.h"

#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

TQV_KingWindow::TQV_KingWindow(const TLayout& Layout, int32_t ShownRows) {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(Layout.Left, Layout.Top, Layout.Width, Layout.Height);
  Picture = p.PictureNo(Layout.Background);
  PageRows = ShownRows;
  CloseButton->SetBounds(Layout.CloseX, 5, 16, 16);
  CloseButton->Visible = true;
  PageUpButton->SetBounds(Layout.UpX, 32, 12, 12);
  SetButtonPicture(*PageUpButton, "scr007");
  PageUpButton->Visible = true;
  PageDownButton->SetBounds(Layout.UpX, Layout.DownY, 12, 12);
  SetButtonPicture(*PageDownButton, "scr008");
  PageDownButton->Visible = true;
  Thumb->SetBounds(Layout.ThumbX, kThumbTop, 15, 27);
  Thumb->Picture = p.PictureNo("cser_2");
  Thumb->SetMinPos(kThumbTop);
  Thumb->SetMaxPos(Layout.ThumbBottom);
  Thumb->Visible = true;
}

bool TQV_KingWindow::CloseOnce() {
  if (FClosed) return false;
  // The flag is set before the handler is looked up, so a second call returns false even when
  // there was no handler to remove the window from.
  FClosed = true;
  if (wb_Cursor) wb_Cursor->Reset();
  if (!wb_MenuHandler) return true;
  wb_MenuHandler->RemoveForm(this);
  wb_MenuHandler->FreeLater(this);
  return true;
}
