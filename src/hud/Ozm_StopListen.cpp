#include "hud/Ozm_StopListen.h"

#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "hud/CommandForm.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "hud/HudState.h"

namespace {

constexpr uint8_t kAddSub = 4, kRemoveSub = 5;
constexpr uint8_t kReplyAdd = 1, kReplyRemove = 2;
constexpr int32_t kPickCursor = 6;
constexpr int32_t kButtonsTop = 50, kButtonsBottom = 70;
constexpr int32_t kStopRowsTop = 80, kStopRowStep = 21, kStopRowHeight = 16;
constexpr int32_t kMarkRight = 30, kStopRowRight = 224;
constexpr int32_t kStopThumbTop = 78;
constexpr int kStopListFont = 2;
constexpr std::string_view kPartnerMark = "“";

void Say(const char* text) { AddNotice(text, 0); }

struct TModeTexts {
  const char* Title;
  const char* Set;
  const char* Pick;
  const char* Prompt;
};
constexpr TModeTexts kTexts[] = {{"拒听名单", "设定拒听者", "点选拒听者", "请输入拒听者名字"},
                                 {"好友名单", "设定好友", "点选好友", "请输入好友名字"},
                                 {"拒收名单", "设定拒收者", "点选拒收者", "请输入拒收者名字"}};

const Twb_Player* PlayerByName(const std::string& name) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(name)) : nullptr;
}

const Twb_Player* PlayerById(int32_t id) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id)) : nullptr;
}

}  // namespace

TOzm_StopListen::TOzm_StopListen() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = p.PictureNo("add010");
  FCloseButton = AddCloseButton(this, 223, 5);
  FCloseButton->OnPress = [this](TShiftState, int) { CloseAndSave(); };
  FUpButton = new Twb_Button(this);
  SetButtonPicture(*FUpButton, "scr007");
  FUpButton->SetBounds(230, 60, 12, 12);
  FUpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  FDownButton = new Twb_Button(this);
  SetButtonPicture(*FDownButton, "scr008");
  FDownButton->SetBounds(230, Height - 32, 12, 12);
  FDownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  FThumb = new Twb_ScrollButton(this);
  FThumb->Picture = p.PictureNo("scr005");
  FThumb->Orientation = 1;
  FThumb->SetBounds(231, kStopThumbTop, 10, 10);
  FThumb->MinPos = kStopThumbTop;
  FThumb->MaxPos = Height - 50;
  FThumb->OnMove = [this] { ThumbMoved(); };
}

TOzm_StopListen::~TOzm_StopListen() {
  ForgetSessionSlot(&THudState::wb_StopListen, this);
}

TOzm_StopListen* OpenStopListen(uint8_t Mode, std::string_view Text) {
  // A list of the world's: the session owns it until it closes or the stay ends.
  if (!wb_GameSession) return nullptr;
  auto* window = &wb_GameSession->OpenNew(&THudState::wb_StopListen);
  window->OpenList(Mode, Text);
  return window;
}

int32_t TOzm_StopListen::Count() const {
  return static_cast<int32_t>(FMode == 2 ? FFriends.size() : FEntries.size());
}

const std::string& TOzm_StopListen::NameAt(int32_t Entry) const {
  static const std::string kNone;
  if (Entry < 0 || Entry >= Count()) return kNone;
  return FMode == 2 ? FFriends[static_cast<size_t>(Entry)].Name : FEntries[static_cast<size_t>(Entry)].Name;
}

void TOzm_StopListen::OpenList(uint8_t Mode, std::string_view Text) {
  FMode = Within(Mode, 1, 3) ? Mode : 1;
  FEntries.clear();
  FFriends.clear();
  const TCharacterListSettings lists = CharacterListSettings();
  if (FMode == 1 && lists.Valid() && !ReadRefuseListenFile(lists.RefuseListenFile, FEntries)) Say("读档不完整");
  if (FMode == 2 && lists.Valid() && !ReadFriendFile(lists.FriendFile, FFriends)) Say("读档不完整");
  if (FMode == 3)
    for (std::string& name : ParseRefuseReceiveList(Text)) FEntries.push_back({std::string(), std::move(name)});
  ResetScroll();
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
  MakeModal();
}

void TOzm_StopListen::MakeModal() {
  if (wb_MenuHandler && !FClosed) wb_MenuHandler->SetModal(1, this);
}

// ---- Scrolling ----

void TOzm_StopListen::Recount() {
  FFirstRow = std::clamp(FFirstRow, 0, std::max(Count() - kRowsShown, 0));
  FVisibleRows = std::min(Count() - FFirstRow, kRowsShown);
  UpdateThumb();
}

void TOzm_StopListen::ResetScroll() {
  FFirstRow = 0;
  Recount();
}

void TOzm_StopListen::ScrollUp() {
  if (FFirstRow > 0) --FFirstRow;
  Recount();
}

void TOzm_StopListen::ScrollDown() {
  if (FFirstRow < Count() - kRowsShown) ++FFirstRow;
  Recount();
}

void TOzm_StopListen::ScrollToEnd() {
  while (FFirstRow < Count() - kRowsShown) ScrollDown();
  Recount();
}

void TOzm_StopListen::UpdateThumb() {
  if (FThumb) FThumb->PlaceForRow(FFirstRow, Count() - kRowsShown);
}

void TOzm_StopListen::ThumbMoved() {
  if (Count() <= kRowsShown || !FThumb) return;
  FFirstRow = FThumb->RowOfThumb(Count() - kRowsShown, FFirstRow);
  FVisibleRows = std::min(Count() - FFirstRow, kRowsShown);
}

// ---- Adding ----

bool TOzm_StopListen::Listed(const std::string& Name) const {
  if (FMode == 2)
    return std::any_of(FFriends.begin(), FFriends.end(), [&](const TFriendListEntry& f) { return f.Name == Name; });
  return std::any_of(FEntries.begin(), FEntries.end(), [&](const TRefuseListenEntry& e) { return SameText(e.Name, Name); });
}

bool TOzm_StopListen::AddKnown(const std::string& Name, int32_t Id) {
  if (Listed(Name)) {
    Say("已经设定过");
    return false;
  }
  if (FMode == 1) FEntries.push_back({std::to_string(Id), Name});
  if (FMode == 2 && Id > kHighestServiceId) FFriends.push_back({std::string(kPlainFriendMark), Name, std::to_string(Id)});
  return true;
}

void TOzm_StopListen::RequestAdd(const std::string& Name) {
  if (FEntries.size() >= kRefuseReceiveLimit) {
    Say("设定人数已满");
    return;
  }
  const std::string name = CutName(Name);
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, kAddSub, name);
  if (wb_CommandForm) wb_CommandForm->FPendingRefuseName = name;
}

void TOzm_StopListen::NameTyped(bool Ok, const std::string& Text) {
  if (Ok && FMode == 3) {
    if (!Text.empty()) RequestAdd(Text);
  } else if (Ok) {
    const std::string name = CutName(Trim(Text));
    const Twb_Player* player = PlayerByName(name);
    if (name.empty()) {
      Say("姓名不能空白");
    } else if (FMode == 1 && Listed(name)) {
      Say("已经设定过");
    } else if (FMode == 1 && !player) {
      Say("此人目前不在线上");
    } else if (FMode == 1) {
      AddKnown(name, player->FId);
      const TCharacterListSettings lists = CharacterListSettings();
      if (lists.Valid()) lists.RefuseListenIds->push_back(std::to_string(player->FId));
    } else if (!player) {
      if (Listed(name))
        Say("已经设定过");
      else
        FFriends.push_back({std::string(kPlainFriendMark), name, "0"});
    } else {
      AddKnown(name, player->FId);
    }
    Recount();
  }
  MakeModal();
}

void TOzm_StopListen::AddPickedCharacter() {
  if (SessionSlot(&THudState::wb_StopListen) != this || !wb_MenuHandler) return;
  const auto* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler->Hover);
  if (!man) return;
  const Twb_Player* player = PlayerById(man->FId);
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!player || (own && own->FId == player->FId)) return;
  if (FMode == 3)
    RequestAdd(player->GetName());
  else
    AddKnown(player->GetName(), player->FId);
  Recount();
}

// ---- Removing and the server's answers ----

void TOzm_StopListen::RemoveAnswered(bool Ok) {
  MakeModal();
  if (!Ok || FSelected < 0 || FSelected >= Count()) return;
  if (FMode == 3) {
    if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, kRemoveSub, NameAt(FSelected));
    if (wb_CommandForm) wb_CommandForm->FPendingRefuseIndex = FSelected;
    return;
  }
  if (FMode == 2)
    FFriends.erase(FFriends.begin() + FSelected);
  else
    FEntries.erase(FEntries.begin() + FSelected);
  FSelected = -1;
  if (FFirstRow > 0) --FFirstRow;
  Recount();
}

void TOzm_StopListen::HandleServerReply(std::string_view Payload) {
  if (Payload.size() < 2) return;
  const auto kind = static_cast<uint8_t>(Payload[0]);
  const bool done = Payload[1] == 1;
  if (kind != kReplyAdd && kind != kReplyRemove) {
    WriteLog("refuse-to-receive answer of kind " + std::to_string(kind) + " ignored");
    return;
  }
  if (!done) {
    Say("新增失败");
    return;
  }
  Twb_CommandForm* panel = wb_CommandForm;
  if (kind == kReplyAdd) {
    FEntries.push_back({std::string(), panel ? panel->FPendingRefuseName : std::string()});
    ScrollToEnd();
    return;
  }
  const int32_t entry = panel ? panel->FPendingRefuseIndex : -1;
  if (entry < 0 || entry >= Count()) {
    WriteLog("refuse-to-receive removal of entry " + std::to_string(entry) + " of " + std::to_string(Count()) + " ignored");
    return;
  }
  FEntries.erase(FEntries.begin() + entry);
  if (FSelected == entry) FSelected = -1;
  Recount();
}

// ---- Closing ----

void TOzm_StopListen::CloseAndSave() {
  if (FClosed) return;
  FClosed = true;
  const TCharacterListSettings lists = CharacterListSettings();
  if (FMode == 1 && lists.Valid()) {
    lists.RefuseListenIds->clear();
    for (const TRefuseListenEntry& e : FEntries) lists.RefuseListenIds->push_back(e.Id);
    WriteRefuseListenFile(lists.RefuseListenFile, FEntries);
  }
  if (FMode == 2 && lists.Valid()) {
    SetSettingsFriends(lists, FFriends);
    WriteFriendFile(lists.FriendFile, FFriends);
  }
  if (FMode == 3 && wb_CommandForm) {
    wb_CommandForm->FPendingRefuseName.clear();
    wb_CommandForm->FPendingRefuseIndex = 0;
  }
  if (wb_Cursor) wb_Cursor->SetKind(0);
  FEntries.clear();
  FFriends.clear();
  DismissSessionWindow(this, &THudState::wb_StopListen);
}

// ---- Input ----

void TOzm_StopListen::MouseDown(TShiftState, int x, int y) {
  const int32_t rx = x - Left, ry = y - Top;
  const TModeTexts& texts = kTexts[FMode - 1];
  const bool friends = FMode == 2;
  const bool full = FMode == 3 && FEntries.size() >= kRefuseReceiveLimit;
  if (ry >= kButtonsTop && ry < kButtonsBottom) {
    if (Within(rx, 44, friends ? 108 : 124)) {
      if (full)
        Say("设定人数已满");
      else if (wb_TextInputForm)
        wb_TextInputForm->AskText(texts.Prompt, [](bool ok, const std::string& text) {
          if (SessionSlot(&THudState::wb_StopListen)) SessionSlot(&THudState::wb_StopListen)->NameTyped(ok, text);
        });
      return;
    }
    if (Within(rx, 140, friends ? 204 : 220)) {
      if (full) {
        Say("设定人数已满");
      } else if (wb_Cursor) {
        wb_Cursor->SetKind(kPickCursor);
        wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
          if (SessionSlot(&THudState::wb_StopListen)) SessionSlot(&THudState::wb_StopListen)->AddPickedCharacter();
        });
      }
      return;
    }
  }
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    if (!Within(ry, kStopRowsTop + kStopRowStep * i, kStopRowsTop + kStopRowHeight + kStopRowStep * i)) continue;
    const int32_t entry = FFirstRow + i;
    if (friends && rx >= 0 && rx < kMarkRight) {
      std::string& mark = FFriends[static_cast<size_t>(entry)].Mark;
      mark = mark == kPlainFriendMark ? std::string(kPartnerMark) : std::string(kPlainFriendMark);
      return;
    }
    if (Within(rx, kMarkRight, kStopRowRight)) {
      FSelected = entry;
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(entry, "确定要移除「" + NameAt(entry) + "」", [](bool ok, int32_t) {
          if (SessionSlot(&THudState::wb_StopListen)) SessionSlot(&THudState::wb_StopListen)->RemoveAnswered(ok);
        });
    }
    return;
  }
}

// ---- Drawing ----

void TOzm_StopListen::Draw(Twb_MenuHandler& handler) {
  FMouseX = handler.MouseX;
  FMouseY = handler.MouseY;
  Twb_Form::Draw(handler);
}

void TOzm_StopListen::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TModeTexts& texts = kTexts[FMode - 1];
  const bool friends = FMode == 2;
  p.DrawPicture(Picture, Left, Top, true);
  const int track = p.PictureNo("scr004");
  p.DrawPictureRect(track, Left + 239, Top + 85, TRect{0, 0, 10, 40}, true);
  p.DrawPictureRect(track, Left + 239, Top + 125, TRect{0, 100, 10, 296}, true);
  p.DrawText(kStopListFont, Left + 76, Top + 15, 1, texts.Title, 20, 224, 0, rgb565::kCyan, 0);
  const int32_t mx = FMouseX - Left, my = FMouseY - Top;
  const bool overButtons = my >= kButtonsTop && my < kButtonsBottom;
  const struct {
    const char* Text;
    int32_t X, Right;
  } labels[] = {{texts.Set, 44, friends ? 108 : 124}, {texts.Pick, 140, friends ? 204 : 220}};
  for (const auto& l : labels) {
    const bool hovered = overButtons && Within(mx, l.X, l.Right);
    p.DrawText(0, Left + l.X, Top + kButtonsTop, hovered ? 0 : 1, l.Text, 20, 80, rgb565::kRed, hovered ? rgb565::kGreen : rgb565::kYellow, 0);
  }
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t entry = FFirstRow + i;
    const int32_t y = kStopRowsTop + kStopRowStep * i;
    const bool hovered = Within(my, y, y + kStopRowHeight) && Within(mx, 10, kStopRowRight);
    const uint16_t colour = hovered || entry == FSelected ? rgb565::kYellow : rgb565::kWhite;
    const uint8_t transparent = hovered ? 0 : 1;
    if (friends) {
      const std::string& mark = FFriends[static_cast<size_t>(entry)].Mark;
      p.DrawText(0, Left + 13, Top + y, 0, mark, kStopRowHeight, 16, hovered ? rgb565::kRed : rgb565::kBlue, colour, 0);
      p.DrawText(0, Left + 40, Top + y, transparent, NameAt(entry), kStopRowHeight, 144, rgb565::kRed, colour, 0);
    } else {
      p.DrawText(0, Left + 26, Top + y, transparent, NameAt(entry), kStopRowHeight, 144, rgb565::kRed, colour, 0);
    }
  }
  if (friends && FVisibleRows > 0 && Within(mx, 0, kMarkRight - 1) && my >= kStopRowsTop &&
      my <= kStopRowsTop + kStopRowStep * (FVisibleRows - 1) + kStopRowHeight)
    p.DrawText(0, FMouseX + 15, FMouseY, 0, "设定交谈对象", kStopRowHeight, 96, rgb565::kYellow, rgb565::kDarkGrey, 0);
}
