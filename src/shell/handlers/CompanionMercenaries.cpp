// The hired mercenaries (183/1-8): hiring, storing, the list the mercenary merchant
// shows for collecting or dismissing, which one follows, dismissal, its attribute and
// its values. A payload that ends early stops the handler at the missing field.
#include <string>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "features/pets/cs_MercenaryForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MessageForm.h"
#include "world/Role.h"
#include "features/pets/PetsState.h"

namespace {

using note_form::Notice;
using handlers::ShowBox;

// Keeps the own role's mercenary records, the number of the one that follows and the mercenary
// window in step with the server's answers. A hire only marks a record as used; the list message
// fills in its kind, name and values and hands the same rows to the window. Store, follow and
// dismiss messages change the follower's number, where 0 means that none is out. Later value
// changes go to the role first and are copied from there to the window's first row.
constexpr int kCatalogue = 10;
// The kind code of catalogue entry n (1..10).
int32_t CatalogueKind(int n) { return 43000 + n; }

// Ends the merchant's dialogue that asked.
void EndDialogue() {
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

void OnMercenaryHired(TStageContext&, TPayloadReader& r) {
  r.U8("the first byte");
  const uint8_t result = r.U8("the result");
  const uint32_t money = r.U32("the money");
  const std::string name = r.Rest();
  Twb_Role* role = wb_Role1;
  if (result == 1) {
    if (role) {
      // The money is taken over on failure as well as on success. On success the first free record
      // is merely marked; with none free, no record changes.
      role->FMoney = money;
      for (TRoleMercenaryRecord& m : role->FMercenaries)
        if (!m.InUse) {
          m.InUse = 1;
          break;
        }
    }
    ShowBox("雇用佣兵" + name + "成功,欲使用佣兵请至佣兵商人处领取");
  } else if (result == 2) {
    if (role) role->FMoney = money;
    ShowBox("雇用佣兵" + name + "失败!");
  }
}

void OnMercenaryStoreFailed(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  // Despite the handler's name, result 1 is a success: no mercenary is out any more. The dialogue
  // is ended whatever the result.
  if (result == 1 && wb_Role1) wb_Role1->FMercenaryOut = 0;
  if (result == 2) ShowBox("存放佣兵失败");
  EndDialogue();
}

// 3 opens the window with the list, 7 closes it.
void OnMercenaryList(TStageContext&, TPayloadReader& r) {
  const bool opening = r.CurrentSubCode() == 3;
  // An empty payload counts as a list of 0 and creates no window. A count above 0 implies a
  // payload that was not empty, so Ensure has run before the window is used below.
  if (!r.AtEnd()) Tcs_MercenaryForm::Ensure();
  Tcs_MercenaryForm* window = SessionSlot(&TPetsState::wb_MercenaryForm);
  const uint8_t count = r.AtEnd() ? 0 : r.U8("the count");
  if (count == 0) {
    if (!opening) return;
    // The mode the window already has tells which notice fits, collecting or dismissing. An empty
    // closing message (7) has returned before this and shows nothing.
    if (window && window->FMode == Tcs_MercenaryForm::kCollect) Notice("目前无多余佣兵可供领取...");
    if (window && window->FMode == Tcs_MercenaryForm::kDismiss) Notice("目前无佣兵可解雇");
    EndDialogue();
    return;
  }
  // The window takes the rows only from a whole list: a count beyond the records the
  // payload holds, or a record cut short, leaves its rows as they were.
  std::vector<Tcs_Mercenary> records;
  Twb_Role* role = wb_Role1;
  for (int i = 0; i < count; ++i) {
    // Four records at most: a fifth ends the list without opening or closing.
    if (i >= static_cast<int>(role ? role->FMercenaries.size() : 4)) return;
    const uint8_t number = r.U8("the catalogue number");
    // Numbers outside 1 to 10 have no catalogue kind. The return comes before the rows are handed
    // over, so the window neither changes nor opens.
    if (number < 1 || number > kCatalogue) return;
    Tcs_Mercenary m;
    m.Kind = CatalogueKind(number);
    m.Name = r.Text8("the mercenary name").substr(0, 10);
    m.Level = r.U8("the level");
    m.Exp = r.I32("the experience");
    m.Qi = r.I32("the qi");
    m.MaxQi = r.I32("the maximum qi");
    m.Attribute = r.U8("the attribute");
    records.push_back(m);
    // Without a role the rows are still gathered for the window; only the copy into the role's
    // records is skipped.
    if (!role) continue;
    TRoleMercenaryRecord& rec = role->FMercenaries[static_cast<size_t>(i)];
    rec.Kind = m.Kind;
    rec.Name = m.Name;
    rec.Level = m.Level;
    rec.Exp = m.Exp;
    rec.Qi = m.Qi;
    rec.MaxQi = m.MaxQi;
    rec.Mode = m.Attribute;
    rec.InUse = 1;
  }
  window->FRecords = std::move(records);
  // The window opens again in its own mode, since the message does not say whether the player is
  // collecting or dismissing.
  if (opening) window->OpenMode(window->FMode);
  else window->CloseWindow();
}

void OnFollowingMercenary(TStageContext&, TPayloadReader& r) {
  const uint8_t number = r.U8("the following mercenary");
  if (wb_Role1) wb_Role1->FMercenaryOut = number;
}

void OnMercenaryDismissed(TStageContext&, TPayloadReader& r) {
  const uint8_t number = r.U8("the mercenary");
  const uint8_t result = r.U8("the result");
  if (result == 1) {
    if (Twb_Role* role = wb_Role1) {
      // The numbers above a dismissed mercenary move down by one, and the follower's number moves
      // with them. With 3 following, dismissing 1 makes it 2, dismissing 3 makes it 0 and
      // dismissing 4 leaves it at 3.
      if (number == role->FMercenaryOut) role->FMercenaryOut = 0;
      else if (number < role->FMercenaryOut) --role->FMercenaryOut;
      role->RemoveMercenary(number);
    }
    ShowBox("解雇佣兵成功");
  } else if (result == 2) {
    ShowBox("解雇佣兵失败");
  }
}

void OnMercenaryAttrChanged(TStageContext&, TPayloadReader& r) {
  const uint8_t attribute = r.U8("the attribute");
  const uint8_t result = r.U8("the result");
  if (result == 1) {
    if (wb_Role1) wb_Role1->SetMercenaryLoyalty(attribute);
    if (wb_DZ) wb_DZ->RefreshMercenary(attribute);
    ShowBox("更改佣兵属性成功");
  } else if (result == 2) {
    ShowBox("更改佣兵属性失败");
  }
}

void OnMercenaryValues(TStageContext&, TPayloadReader& r) {
  if (r.AtEnd()) return;
  // All four values are read before the first is stored, so a payload cut short changes none of
  // them.
  const uint8_t level = r.U8("the level");
  const int32_t exp = r.I32("the experience");
  const int32_t qi = r.I32("the qi");
  const int32_t maxQi = r.I32("the maximum qi");
  Twb_Role* role = wb_Role1;
  if (!role) return;
  role->SetMercenaryLevel(level);
  role->SetMercenaryExp(exp);
  role->SetMercenaryQi(qi);
  role->SetMercenaryMaxQi(maxQi);
  Tcs_MercenaryForm* window = SessionSlot(&TPetsState::wb_MercenaryForm);
  if (!window || window->FRecords.empty()) return;
  Tcs_Mercenary& first = window->FRecords.front();
  // Read back from the role rather than taken from the message, so the window shows what the role
  // holds. Only the first row is updated, and only when a list has been loaded.
  first.Level = role->GetMercenaryLevel();
  first.Exp = role->GetMercenaryExp();
  first.Qi = role->GetMercenaryQi();
  first.MaxQi = role->GetMercenaryMaxQi();
  window->Refresh();
}

}  // namespace

// Sub-codes 3 and 7 share a handler, which tells opening from closing by the current sub-code.
void RegisterCompanionMercenaryHandlers(TDispatch& d) {
  d.AddSub(183, 1, "OnMercenaryHired", OnMercenaryHired);
  d.AddSub(183, 2, "OnMercenaryStoreFailed", OnMercenaryStoreFailed);
  d.AddSub(183, 3, "OnMercenaryList", OnMercenaryList);
  d.AddSub(183, 4, "OnFollowingMercenary", OnFollowingMercenary);
  d.AddSub(183, 5, "OnMercenaryDismissed", OnMercenaryDismissed);
  d.AddSub(183, 6, "OnMercenaryAttrChanged", OnMercenaryAttrChanged);
  d.AddSub(183, 7, "OnMercenaryList", OnMercenaryList);
  d.AddSub(183, 8, "OnMercenaryValues", OnMercenaryValues);
}
