#pragma once
// The contrast check of every road: each frame's texts heard from the renderer, and
// each text a window writes measured in the frame once it has stood still for two
// frames (its glyphs, the part of it the frame shows, the contrast against what is
// behind it). A text is measured once a road at each place, colour and size, again
// only when the frame later shows more of its glyphs.
#include <cxxabi.h>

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
      for (const TDrawnText& t : texts) Measure(Frame, t);
    FLast = std::move(texts);
  }
  const std::vector<std::string>& Failures() const { return FFailures; }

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
    if (std::getenv("WB_CONTRAST_SURVEY"))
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
  void Measure(const std::vector<uint16_t>& Frame, const TDrawnText& T) {
    // The glyphs its best look showed; done once it showed them all or was told.
    TMeasured& m = FMeasured[KeyOf(T)];
    if (m.Done) return;
    const TDrawnTextLook look = TDrawnTexts::Look(Frame, T);
    if (look.Shown <= m.Shown) return;
    m.Shown = look.Shown;
    m.Done = look.Whole();
    if (!TDrawnTexts::Fails(T, look, kLeast)) return;
    m.Done = true;
    const Twb_GrBasic* W = WindowAt(T.X + 4, T.Y + 4);
    std::string line = NameOf(W) + ": " + TDrawnTexts::Describe(T, look);
    if (std::getenv("WB_CONTRAST_SURVEY")) line += " on " + PictureUnder(Frame, T, W);
    FFailures.push_back(line);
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
  std::vector<std::string> FFailures;
  std::set<std::string> FShot;
};
