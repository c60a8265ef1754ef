/*
 * Runs the form on which the sea base's facilities are chosen, and ties it to the map scene and
 * the server. ReadSeaBaseStock fills the counts, while EnterSeaBaseEditor brings up the
 * headquarters map, creates the layout and shows the form. A click on a stock line goes through
 * LineAt and ChooseKind, which put a kind in hand; mode, kind and placing flag live in the layout,
 * not in the form. OK saves the layout together with the stock block, whereas cancel and the start
 * of a battle send a bare request. All three end in CloseEditor, which destroys the layout.
 */
#include "features/ships/Sea_Build.h"

#include <cstdio>

#include "features/ships/SeaZoneEdit.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/Fep_Draw.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/MapView.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;
constexpr uint16_t kCoordinateColour = 21, kSelectedBack = 31;
constexpr int32_t kLineLeft = 40, kLineTop = 45, kLineHeight = 25;
constexpr uint8_t kSeaBaseScene = 12;
constexpr uint16_t kSeaBaseMap = 9857;
constexpr TPoint kEditorView = {6900, 3700};
constexpr int32_t kGateQuestionTag = 9857;
// The editor kinds of the stock lines.
constexpr uint8_t kKindOfLine[TSea_Build::kFacilities] = {4, 5, 6, 2, 3};

void SendSeaBase(int Sub, const std::string& Data) {
  GameContext().Send(SendSeaBaseMsg, Sub, Data);
}

}  // namespace

TSea_Build::TSea_Build() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(520, 85, 260, 350);
  SetBorderWidth(8);
  FBackground = p.PictureNo("seaedit");
  const bool simplified = IsSimplifiedChinese(false);
  // Each button's handler captures this form, and the button is made with the form as its parent.
  const auto button = [&](int32_t X, int32_t Y, int32_t W, const std::string& Key, std::function<void()> Press) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, 20);
    SetButtonPicture(*b, Key);
    b->OnPress = [Press = std::move(Press)](TShiftState, int) { Press(); };
    return b;
  };
  FOk = button(26, 300, 48, "yes001", [this] { OkClick(); });
  FAdd = button(74, 300, 48, simplified ? "org015s" : "org015", [this] { AddModeClick(); });
  FRemove = button(122, 300, 48, simplified ? "bok010s" : "bok010", [this] { RemoveModeClick(); });
  FCancel = button(170, 300, 48, "yes002", [this] { CancelClick(); });
  FPageUp = button(205, 20, 18, "scr001", [this] { PrevPage(); });
  FPageDown = button(205, 240, 18, "scr002", [this] { NextPage(); });
  ShowPageButtons(false);
}

TSea_Build::~TSea_Build() {
  ForgetSessionSlot(&TShipsState::wb_SeaBuild, this);
}

const char* TSea_Build::NameOfLine(int32_t Line) {
  static constexpr const char* kNamesOfLines[kFacilities] = {"炮塔碉堡", "炮台", "水闸门", "大水雷", "小水雷"};
  return Line >= 0 && Line < kFacilities ? kNamesOfLines[Line] : "";
}

// Takes whole 7-byte records and ignores a shorter tail. The bytes 9D BF 00 00 C8 03 00 give item
// 49053 and count 3, so FStock[0] becomes 3. Foreign items are skipped, a facility without a
// record keeps its old count, and of two records for one item the later wins.
void TSea_Build::ReadStock(std::string_view Records) {
  for (; Records.size() >= 7; Records.remove_prefix(7)) {
    // Low byte first. The casts to uint8_t matter where char is signed: a byte such as 0x9D would
    // otherwise widen to a negative number and spoil the upper half.
    const auto u16 = [&](size_t At) {
      return static_cast<uint16_t>(static_cast<uint8_t>(Records[At]) | static_cast<uint8_t>(Records[At + 1]) << 8);
    };
    const uint16_t item = u16(0);
    if (item >= kFirstStockItem && item < kFirstStockItem + kFacilities)
      FStock[static_cast<size_t>(item - kFirstStockItem)] = u16(5);
  }
}

std::string TSea_Build::BuildStockBlock() const {
  std::string out;
  for (int32_t line = 0; line < kFacilities; ++line) {
    const auto item = static_cast<uint16_t>(kFirstStockItem + line);
    // The count is cut to 16 bits, the width it has in the record.
    const auto count = static_cast<uint16_t>(FStock[static_cast<size_t>(line)]);
    // Same layout as ReadStock takes in, with the item at 0 and the count at 5; ReadStock does not
    // look at the three bytes between them.
    out += {static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), 0, 0, static_cast<char>(200),
            static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
  }
  return out;
}

// Calling this creates a layout as a side effect. Code that only wants to know whether one exists
// has to use ZoneIfAny or Mode.
TKRS_SeaZoneEdit& TSea_Build::Zone() {
  if (!FZone) FZone = std::make_unique<TKRS_SeaZoneEdit>();
  return *FZone;
}

uint8_t TSea_Build::Mode() const { return FZone ? FZone->FMode : 0; }

void TSea_Build::ChooseKind() {
  TKRS_SeaZoneEdit& zone = Zone();
  const int32_t line = FPage * kLines + FSelection;
  if (line >= 0 && line < kFacilities) {
    if (FStock[static_cast<size_t>(line)] == 0) note_form::Notice("装置不足", 0);
    else zone.FChosenKind = kKindOfLine[line];
  } else {
    zone.FChosenKind = 0;
  }
  if (zone.FChosenKind != 0) zone.FPlacing = 1;
}

void TSea_Build::ShowForm() {
  SetVisible(true);
  if (Twb_MenuHandler* h = wb_MenuHandler) h->SetFocus(this);
}

void TSea_Build::ShowPageButtons(bool Shown) {
  FPageUp->SetVisible(Shown);
  FPageDown->SetVisible(Shown);
}

void TSea_Build::NextPage() {
  if (FPage == 1) return;
  FPage = 1;
}

void TSea_Build::PrevPage() {
  if (FPage == 0) return;
  FPage = 0;
}

// Has an effect only when coming from remove mode; a press while already adding leaves the
// selection and the kind in hand alone.
void TSea_Build::AddModeClick() {
  TKRS_SeaZoneEdit& zone = Zone();
  if (zone.FMode == 0) return;
  zone.FMode = 0;
  ShowPageButtons(true);
}

// A kind in hand belongs to add mode, so it is dropped together with the selection; coming back to
// add mode then starts with nothing chosen.
void TSea_Build::RemoveModeClick() {
  TKRS_SeaZoneEdit& zone = Zone();
  zone.FMode = 1;
  ShowPageButtons(false);
  FSelection = -1;
  zone.FPlacing = 0;
  zone.FChosenKind = 0;
}

void TSea_Build::CloseEditor() {
  // The layout's own Close has to run before reset destroys it. With FZone empty, the next
  // EnterSeaBaseEditor counts as a fresh start and loads its layout anew.
  if (FZone) FZone->Close();
  FZone.reset();
  Close();
}

void TSea_Build::OkClick() {
  // Saving must come first, because CloseEditor destroys the layout that is being saved.
  Zone().SaveLayout(BuildStockBlock());
  CloseEditor();
}

void TSea_Build::CancelClick() {
  SendSeaBase(3, std::string());
  CloseEditor();
}

void TSea_Build::Close() {
  DismissSessionWindow(this, &TShipsState::wb_SeaBuild);
}

int32_t TSea_Build::LineAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < kLines; ++i) {
    const int32_t top = Top + kLineTop + kLineHeight * i;
    if (X >= Left + kLineLeft && X < Left + kLineLeft + Width && Y >= top && Y < top + kLineHeight) return i;
  }
  return -1;
}

std::string TSea_Build::LineText(int32_t Line) const {
  const int32_t full = FPage * kLines + Line;
  const char* name = NameOfLine(full);
  // NameOfLine gives an empty text, not null, past the list; the whole second page therefore comes
  // out blank.
  if (!*name) return std::string();
  const std::string count = std::to_string(FStock[static_cast<size_t>(full)]);
  char text[64];
  // The widths count bytes, not characters, so how far a Chinese name is padded depends on the
  // encoding of the text.
  std::snprintf(text, sizeof text, "%-16s%4s", name, count.c_str());
  return text;
}

void TSea_Build::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  ShowPageButtons(false);
  const TMapView* view = wb_MapView;
  const TKRS_SeaZoneEdit* zone = FZone.get();
  const int32_t mx = zone ? zone->FMouseX : 0, my = zone ? zone->FMouseY : 0;
  // The shown position is the view's origin plus the mouse point kept by the layout: origin 6900,
  // 3700 and mouse 100, 50 read as 7000 3750. Without a layout the origin alone is shown.
  const std::string at = "座标：" + std::to_string((view ? view->FViewX : 0) + mx) + " " +
                         std::to_string((view ? view->FViewY : 0) + my);
  p.DrawText(0, Left + 40, Top + 280, 1, at, 18, 200, 0, kCoordinateColour, 0);
  if (Mode() == 1) {
    p.DrawText(0, Left + 136, Top + 25, 1, "拆除模式", 18, 200, 0, kYellow, 0);
    p.DrawText(0, Left + 72, Top + 45, 1, "请点选设施来拆除", 18, 200, 0, kYellow, 0);
    return;
  }
  ShowPageButtons(true);
  p.DrawText(0, Left + 136, Top + 25, 1, "新增模式", 18, 200, 0, kYellow, 0);
  for (int32_t i = 0; i < kLines; ++i)
    if (const std::string text = LineText(i); !text.empty())
      p.DrawText(0, Left + kLineLeft, Top + kLineTop + kLineHeight * i, 1, text, 18, 200, 0, kWhite, 0);
}

void TSea_Build::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  // Paint has already drawn names with counts; here the names are drawn again on top, red under
  // the mouse, and once more with a background for the selected line.
  if (Mode() == 0) {
    const int32_t hovered = LineAt(Handler.MouseX, Handler.MouseY);
    for (int32_t i = 0; i < kLines; ++i) {
      const char* name = NameOfLine(FPage * kLines + i);
      if (!*name) continue;
      const int32_t y = Top + kLineTop + kLineHeight * i;
      p.DrawText(0, Left + kLineLeft, y, 1, name, 18, 150, 0, i == hovered ? kRed : kWhite, 0);
      if (i == FSelection) p.DrawText(0, Left + kLineLeft, y, 0, name, 18, 130, kSelectedBack, kWhite, 0);
    }
  }
  if (GetBoundsRect().Contains(Handler.MouseX, Handler.MouseY)) Handler.Hover = this;
  // The children come after the form's own drawing, otherwise the background picture would cover
  // the buttons.
  DrawChildren(Handler);
}

void TSea_Build::MouseDown(TShiftState, int X, int Y) {
  if (Mode() != 0) return;
  // A press beside the lines keeps the earlier selection, and the code below then chooses that
  // line again.
  if (const int32_t line = LineAt(X, Y); line >= 0) FSelection = line;
  if (FSelection < 0 || FPage * kLines + FSelection >= kFacilities) return;
  ChooseKind();
  TKRS_SeaZoneEdit& zone = Zone();
  // Kind 6 is the sluice gate, which needs a yes or no first. The answer comes later, so the
  // callback looks the layout up again and does nothing if it has gone by then, instead of holding
  // a pointer to it.
  if (zone.FChosenKind == 6) {
    SetVisible(false);
    AskConfirm(kGateQuestionTag, "要新增或修复水闸门吗", [](bool Ok, int32_t) {
      if (TKRS_SeaZoneEdit* z = SeaZoneEdit()) z->OnGateConfirm(Ok);
    });
  } else if (zone.FChosenKind != 0) {
    SetVisible(false);
  } else {
    FSelection = -1;
    zone.FPlacing = 0;
  }
}

void TSea_Build::RightMouseDown(TShiftState, int, int) {
  TKRS_SeaZoneEdit& zone = Zone();
  // With the gate kind in hand a right press changes nothing; for the other kinds it empties the
  // hand and brings the form back.
  if (zone.FChosenKind == 6) return;
  zone.FChosenKind = 0;
  zone.FPlacing = 0;
  FSelection = -1;
  SetVisible(true);
  ShowPageButtons(false);
}

void SendSeaBaseRequest(int Sub, const std::string& Data) { SendSeaBase(Sub, Data); }

void SendLearnedPointConversion() {
  GameContext().Send(SendShipConvertMsg, 1, std::string());
}

// ---- Entering and leaving ----

void ReadSeaBaseStock(std::string_view Records) {
  if (!wb_GameSession) return;
  // Open makes the form when needed, so a form holding stock may exist without a layout.
  wb_GameSession->Open(&TShipsState::wb_SeaBuild).ReadStock(Records);
}

void EnterSeaBaseEditor(const std::string& Layout) {
  if (!wb_GameSession) return;
  TSceneState* scene = wb_SceneState;
  TSea_Build& form = wb_GameSession->Open(&TShipsState::wb_SeaBuild);
  // Must be read before Zone() below, which creates the layout and would make this false at all
  // times.
  const bool fresh = form.ZoneIfAny() == nullptr;
  TKRS_SeaZoneEdit& zone = form.Zone();
  if (fresh && scene) {
    // The editor's own scene kind 12 is recorded as 1; another kind, such as 0, is recorded
    // unchanged. This has to happen before FSceneKind is overwritten further down.
    zone.FSavedSceneKind = scene->FSceneKind == kSeaBaseScene ? 1 : scene->FSceneKind;
    // Only a tile map the editor replaces has to come back.
    if (scene->FMapNo != kSeaBaseMap && scene->FSceneKind == 0) zone.FSavedMap = scene->FMapNo;
  }
  if (TFep_Draw* map = wb_Draw) {
    // The map is loaded only if it is not already the current one, but the sea mask is loaded in
    // both cases.
    if (!scene || scene->FMapNo != kSeaBaseMap) map->LoadMap(std::to_string(kSeaBaseMap));
    map->LoadFixedSeaMask();
  }
  if (TMapView* view = wb_MapView) {
    view->FViewX = kEditorView.X;
    view->FViewY = kEditorView.Y;
  }
  if (scene) scene->FSceneKind = kSeaBaseScene;
  // A second call while the editor is open skips this, so edits in progress are not replaced by
  // the layout passed in.
  if (fresh) zone.LoadLayout(Layout);
  form.ShowForm();
}

bool CloseSeaBaseEditorForBattle() {
  TSea_Build* form = SessionSlot(&TShipsState::wb_SeaBuild);
  // Without a form, or while the battle flag is still zero, nothing is sent or closed and the
  // caller gets false.
  if (!form || !wb_CommandForm || wb_CommandForm->FSeaBattleFlag == 0) return false;
  SendSeaBase(3, std::string());
  form->CloseEditor();
  return true;
}
