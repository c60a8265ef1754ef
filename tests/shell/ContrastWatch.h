#pragma once
// The contrast check of every road: each frame's texts heard from the renderer, and
// each text a window writes measured in the frame once it has stood still for two
// frames (its glyphs, the part of it the frame shows, the contrast against what is
// behind it). A text is measured once a road at each place, colour and size, again
// only when the frame later shows more of its glyphs. The few texts that cannot read
// under the client's colours are passed over by the table kCannotRead below.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "DrawnTexts.h"
#include "engine/pictures/CachePicDB.h"
#include "hud/NoteForm.h"
#include "hud/NoteForm2.h"
#include "platform/CodePage.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"

// A text that does not read whatever picture the demo gives, with the reason: its
// window (as TContrastWatch::WindowName gives it, "(scene)" for none), its colour,
// and the box its top-left corner lies in, relative to the window's (the screen's for
// the scene). docs/limits.md, "Texts that do not read under the client's colours",
// tells each cause with its figures.
struct TCannotRead {
  const char* Window;
  int32_t Colour;
  int Left, Top, Right, Bottom;
  const char* Reason;
};
inline constexpr TCannotRead kCannotRead[] = {
    {"(scene)", 0, 0, 0, 0, 0, "none yet"},
};

class TContrastWatch {
 public:
  // The least contrast a text must reach.
  static constexpr double kLeast = 4.5;

  TContrastWatch() {
    if (!Dump()) return;
    FHeard.ListenToPictures();
    SetPictureKeyObserver([](const std::string& Key, int No) {
      if (No >= 0) Keys()[No] = Key;
    });
  }
  ~TContrastWatch() {
    if (Dump()) SetPictureKeyObserver(nullptr);
  }
  TContrastWatch(const TContrastWatch&) = delete;
  TContrastWatch& operator=(const TContrastWatch&) = delete;

  void BeforeFrame() { FHeard.Clear(); }
  void AfterFrame(const std::vector<uint16_t>& Frame) {
    std::vector<TDrawnText> texts = FHeard.Take();
    if (texts == FLast)
      for (const TDrawnText& t : texts)
        if (!OnTheTicker(t)) Measure(Frame, t);
    FLast = std::move(texts);
  }
  // The texts measured that do not read, one line each, but those kCannotRead names.
  const std::vector<std::string>& Failures() const { return FFailures; }

  // A window's class without the session's wrapper; "(scene)" for none.
  static std::string WindowName(const Twb_GrBasic* W) {
    if (!W) return "(scene)";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*W).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string out = status == 0 && name ? name.get() : typeid(*W).name();
    if (out.rfind("TSessionWindow<", 0) == 0 && out.back() == '>') out = out.substr(15, out.size() - 16);
    return out;
  }
  // The topmost shown window of the stack at the screen point; null over the scene.
  static const Twb_GrBasic* WindowAt(int X, int Y) {
    if (!wb_MenuHandler) return nullptr;
    const auto& list = wb_MenuHandler->FormList;
    for (int i = list.Count() - 1; i >= 0; --i) {
      const Twb_GrBasic* w = list.Get(i);
      if (!w || !w->Visible) continue;
      const TPoint o = w->ScreenOrigin();
      if (X >= o.X && Y >= o.Y && X < o.X + w->Width && Y < o.Y + w->Height) return w;
    }
    return nullptr;
  }

 private:
  static const char* Dump() {
    static const char* dump = std::getenv("WB_CONTRAST_DUMP");
    return dump;
  }
  static std::map<int, std::string>& Keys() {
    static std::map<int, std::string> keys;
    return keys;
  }
  // The message log's notice ticker, white and transparent over whatever lies under
  // it: the map, and every window, since the log draws it on top of them all. It
  // reads on the map and the dark windows, never on a light one (1.3:1 on the
  // dialogs' paper), and no picture can carry both.
  static bool OnTheTicker(const TDrawnText& T) {
    for (const Twb_Form* log : {static_cast<const Twb_Form*>(wb_NoteForm), static_cast<const Twb_Form*>(wb_NoteForm2)})
      if (log && T.Y == log->Top + note_layout::kTickerTop && T.X >= log->Left + note_layout::kTextLeft) return true;
    return false;
  }
  static bool CannotRead(const std::string& Window, const TDrawnText& T, int X, int Y) {
    return std::any_of(std::begin(kCannotRead), std::end(kCannotRead), [&](const TCannotRead& c) {
      return Window == c.Window && T.FontColor == c.Colour && X >= c.Left && X < c.Right && Y >= c.Top &&
             Y < c.Bottom;
    });
  }
  // A text's place, colours, size and words in one number.
  static uint64_t KeyOf(const TDrawnText& T) {
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](uint64_t v) {
      for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 1099511628211ull;
    };
    for (const char c : T.Text) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    mix(static_cast<uint32_t>(T.X) | static_cast<uint64_t>(static_cast<uint32_t>(T.Y)) << 32);
    mix(static_cast<uint32_t>(T.FontColor) | static_cast<uint64_t>(static_cast<uint32_t>(T.BackColor)) << 32);
    mix(static_cast<uint32_t>(T.Width) | static_cast<uint64_t>(static_cast<uint32_t>(T.LineHeight)) << 32);
    mix(static_cast<uint64_t>(T.Size) << 8 | T.Style);
    return h;
  }
  // The last interface picture drawn under the text's first glyph before the text,
  // and the text's box (its glyph cells, as TDrawnTexts::Look reads them) in that
  // picture's pixels: "key<TAB>left,top,right,bottom", or "-<TAB>-" for none.
  static std::string PictureBehind(const TDrawnText& T) {
    const int px = T.X + 3, py = T.Y + 7;
    const auto& drawn = FramePictures();
    for (int i = std::min<int>(T.PicturesBefore, static_cast<int>(drawn.size())) - 1; i >= 0; --i) {
      const TPictureDrawn& p = drawn[static_cast<size_t>(i)];
      int w = 0, h = 0;
      if (!wb_CachePicDB || !wb_CachePicDB->PictureSize(p.PicNo, w, h)) continue;
      const TRect src = p.Whole ? TRect{0, 0, w, h} : p.Src;
      const TRect dest = p.Stretched ? p.Dest : TRect{p.X, p.Y, p.X + src.Right - src.Left, p.Y + src.Bottom - src.Top};
      if (px < dest.Left || py < dest.Top || px >= dest.Right || py >= dest.Bottom) continue;
      const auto k = Keys().find(p.PicNo);
      const TRect box = TDrawnTexts::CellBox(T);
      const int dx = src.Left - dest.Left, dy = src.Top - dest.Top;
      return (k == Keys().end() ? "#" + std::to_string(p.PicNo) : k->second) + "\t" + std::to_string(box.Left + dx) +
             "," + std::to_string(box.Top + dy) + "," + std::to_string(box.Right + dx) + "," +
             std::to_string(box.Bottom + dy);
    }
    return "-\t-";
  }
  void Measure(const std::vector<uint16_t>& Frame, const TDrawnText& T) {
    // The glyphs its best look showed; done once it showed them all or was told.
    TMeasured& m = FMeasured[KeyOf(T)];
    if (m.Done) return;
    const TDrawnTextLook look = TDrawnTexts::Look(Frame, T);
    const Twb_GrBasic* W = WindowAt(T.X + 4, T.Y + 4);
    const std::string window = WindowName(W);
    if (Dump() && m.Shown == 0 && look.Shown > 0) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::ofstream(Dump(), std::ios::app) << (info ? info->test_suite_name() : "?") << "\t" << window << "\t"
                                           << PictureBehind(T) << "\t" << T.FontColor << "\t" << T.BackColor << "\t"
                                           << look.Contrast << "\t" << look.Shown << "/" << look.Glyphs << "\t"
                                           << GbkToUtf8(T.Text) << "\n";
    }
    if (look.Shown <= m.Shown) return;
    m.Shown = look.Shown;
    m.Done = look.Whole();
    if (!TDrawnTexts::Fails(T, look, kLeast)) return;
    m.Done = true;
    const TPoint o = W ? W->ScreenOrigin() : TPoint{0, 0};
    if (CannotRead(window, T, T.X - o.X, T.Y - o.Y)) return;
    FFailures.push_back(window + " at (" + std::to_string(T.X - o.X) + ", " + std::to_string(T.Y - o.Y) +
                        ") in it: " + TDrawnTexts::Describe(T, look));
  }

  TDrawnTexts FHeard;
  std::vector<TDrawnText> FLast;
  struct TMeasured {
    int Shown = 0;
    bool Done = false;
  };
  std::unordered_map<uint64_t, TMeasured> FMeasured;
  std::vector<std::string> FFailures;
};
