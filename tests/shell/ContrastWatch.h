#pragma once
// The contrast check of every road: each frame's texts heard from the renderer, and
// each text a window writes measured in the frame once it has stood still for two
// frames (its glyphs, the part of it the frame shows, the contrast against what is
// behind it). A text is measured once a road at each place, colour and size, again
// only when the frame later shows more of its glyphs.
#include <cxxabi.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <cctype>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "DrawnTexts.h"
#include "FrameShot.h"
#include "engine/pictures/CachePicDB.h"
#include "hud/NoteForm.h"
#include "support/NotBuiltGate.h"
#include "hud/NoteForm2.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"

class TContrastWatch {
 public:
  // The least contrast a text must reach.
  static constexpr double kLeast = 4.5;

  void BeforeFrame() { FHeard.Clear(); }
  void AfterFrame(const std::vector<uint16_t>& Frame) {
    static const bool off = std::getenv("WB_CONTRAST_OFF") != nullptr;
    if (off) return;
    std::vector<TDrawnText> texts = FHeard.Take();
    if (texts == FLast)
      for (const TDrawnText& t : texts)
        if (!PassedOver(t)) Measure(Frame, t);
    FLast = std::move(texts);
  }
  // The texts measured that do not read, one line each, but those docs/limits.md
  // lists (its section "## Texts that do not read on the demo's pictures": lines
  // "- `Window` colour: why", the window's class as NameOf gives it without the
  // session's wrapper, the text colour in decimal).
  std::vector<std::string> Unlisted() const {
    std::ifstream limits(NotBuiltSourceRoot() + "/docs/limits.md");
    std::set<std::string> listed;
    bool inSection = false;
    for (std::string line; std::getline(limits, line);) {
      if (line.rfind("## ", 0) == 0) inSection = line == "## Texts that do not read on the demo's pictures";
      if (!inSection || line.rfind("- `", 0) != 0) continue;
      const size_t close = line.find("` ", 3), colon = line.find(':', close);
      if (close != std::string::npos && colon != std::string::npos)
        listed.insert(line.substr(3, close - 3) + " " + line.substr(close + 2, colon - close - 2));
    }
    std::vector<std::string> out;
    for (const TFailure& f : FFailures)
      if (!listed.count(f.Window + " " + std::to_string(f.Colour))) out.push_back(f.Line);
    return out;
  }

  static std::string NameOf(const Twb_GrBasic* W) {
    if (!W) return "(scene)";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*W).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(*W).name();
  }

 private:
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
  static std::map<int, std::string>& Keys() {
    static std::map<int, std::string> keys;
    return keys;
  }
 public:
  TContrastWatch() {
    if (std::getenv("WB_CONTRAST_DUMP")) FHeard.ListenToPictures();
    if (std::getenv("WB_CONTRAST_SURVEY") || std::getenv("WB_CONTRAST_DUMP"))
      SetPictureKeyObserver([](const std::string& Key, int No) {
        if (No >= 0) Keys()[No] = Key;
      });
  }
 private:
  // The interface picture drawn at the origin of the window or of one of its widgets
  // under the text whose pixels the frame shows around the text's first cell.
  static std::string PictureUnder(const std::vector<uint16_t>& Frame, const TDrawnText& T, const Twb_GrBasic* W) {
    if (!W || !wb_CachePicDB) return "?";
    std::vector<const Twb_GrBasic*> under{W};
    for (size_t i = 0; i < under.size(); ++i)
      for (int c = 0; c < under[i]->Children.Count(); ++c) {
        const Twb_GrBasic* k = under[i]->Children.Get(c);
        if (!k || !k->Visible) continue;
        const TPoint o = k->ScreenOrigin();
        if (T.X + 4 >= o.X && T.Y + 4 >= o.Y && T.X + 4 < o.X + k->Width && T.Y + 4 < o.Y + k->Height) under.push_back(k);
      }
    std::string best = "?";
    int bestMatched = 0;
    for (const Twb_GrBasic* u : under) {
      const TPoint o = u->ScreenOrigin();
      for (const auto& [no, key] : Keys()) {
        int w = 0, h = 0;
        if (!wb_CachePicDB->PictureSize(no, w, h)) continue;
        int matched = 0, all = 0;
        for (int y = T.Y; y < T.Y + 15; ++y)
          for (int x = T.X; x < T.X + 16; ++x) {
            const int px = x - o.X, py = y - o.Y;
            if (x < 0 || y < 0 || x >= 800 || y >= 600 || px < 0 || py < 0 || px >= w || py >= h) continue;
            ++all;
            matched += Frame[static_cast<size_t>(y) * 800 + x] == wb_CachePicDB->GetPixel(no, px, py);
          }
        // A picture of the widget's own size first: the slate of every placeholder
        // is alike.
        if (w == u->Width && h == u->Height) matched += 1000;
        if (all > 0 && matched % 1000 * 2 > all && matched > bestMatched) {
          bestMatched = matched;
          best = key + "@" + NameOf(u) + "(" + std::to_string(T.X - o.X) + "," + std::to_string(T.Y - o.Y) + ")";
        }
      }
    }
    return best;
  }
  // Two texts whose colour the client gives over whatever lies under them, which no
  // picture of the demo can carry: the message log's notice ticker, white and
  // transparent over the map and over every window (it reads on the map, not over a
  // light window: 1.3:1 on the paper of the dialogs), and its corner handle, the grey
  // "c" beside the clear button over the map (0x528A reaches 2.7:1 on black at best).
  static bool PassedOver(const TDrawnText& T) {
    for (const Twb_Form* log : {static_cast<const Twb_Form*>(wb_NoteForm), static_cast<const Twb_Form*>(wb_NoteForm2)})
      if (log && T.Y == log->Top + note_layout::kTickerTop && T.X >= log->Left + note_layout::kTextLeft) return true;
    return T.Text == "c" && T.FontColor == 0x528A;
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
  // The last picture drawn under the text's first glyph before the text: its key and
  // the text's place in it.
  static std::string PictureBehind(const TDrawnText& T) {
    const int px = T.X + 3, py = T.Y + 7;
    const auto& drawn = FramePictures();
    for (int i = std::min<int>(T.PicturesBefore, static_cast<int>(drawn.size())) - 1; i >= 0; --i) {
      const TPictureDrawn& p = drawn[static_cast<size_t>(i)];
      int w = 0, h = 0;
      if (!wb_CachePicDB || !wb_CachePicDB->PictureSize(p.PicNo, w, h)) continue;
      TRect src = p.Whole ? TRect{0, 0, w, h} : p.Src;
      TRect dest = p.Stretched ? p.Dest : TRect{p.X, p.Y, p.X + src.Right - src.Left, p.Y + src.Bottom - src.Top};
      if (px < dest.Left || py < dest.Top || px >= dest.Right || py >= dest.Bottom) continue;
      const auto k = Keys().find(p.PicNo);
      return (k == Keys().end() ? "#" + std::to_string(p.PicNo) : k->second) + "\t" + std::to_string(w) + "x" +
             std::to_string(h) + "\t" + std::to_string(T.X - dest.Left + src.Left) + "," +
             std::to_string(T.Y - dest.Top + src.Top);
    }
    return "-\t-\t-";
  }
  void Measure(const std::vector<uint16_t>& Frame, const TDrawnText& T) {
    // The glyphs its best look showed; done once it showed them all or was told.
    TMeasured& m = FMeasured[KeyOf(T)];
    if (m.Done) return;
    const TDrawnTextLook look = TDrawnTexts::Look(Frame, T);
    if (const char* dump = std::getenv("WB_CONTRAST_DUMP"); dump && m.Shown == 0 && look.Shown > 0) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::ofstream(dump, std::ios::app) << (info ? info->test_suite_name() : "?") << "\t"
                                         << NameOf(WindowAt(T.X + 4, T.Y + 4)) << "\t" << PictureBehind(T) << "\t" << T.X << ","
                                         << T.Y << "\t"
                                         << T.FontColor << "\t" << T.BackColor << "\t" << look.Contrast << "\t"
                                         << look.Shown << "/" << look.Glyphs << "\t" << T.Size << "\t" << T.Width << ","
                                         << T.LineHeight << "\t"
                                         << GbkToUtf8(T.Text) << "\n";
    }
    if (look.Shown <= m.Shown) return;
    m.Shown = look.Shown;
    m.Done = look.Whole();
    if (!TDrawnTexts::Fails(T, look, kLeast)) return;
    m.Done = true;
    const Twb_GrBasic* W = WindowAt(T.X + 4, T.Y + 4);
    std::string window = NameOf(W);
    if (window.rfind("TSessionWindow<", 0) == 0 && window.back() == '>') window = window.substr(15, window.size() - 16);
    std::string line = window + ": " + TDrawnTexts::Describe(T, look);
    if (std::getenv("WB_CONTRAST_SURVEY")) line += " on " + PictureUnder(Frame, T, W);
    FFailures.push_back({window, T.FontColor, line});
    if (const char* survey = std::getenv("WB_CONTRAST_SURVEY")) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      const std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "?";
      std::ofstream(survey, std::ios::app) << test << "\t" << line << "\n";
      if (const char* dir = std::getenv("WB_CONTRAST_SHOTS")) {
        const std::string name = test + "-" + NameOf(W);
        if (FShot.insert(name).second) {
          std::string file;
          for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
          setenv("WB_SHOT_FILE", (std::string(dir) + "/" + file + ".png").c_str(), 1);
          MaybeSaveFrameOf(Frame, "WB_SHOT_FILE");
        }
      }
    }
  }

  TDrawnTexts FHeard;
  std::vector<TDrawnText> FLast;
  struct TMeasured {
    int Shown = 0;
    bool Done = false;
  };
  std::unordered_map<uint64_t, TMeasured> FMeasured;
  struct TFailure {
    std::string Window;
    int32_t Colour;
    std::string Line;
  };
  std::vector<TFailure> FFailures;
  std::set<std::string> FShot;
};
