// The construction's warehouse window and the ship windows' channel pop-up.
#include "features/ships/Ozm_BuildStock.h"


#include <functional>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatMenuTemp.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/ShipTables.h"
#include "hud/PanelStandIn.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/Ozm_ChannelPop.h"
#include "hud/NoteForm.h"
#include "hud/SelectTalkerForm.h"
#include "net/requests/ShipBuildRequests.h"
#include "net/requests/ShipsRequests.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace build_stock {

constexpr uint16_t kStockHintBack = 0xFFE0, kStockHintText = 2113;
constexpr uint16_t kStockBoxBack = 31, kStockBoxText = 0xFFFF, kStockNumberBack = 1344;
constexpr const char* kShipClassNames[8] = {"小艇", "快艇", "虎级战船", "龙级战船", "楼船", "铁甲大战船", "幽灵快艇", "爆炸船"};
constexpr const char* kStockSupplyNames[8] = {"粮食", "水手", "雷火弹", "迅雷弹", "火鸟弹", "天弓弹", "火炎弹", "霹雳弹"};

struct TStockButtonSpec {
  const char* Key;
  int32_t X, Y, W, H;
};

Twb_Button* BuildStockButton(Twb_GrBasic* Parent, const TStockButtonSpec& S, std::function<void()> Action) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(S.X, S.Y, S.W, S.H);
  SetButtonPicture(*b, S.Key);
  b->Visible = true;
  b->Enabled = true;
  b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
  return b;
}

bool BuildStockMouseOn(const Twb_MenuHandler& h, const TRect& r) {
  return h.MouseX >= r.Left && h.MouseX < r.Right && h.MouseY >= r.Top && h.MouseY < r.Bottom;
}

bool BuildStockMouseOnButton(const Twb_MenuHandler& h, const Twb_Button* b) {
  return b && b->Visible && BuildStockMouseOn(h, b->GetBoundsRect());
}

void BuildStockText(int32_t X, int32_t Y, const std::string& Text, int LineHeight, int Width, uint16_t Back, uint16_t Fore) {
  WidgetPaint().DrawText(0, X, Y, 0, Text, LineHeight, Width, Back, Fore, 0);
}

TOzm_BuildShip* BuildStockModel() { return BuildShip(); }

bool BuildStockOwnIsCaptain() {
  const TOzm_BuildShip* b = BuildShip();
  return b && GameContext().Role() && b->IsCaptain(static_cast<int32_t>(GameContext().Role()->FId));
}

}  // namespace build_stock

using namespace build_stock;

TOzm_BuildStock::TOzm_BuildStock() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(0, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  FChatBack = p.PictureNo("seaf33");
  FDiscardHighlight = p.PictureNo("seaf31");
  FHoverFrame = p.PictureNo("seaf22");
  FSelectedFrame = p.PictureNo("seaf23");

  FFinishButton = BuildStockButton(this, {"seaf21", 3, 8, 55, 26}, [this] { OnFinishClick(); });
  FChatEditor = new Twb_Editor(this);
  FChatEditor->SetBounds(246, 12, 336, 20);
  FChatEditor->SetMaxLength(84);
  FChatEditor->Visible = true;
  FChatEditor->Enabled = true;
  FChatEditor->OnEnter = [this](uint16_t&, TShiftState) { OnChatEnter(); };
  FChatEditor->OnPageUp = [this](uint16_t&, TShiftState) { OnChatPrev(); };
  FChatEditor->OnPageDown = [this](uint16_t&, TShiftState) { OnChatNext(); };
  FChannelListButton = BuildStockButton(this, {"btn001", 153, 12, 20, 20}, [this] {
    if (FChannelPop) FChannelPop->PopupAt(0, 0);
  });
  // The channel button takes the panel's list, channel and caption.
  FChannelButton = NewPanelChannelButton(this, false);
  FChannelButton->SetBounds(173, 13, 76, 20);
  FChannelButton->OnStep = [this](int32_t Index) {
    if (Twb_ControlForm* form = wb_ControlForm) {
      form->FChannel = Index;
      if (form->FChannelButton) form->FChannelButton->SetIndex(Index);
    }
    FocusChat();
    HideFourRowButtonsForClassOne();
  };
  FPageLeftButton = BuildStockButton(this, {"seaf29", 23, 74, 28, 28}, [this] { PageLeft(); });
  FPageRightButton = BuildStockButton(this, {"seaf30", 658, 74, 28, 28}, [this] { PageRight(); });
  FFiveLeftButton = BuildStockButton(this, {"seaf27", 136, -88, 16, 16}, [this] { FiveRowLeft(); });
  FFiveRightButton = BuildStockButton(this, {"seaf28", 552, -88, 16, 16}, [this] { FiveRowRight(); });
  FFourLeftButton = BuildStockButton(this, {"seaf27", 166, -32, 16, 16}, [this] { FourRowLeft(); });
  FFourRightButton = BuildStockButton(this, {"seaf28", 509, -32, 16, 16}, [this] { FourRowRight(); });
  FStackUpButton = BuildStockButton(this, {"seaf25", 62, 72, 10, 11}, [this] { StackUp(); });
  FStackDownButton = BuildStockButton(this, {"seaf26", 62, 89, 10, 11}, [this] { StackDown(); });

  FChannelPop = new TOzm_ChannelPop(1);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FChannelPop);
  Visible = true;
}

TOzm_BuildStock::~TOzm_BuildStock() {
  ForgetSessionSlot(&TShipsState::wb_BuildStock, this);
  if (FChannelPop) {
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(FChannelPop);
    delete FChannelPop;
    FChannelPop = nullptr;
  }
  if (wb_GameSession) wb_GameSession->Release(this);
}

void TOzm_BuildStock::Close() {
  for (auto& bar : FTimeBars) bar.reset();
  if (FChannelPop) {
    if (wb_MenuHandler) {
      if (wb_MenuHandler->Popup == FChannelPop) wb_MenuHandler->Popup = nullptr;
      wb_MenuHandler->RemoveForm(FChannelPop);
    }
    delete FChannelPop;
    FChannelPop = nullptr;
  }
  // Only a modal state of its own: a dialog up at the end keeps its own.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  ForgetSessionSlot(&TShipsState::wb_BuildStock, this);
  SetVisible(false);
  // Close may run inside the window's own message handling: it leaves the stack now
  // and is freed after the dispatch.
  if (wb_GameSession && wb_GameSession->Owns(this)) {
    wb_GameSession->Release(this);
    DismissForm(this);
  } else if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(this);
  }
}

void TOzm_BuildStock::FocusChat() {
  if (wb_MenuHandler && FChatEditor && FChatEditor->Visible) wb_MenuHandler->SetFocus(FChatEditor);
}

// ---- Drawing ----

void TOzm_BuildStock::Paint() {
  const TOzm_BuildShip* b = BuildStockModel();
  if (!b) return;
  IWidgetPaint& p = WidgetPaint();
  if (FChatEditor && FChatEditor->Visible) {
    p.DrawPicture(FChatBack, Left + 152, Top + 10, true);
    const std::string cls = b->FShipClass >= 1 && b->FShipClass <= 8 ? kShipClassNames[b->FShipClass - 1] : "";
    BuildStockText(142 + (112 - 8 * static_cast<int32_t>(cls.size())) / 2, 342, cls, 20, 300, 0, 21);
  }
  BuildStockText(75 + (138 - 8 * static_cast<int32_t>(b->FShipName.size())) / 2, 19, b->FShipName, 20, 300, 0, 0xFFE0);
  UpdateTimeBars();
  const TOzm_BuildShip* after = BuildStockModel();  // a report may end the stage
  if (!after) return;
  for (int32_t k = 1; k <= TOzm_BuildShip::kBuilders; ++k)
    if (after->FBuilders[k].Code != 0) BuildStockText(730, 43 + 105 * k, after->FBuilders[k].BuilderName, 16, 128, 1344, 0xFFFF);
}

void TOzm_BuildStock::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  Paint();
  const TOzm_BuildShip* b = BuildStockModel();
  if (!b) return;
  IWidgetPaint& p = WidgetPaint();
  const int32_t mx = h.MouseX, my = h.MouseY;
  if (TOzm_BuildShip::OnDiscardSpot(mx, my)) {
    if (b->FDragState != 0) p.DrawPicture(FDiscardHighlight, Left + 716, Top + 60, true);
    BuildStockText(748, 564, "丢弃", 20, 100, kStockHintBack, kStockHintText);
  }
  if (b->FSelectedColumn >= 1 && b->FSelectedColumn <= TOzm_BuildShip::kColumns) {
    const TRect r = TOzm_BuildShip::ColumnRect(b->FSelectedColumn);
    p.DrawPicture(FSelectedFrame, r.Left, r.Top, true);
  }
  if (BuildStockMouseOn(h, GetBoundsRect())) h.Hover = this;
  // The controls (the base's draw would paint the window a second time).
  DrawChildren(h);
  if (!b->FMaking && b->FDragState == 0) {
    if (const int32_t k = b->HitTest(TOzm_BuildShip::TRectList::Builders, mx, my); k > 0) {
      const std::string& name = b->FBuilders[k].Name;
      BuildStockText(mx - 8 * static_cast<int32_t>(name.size()), my - 20, name, 16, 200, kStockBoxBack, kStockBoxText);
      if (b->FBuilders[k].Code == 0) {
        const TRect r = TOzm_BuildShip::BuilderRect(k);
        p.DrawPicture(FHoverFrame, r.Left, r.Top, true);
      }
    } else if (const int32_t c = b->HitTest(TOzm_BuildShip::TRectList::Columns, mx, my); c > 0) {
      if (b->ColumnPart(c)) {
        const TRect r = TOzm_BuildShip::ColumnRect(c);
        p.DrawPicture(FHoverFrame, r.Left, r.Top, true);
      }
      const std::vector<std::string> lines = StoredPartLines(c);
      DrawLines(mx + 15, my - 40, lines);
      // The selected column's box ends in the part's place in its stack.
      if (c == b->FSelectedColumn && !lines.empty())
        BuildStockText(mx + 15, my - 40 + 20 * static_cast<int32_t>(lines.size()), std::to_string(b->FPositionNumber), 16, 24,
                  kStockNumberBack, kStockBoxText);
    } else if (const int32_t pos = b->HitTest(TOzm_BuildShip::TRectList::Positions, mx, my); pos > 0) {
      const int32_t cell = b->CellAtPosition(pos);
      if (cell > 0 && b->FCells[cell].Code != 0) {
        const TRect r = TOzm_BuildShip::PositionRect(pos);
        p.DrawPicture(FHoverFrame, r.Left, r.Top, true);
      }
      DrawLines(mx + 15, my - 40, CellPartLines(pos));
    }
  }
  const struct {
    Twb_Button* Button;
    const char* Hint;
  } hints[] = {{FStackUpButton, "快键 按「↑」"},
               {FStackDownButton, "快键 按「↓」"},
               {FPageLeftButton, "快键 按「←」"},
               {FPageRightButton, "快键 按「→」"}};
  for (const auto& hint : hints)
    if (BuildStockMouseOnButton(h, hint.Button)) BuildStockText(mx + 15, my, hint.Hint, 20, 200, kStockHintBack, kStockHintText);
  if (b->FDragState != 0) {
    if (b->FDragState > TOzm_BuildShip::kCellDrag) {
      const TRect r = TOzm_BuildShip::PositionRect(b->FDragState - TOzm_BuildShip::kCellDrag);
      p.DrawPicture(FSelectedFrame, r.Left, r.Top, true);
    }
    p.DrawPicture(FHoverFrame, mx - 30, my - 30, true);
  }
}

void TOzm_BuildStock::DrawLines(int32_t X, int32_t Y, const std::vector<std::string>& Lines) const {
  for (size_t i = 0; i < Lines.size(); ++i)
    BuildStockText(X, Y + 20 * static_cast<int32_t>(i), Lines[i], 16, 200, kStockBoxBack, kStockBoxText);
}

void TOzm_BuildStock::PartLines(const TOzm_BuildPart& Part, std::vector<std::string>& Lines) const {
  const TOzm_BuildShip* b = BuildStockModel();
  Lines.push_back(Part.Name);
  Lines.push_back("耐久度：" + std::to_string(Part.Durability));
  const int32_t index = b ? b->PartIndex(Part.Code) : -1;
  if (index < 0) return;
  const TShipItem& item = b->Parts()[index];
  if (item.Capacity != 0) Lines.push_back("置入量：" + std::to_string(item.Capacity));
  if (item.Power != 0) Lines.push_back("影响动力：" + std::to_string(item.Power));
  const uint16_t code = Part.Code;
  if (code == 20) Lines.push_back("射程：长程");
  if (code == 21 || code == 22) Lines.push_back("射程：中程");
  if (code == 23 || code == 24) Lines.push_back("射程：短程");
  if (code >= 40 && code <= 44) Lines.push_back(std::string("防御：") + kStockSupplyNames[code - 38]);
  if (code == 45) Lines.push_back(std::string("防御：") + kStockSupplyNames[2] + "," + kStockSupplyNames[6]);
}

std::vector<std::string> TOzm_BuildStock::StoredPartLines(int32_t Column) const {
  std::vector<std::string> lines;
  const TOzm_BuildShip* b = BuildStockModel();
  const TOzm_BuildPart* part = b ? b->ColumnPart(Column) : nullptr;
  if (!part) return lines;
  PartLines(*part, lines);
  return lines;
}

std::vector<std::string> TOzm_BuildStock::CellPartLines(int32_t Position) const {
  std::vector<std::string> lines;
  const TOzm_BuildShip* b = BuildStockModel();
  const int32_t cell = b ? b->CellAtPosition(Position) : 0;
  if (cell == TOzm_BuildShip::kCabin) return {"舰长室"};
  if (cell > 0 && b->FCells[cell].Code != 0) PartLines(b->FCells[cell], lines);
  return lines;
}

void TOzm_BuildStock::MouseDown(TShiftState, int X, int Y) {
  if (TOzm_BuildShip* b = BuildStockModel()) b->PickPart(X, Y);
}

// ---- Buttons ----

void TOzm_BuildStock::PageLeft() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0) return;
  if (b->FFirstPage < 2) {
    FPageLeftButton->Visible = false;
  } else {
    FPageRightButton->Visible = true;
    --b->FFirstPage;
  }
  if (b->FSelectedColumn != 0) b->FPositionNumber = b->FShownSlot[b->ColumnPage(b->FSelectedColumn)];
}

void TOzm_BuildStock::PageRight() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0) return;
  if (b->FFirstPage > 5) {
    FPageRightButton->Visible = false;
  } else {
    FPageLeftButton->Visible = true;
    ++b->FFirstPage;
  }
  if (b->FSelectedColumn != 0) b->FPositionNumber = b->FShownSlot[b->ColumnPage(b->FSelectedColumn)];
}

void TOzm_BuildStock::StackUp() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0 || b->FSelectedColumn == 0) return;
  const int32_t page = b->ColumnPage(b->FSelectedColumn);
  if (b->FShownSlot[page] < 2) {
    FStackUpButton->Visible = false;
  } else {
    FStackDownButton->Visible = true;
    --b->FShownSlot[page];
  }
  b->FPositionNumber = b->FShownSlot[page];
}

void TOzm_BuildStock::StackDown() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0 || b->FSelectedColumn == 0) return;
  const int32_t page = b->ColumnPage(b->FSelectedColumn);
  const int32_t shown = b->FShownSlot[page];
  if (shown < TOzm_BuildShip::kSlots && b->FWarehouse[page][shown + 1].Code != 0) {
    FStackUpButton->Visible = true;
    ++b->FShownSlot[page];
  } else {
    FStackDownButton->Visible = false;
  }
  b->FPositionNumber = b->FShownSlot[page];
}

void TOzm_BuildStock::FiveRowLeft() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0) return;
  if (b->FFiveRowStart < 14) {
    FFiveLeftButton->Visible = false;
  } else {
    FFiveRightButton->Visible = true;
    --b->FFiveRowStart;
  }
}

void TOzm_BuildStock::FiveRowRight() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0) return;
  if (b->FFiveRowStart >= TOzm_BuildShip::kFiveRowLast || b->FCells[b->FFiveRowStart + 5].Enabled == 0) {
    FFiveRightButton->Visible = false;
  } else {
    FFiveLeftButton->Visible = true;
    ++b->FFiveRowStart;
  }
}

void TOzm_BuildStock::FourRowLeft() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0) return;
  if (b->FFourRowStart < 29) {
    FFourLeftButton->Visible = false;
  } else {
    FFourRightButton->Visible = true;
    --b->FFourRowStart;
  }
}

void TOzm_BuildStock::FourRowRight() {
  TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FDragState != 0) return;
  if (b->FFourRowStart >= TOzm_BuildShip::kFourRowLast || b->FCells[b->FFourRowStart + 4].Enabled == 0) {
    FFourRightButton->Visible = false;
  } else {
    FFourLeftButton->Visible = true;
    ++b->FFourRowStart;
  }
}

void TOzm_BuildStock::OnFinishClick() {
  const TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FMaking || !BuildStockOwnIsCaptain()) return;
  if (Twb_MsgSender* rq = GameContext().Requests()) SendShipBuildFinish(*rq, b->FShipIndex);
}

void TOzm_BuildStock::ShowStackButtons() {
  FStackUpButton->Visible = true;
  FStackDownButton->Visible = true;
}

void TOzm_BuildStock::HideFourRowButtonsForClassOne() {
  const TOzm_BuildShip* b = BuildStockModel();
  if (!b || b->FShipClass != 1) return;
  FFourLeftButton->Visible = false;
  FFourRightButton->Visible = false;
}

void BuildStockShowStackButtons() {
  if (TOzm_BuildStock* w = SessionSlot(&TShipsState::wb_BuildStock)) w->ShowStackButtons();
}

// ---- Time bars ----

TRect TOzm_BuildStock::TimeBarRect(int32_t Slot) {
  if (Slot == 4) return TRect{732, 446, 794, 458};
  return TRect{732, 136 + 105 * (Slot - 1), 794, 148 + 105 * (Slot - 1)};
}

void TOzm_BuildStock::StartTimeBar(int32_t Slot) {
  auto bar = std::make_unique<TOzm_TimeBar>();
  bar->Setup(TOzm_TimeBar::kPictureBar, TRect{0, 0, 48, 6}, kBuildSeconds, 31, 21, TimeBarRect(Slot));
  FTimeBars[static_cast<size_t>(Slot)] = std::move(bar);
  FBuildDoneSent[static_cast<size_t>(Slot)] = false;
}

void TOzm_BuildStock::FreeTimeBar(int32_t Slot) {
  FTimeBars[static_cast<size_t>(Slot)].reset();
  FBuildDoneSent[static_cast<size_t>(Slot)] = false;
}

void TOzm_BuildStock::SendBuildDone(int32_t Slot) {
  const TOzm_BuildShip* b = BuildStockModel();
  if (Twb_MsgSender* rq = GameContext().Requests(); b && rq)
    SendShipBuildPartDone(*rq, b->FShipIndex, static_cast<uint8_t>(Slot));
}

void TOzm_BuildStock::UpdateTimeBars() {
  for (int32_t k = 1; k <= TOzm_BuildShip::kBuilders; ++k) {
    TOzm_TimeBar* bar = FTimeBars[static_cast<size_t>(k)].get();
    if (!bar) continue;
    bar->Draw();
    if (!bar->FFinished) continue;
    TOzm_BuildShip* b = BuildStockModel();
    if (!b) return;
    const bool captain = BuildStockOwnIsCaptain();
    if (captain) {
      SendBuildDone(k);
    } else if (GameContext().Role() && !b->FBuilders[k].BuilderName.empty() && GameContext().Role()->GetName() == b->FBuilders[k].BuilderName) {
      // The hired builder's own bar stays full until the server ends his stage; it
      // reports once.
      if (!FBuildDoneSent[static_cast<size_t>(k)]) SendBuildDone(k);
      FBuildDoneSent[static_cast<size_t>(k)] = true;
      return;
    }
    TOzm_BuildShip::TBuilderAnimation& a = b->FAnimation[k];
    a.Stage = 0;
    a.Frame = 0;
    a.StepTime = 0;
    if (b->FCaptainBuilderSlot == k) b->FCaptainBuilderSlot = 0;
    FreeTimeBar(k);
  }
}

// ---- Chat ----

void TOzm_BuildStock::OnChatEnter() { MirrorChatEnter(*FChatEditor); }
void TOzm_BuildStock::OnChatPrev() { MirrorChatHistory(*FChatEditor, true); }
void TOzm_BuildStock::OnChatNext() { MirrorChatHistory(*FChatEditor, false); }

void TOzm_BuildStock::SetChannel(int32_t Index) {
  if (Index < 0 || Index > 8) return;
  FChannelButton->SetIndex(Index);
  if (Twb_ControlForm* panel = wb_ControlForm) {
    panel->FChannel = Index;
    if (panel->FChannelButton) panel->FChannelButton->SetIndex(Index);
  }
  FocusChat();
}

void TOzm_BuildStock::PickChannel(int32_t Index) {
  SetChannel(Index);
  if (Index == 1 && SessionSlot(&THudState::wb_SelectTalkerForm)) SessionSlot(&THudState::wb_SelectTalkerForm)->FocusEditor();
}

int32_t TOzm_BuildStock::Channel() const { return FChannelButton ? FChannelButton->FIndex : 0; }

void TOzm_BuildStock::SetTalkTarget(const std::string& Name) {
  const Twb_PlayerManager* players = wb_PlayerManager;
  const Twb_Player* p = players ? players->GetByIndex(players->IndexOfName(Name)) : nullptr;
  if (!p) return note_form::Notice(Name + " 不在游戏中");
  if (wb_ControlForm) wb_ControlForm->FTalkTargetId = p->FId;
  if (wb_NoteForm) wb_NoteForm->AddChatLine("交谈对象设为 " + p->GetName(), 3, true, -1);
  SetChannel(1);
}
