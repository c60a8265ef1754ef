#pragma once
// Containers for windows with many controls: a panel (a page or a group box) that
// places its children against its own place on the screen, so panels nest; and a tab
// strip, a panel whose top row holds the captions of its pages. A press on a caption
// makes its page the only one shown; a page's tab can be hidden, and a hidden tab
// takes no press (its page can still be shown by the program).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Notify.h"

class Twb_Panel : public Twb_Form {
 public:
  // Shown, at (Left, Top) inside the parent, Width x Height.
  Twb_Panel(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height,
            const std::string& caption = std::string());

  // A caption draws a frame line with the caption on it (a group box).
  void Paint() override;
  // Shows or hides the panel alone, as a system window's page or group box: a control
  // hidden inside it stays hidden when its page is shown.
  void SetVisible(bool value) override;
  TPoint GetClientOrigin() const override {
    const TPoint o = ScreenOrigin();
    return TPoint{o.X + BorderWidth, o.Y + BorderWidth + TitleOffset};
  }
  TRect GetClientRect() const override {
    const TPoint o = ScreenOrigin();
    return TRect{o.X + BorderWidth, o.Y + BorderWidth + TitleOffset, o.X + Width - BorderWidth,
                 o.Y + Height - BorderWidth};
  }
};

class Twb_TabStrip : public Twb_Panel {
 public:
  static constexpr int32_t kTabHeight = 20;

  Twb_TabStrip(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height);

  // Fired after the active page changed.
  TNotify OnChange;

  // A new page below the caption row; the first page added is the active one.
  Twb_Panel* AddPage(const std::string& caption);
  int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
  Twb_Panel* Page(int32_t index) const;
  int32_t ActiveIndex() const { return FActive; }
  Twb_Panel* ActivePage() const { return Page(FActive); }
  // Shows that page alone; an index outside the pages changes nothing.
  void SetActive(int32_t index);
  void SetTabShown(int32_t index, bool shown);
  bool TabShown(int32_t index) const;
  // The page whose caption lies under x (against the strip's left edge) in the
  // caption row, -1 for none.
  int32_t TabAt(int32_t x) const;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  struct TTab {
    Twb_Panel* Page = nullptr;
    bool Shown = true;
    int32_t Width = 0;
  };
  std::vector<TTab> FPages;
  int32_t FActive = -1;
};
