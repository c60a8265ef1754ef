/*
 * Runs the player's dealings with the escort agency and the post office through two controllers
 * kept in the escort state, each with an owning pointer and a plain slot for lookups. A
 * consignment goes from ConsignItem through an optional count, AskFee and the name prompt to
 * SendConsignment. For jobs, a menu answer leads to RequestJobs, and ShowEscortJobOffers later
 * fills the rewards and shows the list. Prompts and talk answers look the agency up in its slot
 * again instead of holding a pointer, because it may be freed or replaced while they wait. Several
 * agency methods end by freeing their own object.
 */
#include "features/trade/EscortHandle.h"

#include <algorithm>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "features/trade/EscortState.h"
#include "features/trade/EscortWindows.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "items/ItemTransfer.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/BankRequests.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "items/ItemActivation.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "world/session/SessionSlots.h"
#include "hud/HudState.h"

using escort_rules::TEscortEntry;

namespace {

constexpr int32_t kEscortBoss = 39009;
const char* const kEscortCaption = "镖局老板";
const char* const kEscortJobQuestion = "请问您要从事甚么类型的工作";
const char* const kEscortWorkCarried = "您的身上已经有打工物品";
const char* const kEscortNoWork = "您的身上没有打工物品";

void EscortNotice(const std::string& Text) { note_form::Notice(Text); }

void HideEscortTalk() {
  if (SessionSlot(&THudState::wb_TalkForm) && SessionSlot(&THudState::wb_TalkForm)->Visible) SessionSlot(&THudState::wb_TalkForm)->SetVisible(false);
}

// The agency's boss asks; the reply goes to the agency controller of that moment.
void AskEscortBoss(const std::vector<std::string>& Replies, const std::string& Text,
                   void (TSC_BodyGaurdHandle::*Answer)(int32_t)) {
  Twb_TalkForm* talk = SessionSlot(&THudState::wb_TalkForm);
  if (!talk) return;
  talk->ClearReplies();
  talk->SetCaption(kEscortCaption);
  talk->SetSpeakerById(kEscortBoss);
  // A text's place in Replies is the number the answer method compares with, so reordering the
  // texts changes what each answer does.
  for (size_t i = 0; i < Replies.size(); ++i) talk->SetReply(static_cast<int32_t>(i), Replies[i]);
  talk->SetMessage(Text);
  // Only the method pointer is captured. If the agency was freed while the question stood open,
  // the answer does nothing.
  talk->ShowWithCallback([Answer](int32_t reply) {
    if (TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle)) (agency->*Answer)(reply);
  });
}

// The count prompt takes the modal state from the consignment window, and this hands it back. It
// does nothing once the window is gone.
void ConsignFormModalAgain() {
  if (SessionSlot(&TEscortState::wb_BodyGaurdItemForm) && wb_MenuHandler) wb_MenuHandler->SetModal(1, SessionSlot(&TEscortState::wb_BodyGaurdItemForm));
}

}  // namespace

// ---- Making and freeing ----

TSC_BodyGaurdHandle* MakeBodyGaurdHandle(uint8_t Mode) {
  TEscortState* state = EscortState();
  if (!state) return nullptr;
  auto fresh = std::make_unique<TSC_BodyGaurdHandle>(Mode);
  // The slot moves to the new controller before the assignment below destroys an earlier one, so
  // it does not point at a destroyed object in between.
  state->wb_BodyGaurdHandle = fresh.get();
  state->FAgency = std::move(fresh);
  return SessionSlot(&TEscortState::wb_BodyGaurdHandle);
}

// Mode counts only when a controller has to be made. One that already exists keeps its FMode,
// which later decides the window Close shuts; the receiving methods therefore set kReceive
// themselves.
TSC_BodyGaurdHandle* EnsureBodyGaurdHandle(uint8_t Mode) {
  return SessionSlot(&TEscortState::wb_BodyGaurdHandle) ? SessionSlot(&TEscortState::wb_BodyGaurdHandle) : MakeBodyGaurdHandle(Mode);
}

// Clears the slot first, so a lookup made while the windows close finds no agency, then closes the
// three windows, and destroys the object last.
void FreeBodyGaurdHandle() {
  if (TEscortState* state = EscortState()) state->wb_BodyGaurdHandle = nullptr;
  // A window left without its controller could not be closed any more.
  if (TEscortState* state = SessionState<TEscortState>()) CloseEscortWindow(state->wb_BodyGaurdItemForm);
  if (TEscortState* state = SessionState<TEscortState>()) CloseEscortWindow(state->wb_BodyGaurdReciveObjForm);
  if (TEscortState* state = SessionState<TEscortState>()) CloseEscortWindow(state->wb_BodyGaurdListCanSendForm);
  // When one of the agency's own methods made the call, its object is gone after this line. Those
  // callers return without touching a member again, and new ones must do the same.
  if (TEscortState* state = EscortState()) state->FAgency.reset();
}

TSC_PostOfficeHandle* EnsurePostOfficeHandle() {
  if (SessionSlot(&TEscortState::wb_PostOfficeHandle)) return SessionSlot(&TEscortState::wb_PostOfficeHandle);
  TEscortState* state = EscortState();
  if (!state) return nullptr;
  // The constructor opens the work window, so this runs while the slot is still null.
  state->FPostOffice = std::make_unique<TSC_PostOfficeHandle>();
  state->wb_PostOfficeHandle = state->FPostOffice.get();
  return SessionSlot(&TEscortState::wb_PostOfficeHandle);
}

// No window is closed here because the controller's destructor does that. The slot is cleared
// first, so it is already null while the destructor runs.
void FreePostOfficeHandle() {
  if (TEscortState* state = EscortState()) {
    state->wb_PostOfficeHandle = nullptr;
    state->FPostOffice.reset();
  }
}

// Bag access is off while a consignment is put together. Close, a refused fee and either answer to
// the name prompt turn it on again, so a new way out of consigning needs this call too.
void SetEscortBagKey(bool On) {
  if (wb_CommandForm) wb_CommandForm->FBagAccess = On ? 1 : 0;
}

// ---- The ways in ----

void OpenEscortConsignment() {
  SetEscortBagKey(false);
  if (TSC_BodyGaurdHandle* agency = EnsureBodyGaurdHandle(TSC_BodyGaurdHandle::kConsign)) agency->OpenConsignForm();
}

void RequestEscortReceipt() {
  if (TSC_BodyGaurdHandle* agency = EnsureBodyGaurdHandle(TSC_BodyGaurdHandle::kReceive))
    agency->RequestReceiveItems();
}

void RunEscortJobEffect(int32_t Effect) {
  switch (Effect) {
    case 3:
      // The request itself (3B) goes out with the event.
      EnsurePostOfficeHandle();
      return;
    case 6:
      // JobMenu may free the controller through Close, so agency must not be used after the call.
      if (TSC_BodyGaurdHandle* agency = EnsureBodyGaurdHandle(TSC_BodyGaurdHandle::kJobs)) agency->JobMenu();
      return;
    case 11:
      if (TSC_BodyGaurdHandle* agency = EnsureBodyGaurdHandle(TSC_BodyGaurdHandle::kDeliver)) agency->DeliverCargo();
      return;
    case 12:
      if (TSC_PostOfficeHandle* post = EnsurePostOfficeHandle()) post->DeliverPost();
      return;
    case 26:
      // Makes a new controller where effects 6 and 11 reuse one, so cargo and rewards held by an
      // earlier agency are dropped. The check comes before the menu and shows its own refusal.
      if (TSC_BodyGaurdHandle* agency = MakeBodyGaurdHandle(TSC_BodyGaurdHandle::kJobs);
          agency && agency->ValuableEscortAllowed())
        agency->ValuableJobMenu();
      return;
    default: return;
  }
}

void ShowEscortReceiveList(std::vector<TSC_BodyGaurdSelfBoj> Items) {
  if (TSC_BodyGaurdHandle* agency = EnsureBodyGaurdHandle(TSC_BodyGaurdHandle::kReceive))
    agency->ShowReceiveList(std::move(Items));
}

void ShowEscortJobOffers(uint8_t Kind, std::vector<uint32_t> Rewards) {
  if (Kind == 1) {
    if (TSC_PostOfficeHandle* post = EnsurePostOfficeHandle()) {
      post->FRewards = std::move(Rewards);
      post->ShowJobs();
    }
    return;
  }
  // The agency's kinds are the ones RequestJobs sends: 2 to 4 from the ordinary menu, 5 and 6 from
  // the valuable one. Other numbers are dropped without making a controller.
  if (Kind < 2 || Kind > 6) return;
  if (TSC_BodyGaurdHandle* agency = EnsureBodyGaurdHandle(TSC_BodyGaurdHandle::kJobs)) {
    agency->FRewards = std::move(Rewards);
    agency->ShowJobList();
  }
}

void FreeEscortJobObjects() {
  FreeBodyGaurdHandle();
  FreePostOfficeHandle();
}

// ---- The agency: consigning and receiving ----

TSC_BodyGaurdHandle::TSC_BodyGaurdHandle(uint8_t Mode) : FMode(Mode) {}

void TSC_BodyGaurdHandle::OpenConsignForm() {
  FConsignList.clear();
  if (!wb_GameSession) return;
  TSC_BodyGaurdItemForm& form = wb_GameSession->Open(&TEscortState::wb_BodyGaurdItemForm);
  // The rows go back to 0 before the tab is selected, so the window opens on section 1 from its
  // top.
  form.FTabRow.fill(0);
  form.SelectTab(1);
  ShowEscortWindow(form, true);
}

// Sets the mode at once, before there is a list to show, so a Close in the meantime already goes
// to the receiving window.
void TSC_BodyGaurdHandle::RequestReceiveItems() {
  GameContext().Send(SendEscortReceive);
  FMode = kReceive;
}

// FMode picks the window to shut, so it has to match the window on screen. Bag access comes back
// before the switch and therefore in every mode.
void TSC_BodyGaurdHandle::Close() {
  if (SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm)) SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm)->FHint = false;
  SetEscortBagKey(true);
  switch (FMode) {
    case kConsign:
      FConsignList.clear();
      if (TEscortState* state = SessionState<TEscortState>()) CloseEscortWindow(state->wb_BodyGaurdItemForm);
      break;
    case kReceive: CloseEscortWindow(SessionSlotRef(&TEscortState::wb_BodyGaurdReciveObjForm)); break;
    case kJobs: CloseEscortWindow(SessionSlotRef(&TEscortState::wb_BodyGaurdListCanSendForm)); break;
    // A mode without a case here, such as kDeliver, ends the call with the controller still in
    // place.
    default: return;
  }
  // If another controller has taken the slot, that one must survive, hence the comparison.
  // Otherwise this object is destroyed here and nothing may follow.
  if (SessionSlot(&TEscortState::wb_BodyGaurdHandle) == this) FreeBodyGaurdHandle();
}

void TSC_BodyGaurdHandle::ConsignItem(int Section, uint16_t Item, uint8_t Tag, uint16_t Value) {
  if (!IsItemTransferable(Item, kItemTransferGive)) return EscortNotice("此物品不可托送");
  FConsignItem = TEscortEntry{Item, Value, Tag};
  // Each click starts a new choice: what an earlier refused or cancelled one left must
  // not go out with it.
  FConsignList.clear();
  // An activated item shows its own notice.
  if (CheckItemActivated(Item, Value, Tag)) return;
  // In this mode the clicked entry goes alone and straight to the fee, without a count prompt.
  // Otherwise all matching entries are gathered and the player says how many.
  if (FClickMode == kOneEntry) {
    FConsignCount = 1;
    FConsignList.push_back(FConsignItem);
    return AskFee(Item);
  }
  CollectMatchingEntries(Section, Item, Value);
  // FConsignCount first holds the most that may go: the entries found, capped at kMostConsigned.
  // QuantityEntered replaces it with the chosen count.
  const int found = std::min<int>(static_cast<int>(FConsignList.size()), escort_rules::kMostConsigned);
  FConsignCount = static_cast<uint8_t>(found);
  if (!wb_TextInputForm) return;
  // The prompt's own limit is the largest signed 32-bit number, so it does not hold the answer to
  // the pieces found. QuantityEntered does that step, giving the answer and FConsignCount to
  // CountFromAnswer.
  wb_TextInputForm->AskNumber(escort_rules::QuantityPrompt(KnownItemName(Item), found), 0x7FFFFFFF,
                              [](bool ok, int32_t amount) {
                                if (TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle)) agency->QuantityEntered(ok, amount);
                              });
}

void TSC_BodyGaurdHandle::CollectMatchingEntries(int Section, uint16_t Item, uint16_t Value) {
  FConsignList.clear();
  const Twb_Role* role = GameContext().Role();
  // The section number is checked before Bag is called with it. With no role or a bad section the
  // list stays empty.
  if (!role || !ValidBagEntry(Section, 0)) return;
  const TRoleBagSection& bag = role->Bag(Section);
  // Only what the slots show may go: entries on the item bar or set aside for another
  // offer stay where they are.
  for (int32_t i = 0; i < UsedOf(bag); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != Item || e.Value != Value || !IsBagEntryAvailable(*role, Section, i)) continue;
    // Wear is not part of the match but is kept as the entry's Tag, so one list can hold pieces
    // with different tags, and each is sent with its own.
    escort_rules::InsertEntry(FConsignList, TEscortEntry{e.Item, e.Value, e.Wear});
  }
}

void TSC_BodyGaurdHandle::QuantityEntered(bool Ok, int32_t Amount) {
  ConsignFormModalAgain();
  if (!Ok) {
    FConsignList.clear();
    return;
  }
  const int count = escort_rules::CountFromAnswer(Amount, FConsignCount);
  // A count of 0 or less asks for no fee. The gathered list stays behind until the next choice
  // clears it, and the window is modal again for that choice.
  if (count <= 0) return;
  // The list is not shortened to the count. With 5 entries gathered and a count of 3, the list
  // still holds 5, and SendConsignment passes the 3 to Runs along with it.
  FConsignCount = static_cast<uint8_t>(count);
  AskFee(FConsignItem.Item);
}

void TSC_BodyGaurdHandle::AskFee(uint16_t Item) {
  // Record index 0 means the item has no record, and it then counts with a price of 0.
  const uint32_t price = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).Price : 0;
  const int64_t total = escort_rules::TotalFee(price, FConsignCount);
  // Both sides are compared as 64-bit numbers, so a total beyond 32 bits is not cut down. A
  // missing role is treated like too little money.
  if (!GameContext().Role() || int64_t{GameContext().Role()->FMoney} < total) {
    // The window stays for another choice.
    FConsignList.clear();
    return EscortNotice("您的钱不够喔");
  }
  // Only the window is closed. Close would also clear the list and free the controller, and both
  // are still needed when the boss's question is answered.
  if (TEscortState* state = SessionState<TEscortState>()) CloseEscortWindow(state->wb_BodyGaurdItemForm);
  AskEscortBoss({"是", "否"}, escort_rules::FeeQuestion(total), &TSC_BodyGaurdHandle::FeeAnswered);
}

void TSC_BodyGaurdHandle::FeeAnswered(int32_t Reply) {
  HideEscortTalk();
  if (Reply == 0) {
    // With a name prompt already open no second one is made, and the controller and its list stay
    // as they are.
    if (wb_OzmTextInputForm) return;
    auto* prompt = new TOzm_TextInputForm(TOzm_TextInputForm::kFriends);
    wb_OzmTextInputForm = prompt;
    if (wb_MenuHandler) wb_MenuHandler->AddForm(prompt);
    prompt->AskText("请输入对方姓名", [](bool ok, const std::string& name) {
      if (TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle)) agency->NameEntered(ok, name);
    });
    return;
  }
  // Reply 1 is the refusal, the second text AskFee offers. Any other number has only hidden the
  // talk, and the controller stays.
  if (Reply != 1) return;
  SetEscortBagKey(true);
  if (SessionSlot(&TEscortState::wb_BodyGaurdHandle) == this) FreeBodyGaurdHandle();
}

// Bag access returns for both answers, before either path can free the controller. SendConsignment
// frees it on its early returns too, so an empty name means starting again from the window.
void TSC_BodyGaurdHandle::NameEntered(bool Ok, const std::string& Name) {
  SetEscortBagKey(true);
  if (Ok) return SendConsignment(Name);
  if (SessionSlot(&TEscortState::wb_BodyGaurdHandle) == this) FreeBodyGaurdHandle();
}

void TSC_BodyGaurdHandle::SendConsignment(const std::string& Name) {
  if (Name.empty()) {
    EscortNotice("姓名不可为空白");
    if (SessionSlot(&TEscortState::wb_BodyGaurdHandle) == this) FreeBodyGaurdHandle();
    return;
  }
  // The list can have been emptied between the fee question and the name, for instance by a new
  // consignment window; then there is nothing to send.
  if (FConsignList.empty()) {
    if (SessionSlot(&TEscortState::wb_BodyGaurdHandle) == this) FreeBodyGaurdHandle();
    return;
  }
  HideEscortTalk();
  // Each run is a request of its own, carrying one entry's item, value and tag and the number of
  // pieces in the run.
  for (const escort_rules::TEscortRun& run : escort_rules::Runs(FConsignList, FConsignCount))
    GameContext().Send(SendEscortItems, Name, run.Entry.Item, run.Entry.Value, run.Entry.Tag, run.Count);
  Close();
}

void TSC_BodyGaurdHandle::ShowReceiveList(std::vector<TSC_BodyGaurdSelfBoj> Items) {
  if (!wb_GameSession) return;
  // Every list comes in a window of its own.
  if (SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm)) CloseEscortWindow(SessionSlotRef(&TEscortState::wb_BodyGaurdReciveObjForm));
  TSC_BodyGaurdReciveObjForm& form = wb_GameSession->Open(&TEscortState::wb_BodyGaurdReciveObjForm);
  form.FHint = true;
  form.FList->Clear();
  FWaiting = std::move(Items);
  for (const TSC_BodyGaurdSelfBoj& item : FWaiting)
    form.FList->AddItem(EscortReceiveLine(KnownItemName(item.Item), item.Sender));
  FReceiveState = 1;
  // The controller may have been made for another mode. Without this, Close would shut a different
  // window and leave this list open.
  FMode = kReceive;
  HideEscortTalk();
  ShowEscortWindow(form, true);
}

// ---- The agency: jobs ----

bool TSC_BodyGaurdHandle::FindCargo() { return GameContext().Role() && escort_rules::FindEscortWork(*GameContext().Role(), FCargo); }

void TSC_BodyGaurdHandle::JobMenu() {
  // Someone already carrying work gets no menu. Close then frees the controller in jobs mode, so
  // nothing may follow it.
  if (FindCargo()) {
    EscortNotice(kEscortWorkCarried);
    return Close();
  }
  AskEscortBoss({"镖局包裹", "镖局镖车", "镖局护卫", "取消"}, kEscortJobQuestion, &TSC_BodyGaurdHandle::JobMenuAnswered);
}

// The first three replies become job kinds by adding 2: reply 0 asks for kind 2 and reply 2 for
// kind 4. A text put in front of them would shift the kinds.
void TSC_BodyGaurdHandle::JobMenuAnswered(int32_t Reply) {
  // Cancel leaves the controller for the next event.
  if (Reply >= 0 && Reply <= 2) RequestJobs(static_cast<uint8_t>(Reply + 2));
}

// An empty refusal text means the role qualifies. Without a role the answer is also no, but no
// notice is shown.
bool TSC_BodyGaurdHandle::ValuableEscortAllowed() {
  if (!GameContext().Role()) return false;
  const std::string refusal = escort_rules::ValuableEscortRefusal(*GameContext().Role());
  if (refusal.empty()) return true;
  EscortNotice(refusal);
  return false;
}

void TSC_BodyGaurdHandle::ValuableJobMenu() {
  if (FindCargo()) return EscortNotice(kEscortWorkCarried);
  AskEscortBoss({"镖局镖车", "镖局护卫", "取消"}, kEscortJobQuestion, &TSC_BodyGaurdHandle::ValuableJobMenuAnswered);
}

// These kinds run against the order of the replies, 0 giving 6 and 1 giving 5, so the offset used
// by JobMenuAnswered does not fit. Cancelling here frees the controller, while the ordinary menu
// keeps it.
void TSC_BodyGaurdHandle::ValuableJobMenuAnswered(int32_t Reply) {
  if (Reply == 0) return RequestJobs(6);
  if (Reply == 1) return RequestJobs(5);
  if (Reply == 2 && SessionSlot(&TEscortState::wb_BodyGaurdHandle) == this) FreeBodyGaurdHandle();
}

void TSC_BodyGaurdHandle::RequestJobs(uint8_t Kind) {
  FJobKind = Kind;
  GameContext().Send(SendEscortCommand, Kind);
}

void TSC_BodyGaurdHandle::ShowJobList() {
  if (!wb_GameSession) return;
  TSC_BodyGaurdListCanSendForm& form = wb_GameSession->Open(&TEscortState::wb_BodyGaurdListCanSendForm);
  // The window's list is emptied first, so lines from an earlier offer do not mix with the new
  // rewards.
  form.FList->Clear();
  HideEscortTalk();
  ShowEscortWindow(form, true);
  for (const uint32_t reward : FRewards) form.FList->AddItem(PostJobLine(reward));
}

void TSC_BodyGaurdHandle::DeliverCargo() {
  // The bag is searched again at delivery, so FCargo describes what is carried now. After sending,
  // the controller stays; it is freed only when there was nothing to deliver.
  if (FindCargo()) {
    GameContext().Send(SendEscortTake, FCargo.Item, FCargo.Value, FCargo.Tag);
    return;
  }
  EscortNotice(kEscortNoWork);
  if (SessionSlot(&TEscortState::wb_BodyGaurdHandle) == this) FreeBodyGaurdHandle();
}

// ---- The post office ----

TSC_PostOfficeHandle::TSC_PostOfficeHandle() {
  if (wb_GameSession) wb_GameSession->Open(&TEscortState::wb_PostOfficeWorkForm);
}

TSC_PostOfficeHandle::~TSC_PostOfficeHandle() {
  if (SessionSlot(&TEscortState::wb_PostOfficeWorkForm)) CloseEscortWindow(SessionSlotRef(&TEscortState::wb_PostOfficeWorkForm));
}

// FCargo is meant to be read only after a true result. Without a role the search is skipped and
// FCargo keeps its earlier contents.
bool TSC_PostOfficeHandle::FindPostCargo() { return GameContext().Role() && escort_rules::FindPostWork(*GameContext().Role(), FCargo); }

void TSC_PostOfficeHandle::ShowJobs() {
  // Carried post ends this before the window is touched. The controller stays and keeps the
  // rewards just stored.
  if (FindPostCargo()) return EscortNotice(kEscortWorkCarried);
  if (!wb_GameSession) return;
  TSC_PostOfficeWorkForm& form = wb_GameSession->Open(&TEscortState::wb_PostOfficeWorkForm);
  form.FList->Clear();
  HideEscortTalk();
  ShowEscortWindow(form, false);
  for (const uint32_t reward : FRewards) form.FList->AddItem(PostJobLine(reward));
}

void TSC_PostOfficeHandle::DeliverPost() {
  if (FindPostCargo()) {
    GameContext().Send(SendPostWork, FCargo.Item, FCargo.Value, FCargo.Tag);
    return;
  }
  EscortNotice(kEscortNoWork);
  // The comparison keeps a newer controller alive. Otherwise the destructor runs inside this call
  // and closes the work window, so this has to stay the last statement.
  if (SessionSlot(&TEscortState::wb_PostOfficeHandle) == this) FreePostOfficeHandle();
}
