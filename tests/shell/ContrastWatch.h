#pragma once
// The contrast check of every road: each frame's texts heard from the renderer, and
// each text a window writes measured in the frame once it has stood still for two
// frames (its glyphs, the part of it the frame shows, the contrast against what is
// behind it). A text is measured once a road at each place, colour and size, again
// only when the frame later shows more of its glyphs. The texts no ground of the demo
// mends are passed over by the table kCannotRead below, each with its reason.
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

// A text the watch passes over, with the reason: its window (as
// TContrastWatch::WindowName gives it, "(scene)" for none), its colour, and the box
// its top-left corner lies in, relative to the window's (the screen's for the scene).
// docs/limits.md, "Texts that do not read under the client's colours", tells each
// cause with its figures. A row's comment names the pictures under the text and the
// contrasts the roads measured.
struct TCannotRead {
  const char* Window;
  int32_t Colour;
  int Left, Top, Right, Bottom;
  const char* Reason;
};
// Another text of the opposite need lies at the same spot of a picture several windows
// (or one window's two states) share: a ground for one undoes the other. The comment
// names, after the figures, the colours of the texts that stand against it there.
inline constexpr const char kOpposed[] = "opposite shades at one spot of a shared picture";
// Drawn over the map (the name plates, the coordinates, the log's transparent rows and
// the grey corner "c"), whose ground no picture of the demo gives.
inline constexpr const char kOverTheMap[] = "over the map";
// On a face the client paints itself in its own colours (the play assistant, the
// top-up window, the yellow of a list's row on the red it paints under the hovered one).
inline constexpr const char kClientFace[] = "on a face the client paints";
// On a demo picture the grounds' rule leaves as drawn or paints only in part; not yet
// examined one by one.
inline constexpr const char kUnexamined[] = "not yet examined";
inline constexpr TCannotRead kCannotRead[] = {
    {"(scene)", 21130, 1, 45, 2, 46, kOverTheMap},  // - 1.5,1.52,1.53,1.56,1.57,1.61,1.64,1.66
    {"(scene)", 63488, 348, 290, 349, 291, kOverTheMap},  // - 3.37
    {"(scene)", 65504, 700, 14, 701, 15, kOverTheMap},  // - 3.65
    {"(scene)", 65535, 234, 280, 581, 471, kUnexamined},  // yu008 2.6,2.96,3.65,3.67,4.09,4.23,4.35
    {"TB_ChangeWordForm", 2113, 270, 22, 271, 23, kOpposed},  // clrball3 2.23: orange
    {"TB_DataForm", 2113, 10, 10, 11, 75, kOpposed},  // #628,lote02 1.05,1.62: white
    {"TB_DevilForm", 2113, 325, 335, 326, 336, kOpposed},  // sghost01 1.05
    {"TB_InputPriceForm", 2113, 45, 20, 46, 21, kOpposed},  // ash001 1.05
    {"TB_Num_Gift_Form", 2113, 39, 113, 40, 178, kOpposed},  // lote02 1.05,2.66: white
    {"TB_SelectNumForm", 2113, 15, 32, 472, 408, kOpposed},  // lote01,lote02,lote06 1.0,1.05,1.76: white, yellow
    {"TB_SetBackMusicForm", 1344, 60, 40, 61, 41, kOpposed},  // Cwugon2 1.53
    {"TB_SetItemPriceForm", 2113, 39, 90, 40, 107, kOpposed},  // lote02 1.05
    {"TB_StallInOutItemForm", 63488, 280, 90, 281, 91, kOpposed},  // clrball4 3.14
    {"TCard_System", 65504, 623, 411, 624, 412, kUnexamined},  // yu008 2.02
    {"TCard_System", 65535, 25, 153, 26, 154, kUnexamined},  // - 3.57
    {"TDay_Login", 65504, 70, 70, 231, 71, kUnexamined},  // cser_3 1.82,2.0
    {"TForm3", 33808, 19, 75, 367, 289, kClientFace},  // - 2.18,3.43,3.84
    {"TForm3", 63488, 250, 144, 381, 371, kClientFace},  // - 2.99
    {"TForm4", 33808, 319, 48, 320, 49, kClientFace},  // - 2.18
    {"TK_InputPriceForm", 2113, 45, 20, 46, 21, kOpposed},  // ash001 1.05
    {"TK_SetItemPriceForm", 2113, 39, 90, 40, 107, kOpposed},  // lote02 1.05
    {"TK_StallInOutItemForm", 63488, 280, 90, 281, 91, kOpposed},  // clrball4 3.14
    {"TOzm_Bonus", 2113, 74, 40, 75, 41, kOpposed},  // cwugon2 1.05
    {"TOzm_Bonus", 63488, 95, 50, 96, 81, kOpposed},  // add004 3.14
    {"TOzm_BuildStock", 21130, 779, 23, 780, 24, kOverTheMap},  // yu005 3.87
    {"TOzm_CasinoMenu", 65504, 115, 190, 116, 191, kOpposed},  // cwugon2 1.19
    {"TOzm_CasinoMenu", 65535, 64, 50, 132, 166, kOpposed},  // cwugon2 1.27,2.92: 0x0841, blue
    {"TOzm_FactionRule", 63488, 285, 150, 286, 151, kUnexamined},  // market06 2.49
    {"TOzm_Form", 31, 32, 30, 153, 265, kOpposed},  // Child02,add003,add005,amuse21,child02,cwugon1,lote02 1.52,1.84,2.05,2.21: red, white
    {"TOzm_Form", 2113, 20, 30, 161, 126, kOpposed},  // add005,amuse21,cwugon2 1.05,1.41,1.5,1.59,2.56,3.06: red, white
    {"TOzm_Form", 65535, 45, 80, 46, 153, kOpposed},  // cwugon2 1.27
    {"TOzm_MyFactionFeature", 31, 28, 30, 174, 112, kOpposed},  // amuse21 2.21
    {"TOzm_MyFactionFeature", 2113, 86, 30, 232, 173, kOpposed},  // myteam06 1.05
    {"TOzm_MyFactionForm", 2113, 58, 65, 170, 311, kOpposed},  // Life01,myteam06 1.05
    {"TOzm_MyFactionForm", 63488, 118, 24, 119, 25, kOpposed},  // ash004 3.14
    {"TOzm_RecordWugon", 31, 55, 15, 56, 16, kOpposed},  // ash001 2.21
    {"TOzm_SelReBuildShip", 1344, 50, 25, 51, 26, kOpposed},  // ash002 2.44
    {"TOzm_SetOrgFightDay", 63488, 15, 65, 16, 66, kOpposed},  // add007 3.14
    {"TOzm_Simulate", 65504, 30, 23, 31, 24, kOpposed},  // sghost01 1.26,1.37: navy, 0x0841
    {"TOzm_ViewChild", 31, 234, 60, 235, 286, kOpposed},  // lote02 2.21,3.21,4.06: white
    {"TQOR_HomeWorkForm", 63488, 10, 10, 11, 173, kOpposed},  // Wix001 3.14
    {"TQor_ExpelGang", 31, 20, 20, 21, 21, kOpposed},  // add003 2.21
    {"TQor_Laba_Select2", 31, 18, 80, 419, 165, kOpposed},  // ash005 2.21
    {"TQor_Laba_Select2", 2113, 18, 80, 419, 354, kOpposed},  // ash005 1.05,2.28: yellow, red
    {"TQor_Lotto2", 31, 18, 80, 419, 81, kOpposed},  // ash005 2.21
    {"TQor_Lotto2", 2113, 18, 80, 419, 251, kOpposed},  // ash005 1.05,3.86,4.5: yellow, red
    {"TQor_WCGHistoryForm", 31, 240, 80, 241, 81, kUnexamined},  // ash004 6.74,lost
    {"TQor_WCGHistoryForm", 1344, 16, 56, 255, 57, kOpposed},  // ash004 2.44
    {"TQor_WCGHistoryForm", 63488, 30, 20, 93, 346, kOpposed},  // ash004 3.14
    {"TQor_WCGHistoryForm", 65504, 52, 80, 241, 133, kUnexamined},  // ash004,sghost03 1.19,1.86,2.05,lost
    {"TSC_BodyGaurdReciveObjForm", 65504, 60, 80, 61, 96, kClientFace},  // get001 3.71,4.03: on red
    {"TSC_GMForm", 65504, 10, 80, 11, 270, kClientFace},  // add015 3.55,4.14,4.17: on red
    {"TSC_ShowAtrForm", 65504, 10, 122, 11, 123, kUnexamined},  // add015 4.09
    {"TTol_NormalForm", 63488, 400, 66, 401, 67, kOpposed},  // add009 3.14
    {"TTol_NormalForm", 64512, 65, -2, 66, -1, kOpposed},  // add009 1.69: blue
    {"TTol_PassForm", 2113, 41, 30, 42, 31, kUnexamined},  // add001 2.85
    {"TTol_SelBallForm", 2047, 102, 37, 103, 38, kOpposed},  // ash004 1.02
    {"TTol_SelBallForm", 63488, 70, 205, 71, 206, kOpposed},  // ash004 3.14
    {"TTol_SharkRaceMenu", 2113, 28, 140, 409, 181, kOpposed},  // ash005 1.05
    {"Tqor_Famous_BuyItem", 31, 50, 220, 51, 221, kOpposed},  // amuse21 2.21
    {"Tqor_Famous_BuyItem", 2113, 68, 158, 69, 159, kUnexamined},  // amuse21 3.2
    {"Tqor_NpcRaceForm", 63488, 40, 40, 41, 41, kOpposed},  // ash004 3.14
    {"Tqor_PetLifeSkillForm", 63519, 72, 71, 73, 72, kUnexamined},  // pad027 1.51,1.64
    {"Tqor_SelFamousFight_Num", 64512, 60, 10, 61, 11, kOpposed},  // ash002 1.96
    {"Tqor_Warkind_19_Form", 65535, 611, 57, 612, 58, kUnexamined},  // war19_01 1.43
    {"Twb_FactionRaceForm", 63488, 40, 40, 41, 71, kOpposed},  // ash004 3.14
    {"Twb_HorseNameForm", 2113, 20, 20, 21, 21, kOpposed},  // add005 1.05
    {"Twb_HorseNameForm", 63488, 40, 45, 41, 46, kOpposed},  // add005 1.23: blue, 0x0841
    {"Twb_ItemInfoForm", 63488, 290, 238, 291, 239, kUnexamined},  // trbox03 4.04
    {"Twb_NewInfoForm", 2113, 138, 33, 139, 34, kOpposed},  // add005 1.05
    {"Twb_NoteForm", 21, 166, 278, 167, 279, kOverTheMap},  // - 1.38
    {"Twb_NoteForm", 2002, 20, 128, 21, 129, kOverTheMap},  // - 2.93
    {"Twb_NoteForm", 2016, 20, 64, 21, 289, kOverTheMap},  // - 2.12,2.74,2.78,2.97,2.99,3.13,3.49
    {"Twb_NoteForm", 2046, 20, 96, 21, 113, kOverTheMap},  // - 3.12,3.32
    {"Twb_NoteForm", 65504, 52, 112, 181, 145, kOverTheMap},  // - 3.64,3.71
    {"Twb_NoteForm2", 21130, 231, 11, 232, 12, kOverTheMap},  // yu005 1.42,3.87
    {"Twb_ShoesOrDrug", 63488, 40, 40, 41, 61, kOpposed},  // add009 3.14
    {"Twb_SpecialForm", 63488, 48, 73, 169, 294, kOpposed},  // ash004 3.14
    {"Twb_WugonHistoryForm", 63488, 40, 40, 41, 41, kOpposed},  // ash004 3.14
    {"Twb_WugonRaceForm", 63488, 40, 40, 41, 41, kOpposed},  // ash004 3.14
    {"Twix_CastrateInfo", 2113, 65, 60, 66, 61, kUnexamined},  // - 1.52
    {"Twix_ExplainForm", 31, 34, 80, 35, 176, kOpposed},  // lote04 2.21
    {"Twix_HighLevelSkillRepair", 31, 170, 46, 171, 47, kOpposed},  // advskl04 1.62: white
    {"Twix_PermitWorkerForm", 31, 63, 22, 64, 23, kOpposed},  // add003 2.21
    {"Twix_PermitWorkerForm", 2113, 30, 50, 31, 51, kOpposed},  // add003 1.05
    {"Twix_PetSkillForm", 64512, 60, 25, 61, 26, kOpposed},  // add007 1.96
    {"Twix_PickUpForm", 31, 28, 16, 29, 43, kOpposed},  // add003 2.21
    {"Twix_TradeAnsForm", 63488, 20, 85, 21, 86, kOpposed},  // add001 3.14
    {"Twix_WuGonTrainInfo", 2113, 69, 48, 70, 49, kOpposed},  // teach01 1.05,3.06: green, yellow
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
