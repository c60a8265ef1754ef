/*
 * Asks the player for one line of text and hands the answer to a callback. AskText stores the
 * callback in OnText; Confirm and Cancel take it out before calling it, so one ask is answered
 * once. The list reads the dialog's Entries through its owner pointer, both to paint and to pick,
 * so whoever refills Entries must also give the list its new count. Close detaches the dialog and
 * the list, which are separate forms on the window stack, and leaves their freeing for later while
 * a menu handler exists.
 */
#include "items/Ozm_TextInputForm.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Folders.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/FileLog.h"
#include "items/ListPopAsks.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/TextFile.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TextEntry.h"
#include "ui/WidgetPaint.h"

TOzm_TextInputForm* wb_OzmTextInputForm = nullptr;

namespace {
constexpr uint16_t kEntryColor = 0xFFE0;
constexpr int32_t kPromptWrap = 208;
constexpr int32_t kLabelHeight = 14;
// Around the own figure, in map pixels, for the players standing near.
constexpr int32_t kNearWidth = 500, kNearHeight = 400;

// Positions are on the screen, not within the dialog: Paint and MouseDown use them without adding
// Left and Top, so the labels would not follow a moved dialog. The order must match the rows of
// PlaceTable.
constexpr std::array<TOzm_TextInputForm::TPlaceCategory, TOzm_TextInputForm::kPlaceCategories> kCategories{{
    {"城镇", 327, 226},
    {"门派", 370, 226},
    {"总坛", 413, 226},
    {"练功山洞", 456, 226},
    {"著名地点", 350, 256},
    {"(不分类)", 456, 256},
}};

// One row per category, in the order of kCategories; PlacesOf checks its index against
// kPlaceCategories alone, so there must be that many rows. The last row is written out and not
// gathered from the others: a new place has to be entered in every row that should show it. Built
// once, at the first call.
const std::vector<std::vector<const char*>>& PlaceTable() {
  static const std::vector<std::vector<const char*>> table{
      {"西夏", "大理", "京城", "扬州", "西夏镇", "大理镇", "京城小镇", "扬州小镇", "百花村", "雁阳村", "绿柳村",
       "剑芫村", "怀湘村", "天禄村", "梅村", "欣合村", "沁扬村", "青郎村", "莞香镇", "外国市集", "苗族市集",
       "回族市集"},
      {"少林", "武当", "峨嵋", "华山", "恒山", "终南山", "丐帮", "血刀", "星宿", "灵鹫", "青城派", "雪山派",
       "崆峒派", "衡山", "嵩山", "泰山", "明教", "桃花岛", "大理段氏", "昆仑", "逍遥"},
      {"破军", "贪狼", "天魁", "艮山", "巽风", "光明顶", "大燕城", "五毒城"},
      {"血刀洞", "马洞", "大理洞", "逍遥洞", "丐帮洞", "天禄洞", "梅庄洞", "扬州洞", "大兴安岭"},
      {"比武场", "扬州码头", "蝴蝶谷", "百花谷", "绝情谷", "黑龙潭", "黑木崖", "剑冢", "五毒教", "高昌迷宫",
       "光明顶", "天鹰教", "摩天崖", "梅庄", "药王庄"},
      {"比武场", "扬州码头", "西夏", "大理", "京城", "扬州", "破军", "贪狼", "天魁", "艮山", "巽风",
       "血刀洞", "马洞", "大理洞", "逍遥洞", "丐帮洞", "天禄洞", "梅庄洞", "扬州洞", "西夏镇", "大理镇",
       "京城小镇", "扬州小镇", "百花村", "雁阳村", "绿柳村", "剑芫村", "怀湘村", "天禄村", "梅村", "欣合村",
       "沁扬村", "青郎村", "少林", "武当", "峨嵋", "华山", "恒山", "终南山", "丐帮", "血刀", "星宿", "灵鹫",
       "大兴安岭", "莞香镇", "蝴蝶谷", "百花谷", "绝情谷", "黑龙潭", "青城派", "雪山派", "崆峒派", "黑木崖",
       "剑冢", "衡山", "五毒教", "嵩山", "高昌迷宫", "光明顶", "天鹰教", "摩天崖", "梅庄", "泰山", "药王庄",
       "外国市集", "苗族市集", "回族市集", "明教", "桃花岛", "大理段氏", "昆仑", "逍遥", "光明顶", "大燕城",
       "五毒城"},
  };
  return table;
}

// Left and top belong to the rectangle, right and bottom do not, so rectangles that share an edge
// never both claim a point.
bool Inside(const TRect& r, int32_t x, int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }
}  // namespace

// ---- The list ----

TOzm_TextInputPop::TOzm_TextInputPop(TOzm_TextInputForm* owner) : FOwner(owner) {
  SetBounds(90, 50, 140, 199);
  Picture = WidgetPaint().PictureNo("wix001");
  // Page buttons at (122, 4) and (122, 180), the thumb at (125, 20) travelling to 168.
  CreateScroller();
}

void TOzm_TextInputPop::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 140, 199}, true);
  p.DrawPictureRect(HighlightPicture, Left + 125, Top + 20, TRect{0, 0, 10, 150}, true);
  p.DrawPictureRect(HighlightPicture, Left + 125, Top + 170, TRect{0, 286, 10, 296}, true);
  const std::vector<std::string>& entries = FOwner->Entries;
  // Without a menu handler the mouse counts as (-1, -1), which lies outside the rows of a list on
  // the screen, so none is highlighted.
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int32_t i = FirstDrawn; i < VisibleRows; ++i) {
    const int32_t index = TopRow + i;
    if (index < 0 || index >= static_cast<int32_t>(entries.size())) break;
    // Rows are 20 apart and their hit area is 16 high: row 2 starts at Top + 62 and ends before
    // Top + 78. MouseDown repeats these numbers, so change both together.
    const int32_t y = Top + 22 + 20 * i;
    const bool hover = Inside(TRect{Left + 5, y, Left + 132, y + 16}, mx, my);
    p.DrawText(0, Left + 5, y, 1, entries[static_cast<size_t>(index)], 15, 128, hover ? rgb565::kRed : 0,
               hover ? rgb565::kGreen : rgb565::kBlue, 0);
  }
}

void TOzm_TextInputPop::MouseDown(TShiftState, int x, int y) {
  for (int32_t i = 0; i < VisibleRows; ++i) {
    const int32_t top = Top + 22 + 20 * i;
    if (Inside(TRect{Left + 4, top, Left + 132, top + 16}, x, y)) {
      // The row on the screen plus the scroll position: with TopRow 3, a press on row 2 picks
      // entry 5. A press below the last entry is sorted out by PickEntry.
      FOwner->PickEntry(TopRow + i);
      return;
    }
  }
}

// ---- The dialog ----

TOzm_TextInputForm::TOzm_TextInputForm(uint8_t listSource)
    : Twb_DialogForm(300, 170, 254, 240, "ash002"), ListSource(listSource) {
  FAnswerBox = true;
  IWidgetPaint& p = WidgetPaint();
  EditFramePicture = p.PictureNo("yes003");
  DropButton = new Twb_Button(this);
  SetButtonPicture(*DropButton, "ivt005");
  DropButton->SetBounds(182, 126, 17, 20);
  DropButton->OnPress = [this](TShiftState, int) { OpenList(); };
  OKButton = new Twb_ModalButton(this);
  PlaceButton(OKButton, 55, 180, "yes001");
  OKButton->SetFontColor(kEntryColor);
  OKButton->OnPress = [this](TShiftState, int) { Confirm(); };
  CancelButton = new Twb_ModalButton(this);
  PlaceButton(CancelButton, 137, 180, "yes002");
  CancelButton->SetFontColor(kEntryColor);
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
  Editor = new Twb_Editor(this);
  Editor->SetBounds(43, 120, 150, 32);
  Editor->SetFontColor(kEntryColor);
  Editor->CaretPicture = p.PictureNo("crt007");
  Editor->SetMaxLength(listSource == kLookUpItems ? kLookUpLength : 16);
  // Enter goes through the OK button instead of calling Confirm, so keyboard and mouse take the
  // same path.
  Editor->OnEnter = [this](uint16_t&, TShiftState) { OKButton->MouseDown(0, 0, 0); };
  Pop = new TOzm_TextInputPop(this);
  // The list goes onto the stack here, while the dialog itself is put there by its creator. Close
  // has to take off both.
  if (wb_MenuHandler) wb_MenuHandler->AddForm(Pop);
  FillEntries();
  Pop->SetItemCount(static_cast<int32_t>(Entries.size()));
}

// After Close has run with a menu handler, Pop is null and the delete does nothing. The global is
// cleared only if it still names this dialog, because a new one may already have taken its place.
TOzm_TextInputForm::~TOzm_TextInputForm() {
  delete std::exchange(Pop, nullptr);  // takes itself off the stack
  if (wb_OzmTextInputForm == this) wb_OzmTextInputForm = nullptr;
}

void TOzm_TextInputForm::AskText(const std::string& prompt, TOnText onText) {
  // Counted at once, even if the opening is put off, so that Cancel notices an ask made by its own
  // callback.
  ++FAsks;
  // The opening may run after AskText has returned, so it keeps its own copies of the prompt and
  // the callback. OnText is set when it runs; until then Confirm has nothing to answer.
  const auto opening = [this, prompt, onText = std::move(onText)] {
    Editor->SetAlignment(0);
    Editor->SetNumeric(0);
    Editor->Clear();
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(Editor);
    OnText = onText;
    Prompt = prompt;
    PlacePrompt(prompt);
    // Asked again from its own cancel: the pressed button's hide is dropped.
    OKButton->Release();
    CancelButton->Release();
    if (!wb_MenuHandler) return;
    wb_MenuHandler->CancelHide(this);
    wb_MenuHandler->SetModal(1, this);
  };
  // Asked again from its own answer it goes on at once; asked while another box waits
  // for the player, it shows once that one is answered.
  if (WaitsForAnswer()) opening();
  else OpenNowOrInTurn(opening);
}

// Closes first and answers afterwards, so the callback finds the global empty and can create
// another dialog.
void TOzm_TextInputForm::Confirm() {
  if (!OnText) return;
  // Text and callback are moved into locals because Close deletes the dialog when there is no menu
  // handler; after that call no member may be touched.
  const std::string text = Editor->Text;
  const TOnText onText = std::exchange(OnText, nullptr);
  Close();
  onText(true, text);
}

// Answers first and closes afterwards, the reverse of Confirm, so that the callback can ask again
// in the same dialog. If FAsks was 1 and the callback's AskText makes it 2, the dialog stays; if
// it is still 1, it closes.
void TOzm_TextInputForm::Cancel() {
  const uint32_t asks = FAsks;
  // OnText is emptied before the call; clearing it afterwards would wipe out the callback of a new
  // ask.
  if (const TOnText onText = std::exchange(OnText, nullptr)) onText(false, std::string());
  if (FAsks == asks) Close();
}

void TOzm_TextInputForm::Close() {
  if (FClosed) return;
  FClosed = true;
  Entries.clear();
  if (wb_OzmTextInputForm == this) wb_OzmTextInputForm = nullptr;
  if (!wb_MenuHandler) {
    delete this;  // no stack: no handler of the dialog can be running
    return;
  }
  // Modality is given up only if this dialog holds it; another form's stays untouched.
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  // Pop is nulled before the list is queued for freeing. Otherwise the destructor would delete the
  // same list a second time.
  if (TOzm_TextInputPop* pop = std::exchange(Pop, nullptr)) {
    wb_MenuHandler->RemoveForm(pop);
    pop->SetVisible(false);
    wb_MenuHandler->FreeLater(pop);
  }
  wb_MenuHandler->RemoveForm(this);
  SetVisible(false);
  wb_MenuHandler->FreeLater(this);
}

void TOzm_TextInputForm::OpenList() {
  if (!Pop) return;
  Pop->PopupAt(Left + 51, Top + 153);
  // The other sources keep the entries read by the constructor; places are read again because the
  // category may have changed since.
  if (ListSource != kPlaces) return;
  FillEntries();
  if (!Entries.empty()) Editor->SetText(Entries.front());
  // The count must follow the refill: going from the first category to the third takes the list
  // from 22 entries to 8, and the scroll range with it.
  Pop->SetItemCount(static_cast<int32_t>(Entries.size()));
  // The refilled list starts at its top, and its thumb with it.
  Pop->SyncThumb();
}

// Starts from an empty list, so a source that has nothing to give, or an unknown one, leaves no
// old entries behind.
void TOzm_TextInputForm::FillEntries() {
  Entries.clear();
  switch (ListSource) {
    case kOrganisations:
      Entries = list_pop::OrganisationNames();
      break;
    case kFriends:
      Entries = list_pop::FriendNames();
      break;
    case kNearbyPlayers: {
      int32_t x = 0, y = 0;
      // From a position of (1000, 900) the search covers 500 to 1500 across and 500 to 1300 down.
      // Without a known position the list stays empty.
      if (list_pop::OwnPosition(x, y))
        Entries = list_pop::NearbyPlayerNames(TRect{x - kNearWidth, y - kNearHeight, x + kNearWidth, y + kNearHeight});
      break;
    }
    case kLookUpItems:
      Entries = ReadLookUpItems(LookUpFileName());
      break;
    case kPlaces:
      Entries = PlacesOf(PlaceCategory);
      break;
    case kWorkPermits:
      // Mode 1 offers the friends instead of the permitted names. Of the latter, empty ones are
      // left out, so no blank row appears that would clear the editor when pressed.
      if (list_pop::WorkPermitMode() == 1) {
        Entries = list_pop::FriendNames();
      } else {
        for (std::string& name : list_pop::WorkPermitNames())
          if (!name.empty()) Entries.push_back(std::move(name));
      }
      break;
    default:
      break;
  }
}

void TOzm_TextInputForm::PickEntry(int32_t index) {
  // The range check matters for short lists: with 3 entries, a press on the sixth row arrives here
  // as index 5 and is ignored.
  if (index >= 0 && index < static_cast<int32_t>(Entries.size())) Editor->SetText(Entries[static_cast<size_t>(index)]);
}

const TOzm_TextInputForm::TPlaceCategory& TOzm_TextInputForm::PlaceCategoryAt(int category) {
  // An index out of range goes to the nearest end, 9 to 5 and -1 to 0, so the reference is valid
  // for any argument. PlacesOf answers such an index with an empty list instead.
  return kCategories[static_cast<size_t>(std::clamp(category, 0, kPlaceCategories - 1))];
}

std::vector<std::string> TOzm_TextInputForm::PlacesOf(int category) {
  if (category < 0 || category >= kPlaceCategories) return {};
  const auto& names = PlaceTable()[static_cast<size_t>(category)];
  return {names.begin(), names.end()};
}

std::string TOzm_TextInputForm::LookUpFileName() { return wb_ProgramFolder + "prlfile\\LookUpItem.txt"; }

std::vector<std::string> TOzm_TextInputForm::ReadLookUpItems(const std::string& fileName) {
  std::vector<std::string> lines;
  // No look-up made yet: no file, and nothing to say.
  if (!FileExists(fileName) && !DirectoryExists(fileName)) return lines;
  try {
    TTextFileReader file(fileName);
    std::string line;
    while (file.ReadLine(line)) {
      // A line of one single-byte and 15 double-byte characters has 31 bytes and is cut to 29,
      // since byte 30 would be half a character.
      line.resize(static_cast<size_t>(GbkCutWithin(line, kLookUpLength)));
      lines.push_back(line);
    }
  } catch (const EStreamError& e) {
    // The list stays empty; the player can still type the name.
    WriteErrorLog("look-up list: " + std::string(e.what()));
    // Lines read before the failure are dropped too, so the list is either complete or empty.
    lines.clear();
  }
  return lines;
}

// Allows 8 pixels for each byte of the label: a 4-byte label at (327, 226) reaches to (359, 240).
// Painting and pressing both use this rectangle, so what is lit is also what reacts.
TRect TOzm_TextInputForm::LabelRect(int category) {
  const TPlaceCategory& c = PlaceCategoryAt(category);
  const auto width = static_cast<int32_t>(std::char_traits<char>::length(c.Label)) * 8;
  return TRect{c.X, c.Y, c.X + width, c.Y + kLabelHeight};
}

void TOzm_TextInputForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  // The two ends of the frame picture around the editor.
  p.DrawPictureRect(EditFramePicture, Left + 43, Top + 128, TRect{0, 0, 130, 32}, true);
  // The pieces are 130 and 40 wide and meet at Left + 173, giving a frame of 170 from a picture
  // used up to column 158; columns 118 to 130 appear twice.
  p.DrawPictureRect(EditFramePicture, Left + 173, Top + 128, TRect{118, 0, 158, 32}, true);
  if (!Prompt.empty())
    p.DrawText(0, Left + TextX, Top + TextY, 1, Prompt, kLineHeight, kPromptWrap, PromptBackColor, PromptColor, 0);
  if (ListSource != kPlaces) return;
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int c = 0; c < kPlaceCategories; ++c) {
    const TRect r = LabelRect(c);
    uint16_t color = rgb565::kDarkGrey, back = 0;
    // The chosen category is tested before the mouse, so it keeps its own colours while the mouse
    // is over it.
    if (c == PlaceCategory) {
      color = rgb565::kBlue;
      back = rgb565::kGreen;
    } else if (Inside(r, mx, my)) {
      color = rgb565::kBlue;
      back = rgb565::kYellow;
    }
    p.DrawText(0, r.Left, r.Top, 1, kCategories[static_cast<size_t>(c)].Label, kLabelHeight, r.Right - r.Left, back,
               color, 0);
  }
}

void TOzm_TextInputForm::MouseDown(TShiftState, int x, int y) {
  if (ListSource != kPlaces) return;
  for (int c = 0; c < kPlaceCategories; ++c) {
    if (!Inside(LabelRect(c), x, y)) continue;
    // Must be set before OpenList, which refills the list from PlaceCategory and puts the first
    // place into the editor.
    PlaceCategory = static_cast<uint8_t>(c);
    OpenList();
    return;
  }
}
