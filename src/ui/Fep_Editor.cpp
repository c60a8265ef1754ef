/*
 * Reduces the base editor to plain text: three keys return before its handler, and each display
 * build clears the link state.
 */
#include "ui/Fep_Editor.h"

#include "ui/WidgetPaint.h"

TFep_Editor::TFep_Editor(Twb_GrBasic* parent) : Twb_Editor(parent) { CaretPicture = WidgetPaint().PictureNo("crt001"); }

void TFep_Editor::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_TAB || key == VK_PRIOR || key == VK_NEXT) return;
  Twb_Editor::KeyDown(key, shift);
}

std::string TFep_Editor::BuildDisplay() {
  Links.fill(TEditorLink{});
  LinkCount = 0;
  HasLinks = 0;
  LinksAllowed = 0;
  return Text;
}
