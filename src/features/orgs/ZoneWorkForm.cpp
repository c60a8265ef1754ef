/*
 * Runs the layout editor's window over state that mostly belongs to the headquarters view: the
 * tools set the view's edit mode or call it, and the list is rebuilt from its catalogues. A scheme
 * passes from OpenSchemes through OnSchemeSelected and OnSchemeClosed to ApplyScheme. FEditMode
 * tells these steps whether the dialog saves or loads, so it must keep its value from opening to
 * applying. Close and Cancel both end the window, the first confirming the edit in the view and
 * the second cancelling it.
 */
#include "features/orgs/ZoneWorkForm.h"

#include <algorithm>

#include "engine/Folders.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/EditorWindowParts.h"
#include "scene/Fep_KDraw.h"
#include "text/ChineseType.h"
#include "text/GBBIG5Convert.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/MessageForm.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ChooseForm.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "features/orgs/OrgsState.h"

namespace {

// In the order of the maps, so that map 9608 gives row 2 and the third name. The order must match
// the rows of the scheme file.
constexpr const char* kGroundNames[] = {"破军", "贪狼", "天魁", "艮山", "巽风", "光明顶", "大燕城", "五毒城"};

TFep_KDraw* View() { return wb_KDraw; }
int32_t Map() { return TFep_KBuildingNPC::CharacterMap(); }
// The row of the scheme file of the character's map.
int32_t SchemeRow() { return Map() - 9606; }
std::string SchemeFile() { return wb_ProgramFolder + TZoneSchemes::kFileName; }

}  // namespace

// ---- The window ----

TFep_ZoneWorkForm::TFep_ZoneWorkForm() {
  FList = new TFep_ListBox5(this);
  FList->WorkOwner = this;
  SetUpEditorWindow(*this, *FList, FPageUp, FPageDown, [this](int32_t By) { StepPage(FPage, By, *FList); });
  // The tool buttons carry their texts; the simplified set has its own pictures.
  const bool simplified = IsSimplifiedChinese(false);
  const std::string s = simplified ? "s" : "";
  // Decided once from the character's map; the two buttons keep their meaning for the life of the
  // window.
  const bool schemes = SchemeMap(Map());
  FTools[0] = EditorPictureButton(this, "Wix002" + s, 5, 200, 57, 20, [this] { Close(); });
  if (schemes)
    FTools[1] = EditorPictureButton(this, simplified ? "Btn_ARS" : "Btn_AR", 62, 200, 57, 20,
                                    [this] { OpenSchemes(true); });
  else
    FTools[1] = EditorPictureButton(this, "Wix003" + s, 62, 200, 57, 20, [this] { Undo(); });
  FTools[2] = EditorPictureButton(this, "Wix004" + s, 5, 220, 57, 20, [this] { Remove(); });
  if (schemes)
    FTools[3] = EditorPictureButton(this, simplified ? "Btn_ALS" : "Btn_AL", 62, 220, 57, 20,
                                    [this] { OpenSchemes(false); });
  else
    FTools[3] = EditorPictureButton(this, "Wix005" + s, 62, 220, 57, 20, [this] { PickUp(); });
  FTools[4] = EditorPictureButton(this, "Wix006" + s, 5, 240, 130, 20, [this] { ToggleOverlay(); });
  FClose = EditorCloseButton(this, 123, 0, [this] { Cancel(); });
  // Shown with every child: the buttons are made hidden.
  SetVisible(true);
  // The result is not needed: without a file the ten schemes of each row keep their default name
  // and no objects, and the dialog can still offer them.
  FSchemes.Load(SchemeFile());
  FillCatalogueList();
}

TFep_ZoneWorkForm::~TFep_ZoneWorkForm() {
  ForgetSessionSlot(&TOrgsState::wb_ZoneWorkForm, this);
}

const char* TFep_ZoneWorkForm::GroundName(int32_t Row) {
  return Row >= 0 && Row < static_cast<int32_t>(std::size(kGroundNames)) ? kGroundNames[Row] : "";
}

void TFep_ZoneWorkForm::SetStock(int32_t Code, int32_t Stock) {
  if (TFep_KDraw* v = View()) v->SetStock(Code, Stock);
  FillCatalogueList();
}

void TFep_ZoneWorkForm::FillCatalogueList() {
  FList->Clear();
  const TFep_KDraw* v = View();
  if (!v) return;
  const TFep_KDraw::TCatalogue which = v->CurrentCatalogue();
  const std::vector<TFep_KDraw::TCatalogueEntry>& table = v->Catalogue(which);
  // The count comes from CatalogueRows, not from the table's size, so the table must hold at least
  // that many entries.
  for (int32_t i = 0; i < TFep_KDraw::CatalogueRows(which); ++i) {
    const TFep_KDraw::TCatalogueEntry& e = table[static_cast<size_t>(i)];
    FList->AddItem(PadTo(e.Name, kNameWidth) + std::to_string(e.Stock));
  }
}

void TFep_ZoneWorkForm::FillStockPreview() {
  FList->Clear();
  const TFep_KDraw* v = View();
  if (!v) return;
  const TFep_KDraw::TCatalogue which = v->CurrentCatalogue();
  // The preview holds the three catalogues one after the other.
  size_t first = 0;
  // With sizes of 11, 42 and 9, the second catalogue starts at 11 and the third at 53.
  for (int t = 0; t < which; ++t) first += static_cast<size_t>(TFep_KDraw::kCatalogueSizes[t]);
  const std::vector<TFep_KDraw::TCatalogueEntry>& table = v->Catalogue(which);
  for (int32_t i = 0; i < TFep_KDraw::CatalogueRows(which); ++i)
    FList->AddItem(PadTo(table[static_cast<size_t>(i)].Name, kNameWidth) +
                   std::to_string(FPreview[first + static_cast<size_t>(i)]));
}

void TFep_ZoneWorkForm::PageUp() { StepPage(FPage, -1, *FList); }

void TFep_ZoneWorkForm::PageDown() { StepPage(FPage, 1, *FList); }

// Must run after the constructor, whose SetVisible(true) shows every child again. FPageUp and
// FPageDown must already exist.
void TFep_ZoneWorkForm::HidePageButtons() {
  FPageUp->SetVisible(false);
  FPageDown->SetVisible(false);
}

uint8_t TFep_ZoneWorkForm::FollowState() const {
  // The chosen row is applied at every drawing while the tool places or removes.
  const TFep_KDraw* v = View();
  // Relies on the order of the edit modes: those up to kRemove give 0, the later ones and a
  // missing view give 2.
  return v && v->FEditMode <= TFep_KDraw::kRemove ? 0 : 2;
}

// The value passed in is ignored; any call selects placing.
void TFep_ZoneWorkForm::SetFollowState(uint8_t) {
  // Choosing a row goes back to placing.
  if (TFep_KDraw* v = View()) v->FEditMode = TFep_KDraw::kPlace;
}

void TFep_ZoneWorkForm::SelectWorkPlace(int16_t Index) {
  if (TFep_KDraw* v = View()) v->SelectCatalogueEntry(Index);
}

void TFep_ZoneWorkForm::End() {
  ForgetSessionSlot(&TOrgsState::wb_ZoneWorkForm, this);
  DismissForm(this);
}

// The view is fetched before End, and no member of this form is used after it, since the form has
// then been dismissed.
void TFep_ZoneWorkForm::Close() {
  TFep_KDraw* v = View();
  End();
  if (v) v->ConfirmEdit();
}

void TFep_ZoneWorkForm::Cancel() {
  // Ignored while the choice dialog exists, because its callbacks hold a pointer to this form.
  if (wb_ChooseForm) return;
  TFep_KDraw* v = View();
  End();
  if (v) v->CancelEdit();
}

void TFep_ZoneWorkForm::Remove() {
  TFep_KDraw* v = View();
  if (wb_ChooseForm || !v) return;
  v->FEditMode = TFep_KDraw::kRemove;
  v->FArmed = true;
}

void TFep_ZoneWorkForm::PickUp() {
  if (TFep_KDraw* v = View()) {
    v->FEditMode = TFep_KDraw::kPickUp;
    v->FArmed = true;
  }
}

void TFep_ZoneWorkForm::Undo() {
  if (TFep_KDraw* v = View()) v->SwapUndo();
}

void TFep_ZoneWorkForm::ToggleOverlay() {
  if (TFep_KDraw* v = View(); v && !wb_ChooseForm) v->ToggleOverlay();
}

void TFep_ZoneWorkForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TFep_ZoneWorkForm::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  Paint();
  DrawListAndButtons(*FList, {FTools[0], FTools[1], FTools[2], FTools[3], FTools[4], FPageUp, FPageDown, FClose}, h);
}

// ---- Schemes ----

std::string TFep_ZoneWorkForm::ShownName(const std::string& Stored) {
  if (Stored == TZoneSchemes::kDefaultName || !IsSimplifiedChinese(false)) return Stored;
  return TGBBIG5Convert::Big5ToSimplifiedGB(Stored);
}

// The counterpart of ShownName: in simplified mode typed GB text is kept as traditional Big5,
// otherwise the bytes are kept as typed.
std::string TFep_ZoneWorkForm::StoredName(const std::string& Typed) {
  return IsSimplifiedChinese(false) ? TGBBIG5Convert::GBToTraditionalBig5(Typed) : Typed;
}

void TFep_ZoneWorkForm::OpenSchemes(bool Save) {
  TFep_KDraw* v = View();
  if (wb_ChooseForm || !v) return;
  v->FEditMode = Save ? TFep_KDraw::kSaveScheme : TFep_KDraw::kLoadScheme;
  // -1 means that no scheme is chosen yet; ApplyScheme does nothing while it stays so.
  FScheme = -1;
  v->FArmed = false;
  TB_ChooseForm::EnsureCreated();
  TB_ChooseForm* form = wb_ChooseForm;
  if (!form) return;
  form->Open(std::string(Save ? "储存总坛布置:" : "读取总坛布置:") + GroundName(SchemeRow()),
             [this](uint8_t Ok, int32_t Scheme) { OnSchemeClosed(Ok, Scheme); });
  form->Prepare(Save ? 1 : 2, [this](int32_t Scheme) { OnSchemeSelected(Scheme); });
}

void TFep_ZoneWorkForm::OnSchemeSelected(int32_t Scheme) {
  const TFep_KDraw* v = View();
  TB_ChooseForm* form = wb_ChooseForm;
  if (Scheme < 0 || Scheme >= TZoneSchemes::kSchemes || !v || !form) return;
  const std::string name = ShownName(FSchemes.Name(SchemeRow(), Scheme));
  if (v->FEditMode == TFep_KDraw::kSaveScheme) {
    form->SecondEditor->SetText(name);
  } else if (v->FEditMode == TFep_KDraw::kLoadScheme) {
    form->RedLabel->SetCaption(name);
    // Moves the start 4 to the left for each byte, which keeps the caption centred on 127 if a
    // byte is 8 wide: a 12-byte name starts at 127 - 48 = 79.
    form->RedLabel->SetLeft(127 - 4 * static_cast<int32_t>(name.size()));
    // Only the figures in the list change here; the editing table stays as it is until
    // ApplyScheme.
    BuildStockPreview(SchemeRow(), Scheme);
    FillStockPreview();
  }
  FScheme = Scheme;
}

void TFep_ZoneWorkForm::OnSchemeClosed(uint8_t Ok, int32_t Scheme) {
  // A dialog closed with -1 keeps the scheme selected last.
  if (Scheme != -1) FScheme = Scheme;
  if (Ok) return ApplyScheme();
  const TFep_KDraw* v = View();
  // A load given up leaves the preview's figures in the list, so the real stock is put back.
  if (v && v->FEditMode == TFep_KDraw::kLoadScheme) FillCatalogueList();
}

// Stock plus the objects now in the editing table, minus those of the scheme. With 2 in stock, 3
// placed and 6 in the scheme, the result is 2 + 3 - 6 = -1, one short.
void TFep_ZoneWorkForm::BuildStockPreview(int32_t Row, int32_t Scheme) {
  const TFep_KDraw* v = View();
  if (!v) return;
  // Only the objects whose model is exactly a catalogue base count.
  const auto add = [&](int32_t Model, int16_t By) {
    size_t at = 0;
    for (int t = 0; t < 3; ++t)
      for (const TFep_KDraw::TCatalogueEntry& e : v->Catalogue(static_cast<TFep_KDraw::TCatalogue>(t))) {
        // The place advances for every entry, matching or not, to stay in step with FPreview.
        // Entries with base 0 never match.
        if (e.Base != 0 && e.Base == Model) FPreview[at] = static_cast<int16_t>(FPreview[at] + By);
        ++at;
      }
  };
  // Filled in the order that add and FillStockPreview count in; the three catalogues together must
  // not exceed kPreview entries.
  size_t at = 0;
  for (int t = 0; t < 3; ++t)
    for (const TFep_KDraw::TCatalogueEntry& e : v->Catalogue(static_cast<TFep_KDraw::TCatalogue>(t)))
      FPreview[at++] = e.Stock;
  for (const TFep_Module& m : wb_KDraw->Layouts().FEdit)
    if (m.Model != 0) add(m.Model, 1);
  for (const TZoneSchemes::TEntry& e : FSchemes.Entries(Row, Scheme)) add(e.Model, -1);
}

void TFep_ZoneWorkForm::ApplyScheme() {
  TFep_KDraw* v = View();
  const int32_t row = SchemeRow();
  if (!v || FScheme < 0 || !TZoneSchemes::Valid(row, FScheme)) return;
  TFep_KBuildingNPC& layouts = v->Layouts();
  if (v->FEditMode == TFep_KDraw::kSaveScheme) {
    std::vector<TZoneSchemes::TEntry> objects;
    // Empty places and whatever IsLayoutObject refuses are left out, so the saved objects close
    // up. The index 0 is a filler, as SetEntries numbers by position.
    for (const TFep_Module& m : layouts.FEdit)
      if (TFep_KDraw::IsLayoutObject(m.Model, m.Column, Map()))
        objects.push_back({0, m.Model, static_cast<int16_t>(m.Column), static_cast<int16_t>(m.Row)});
    FSchemes.SetEntries(row, FScheme, objects);
    const TB_ChooseForm* form = wb_ChooseForm;
    FSchemes.SetName(row, FScheme, StoredName(form ? form->SecondEditor->Text : std::string()));
    // A failed write is reported, but the window still closes and the layout is confirmed.
    if (!FSchemes.Save(SchemeFile())) ShowSaveFailed("建筑方案");
    return Close();
  }
  if (v->FEditMode != TFep_KDraw::kLoadScheme) return;
  // The check follows the scheme applied, whatever row was shown last.
  BuildStockPreview(row, FScheme);
  // One negative figure refuses the whole scheme. The editing table has not been touched yet, so
  // restoring the list is enough and the window stays open.
  if (std::any_of(FPreview.begin(), FPreview.end(), [](int16_t p) { return p < 0; })) {
    FillCatalogueList();
    AddNotice("原料不够");
    return;
  }
  // Emptied first, so that no object of the old layout remains between those of the scheme.
  layouts.FEdit.fill(TFep_Module{});
  for (const TZoneSchemes::TEntry& e : FSchemes.Entries(row, FScheme)) {
    // Each object returns to its own place in the scheme. The index can reach 1,499, so FEdit
    // needs at least 1,500 places.
    TFep_Module& m = layouts.FEdit[static_cast<size_t>(e.Index)];
    m.Model = e.Model;
    m.Column = static_cast<uint16_t>(e.Column);
    m.Row = static_cast<uint16_t>(e.Row);
  }
  // Loading also confirms: the new layout goes to ConfirmEdit at once, with no further editing in
  // between.
  Close();
}

// ---- The editor flow ----

void OpenZoneEditor(const std::vector<std::pair<uint8_t, uint16_t>>& Stock) {
  TFep_KDraw* v = View();
  if (!v) return;
  // A window already open is kept with its page and choice; OpenEditor runs in either case and
  // takes the new stock.
  if (!SessionSlot(&TOrgsState::wb_ZoneWorkForm)) {
    TFep_ZoneWorkForm* w = OpenSessionWindow(&TOrgsState::wb_ZoneWorkForm);
    if (!w) return;
    if (TFep_ZoneWorkForm::SchemeMap(Map())) w->HidePageButtons();
  }
  v->OpenEditor(Stock);
}

void ZoneEditorBusy(const std::string& PlayerName) {
  AddNotice(PlayerName + "正在布置总坛");
  if (wb_SceneState) wb_SceneState->FSceneKind = 6;
}

void ZoneEditorResult(bool Success) {
  if (Success) return AddNotice("布置总坛成功");
  AddNotice("布置总坛失败");
  // After a refusal the edit is requested again, so the player can get back into the editor that
  // Close ended.
  RequestZoneLayoutEdit();
}
