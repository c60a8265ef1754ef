// The mail windows in a session of their own: the bytes each kind of letter sends and
// the saved copy that comes first, the confession's conditions and answers, the
// mailbox list's rows and deletions, the read window's reply, and the two pickers.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/Fep_ListMailForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_ReadMailForm.h"
#include "features/trade/MailState.h"
#include "features/trade/MailWindows.h"
#include "features/trade/SavedMail.h"
#include "features/trade/Twix_MailPickers.h"
#include "hud/CommandFixture.h"
#include "items/ValentNotePop.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "support/TempFolder.h"
#include "text/LocaleText.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_ListBox.h"
#include "ui/Fep_Memo.h"
#include "ui/Label.h"
#include "ui/MessageForm.h"
#include "ui/ScrollButton.h"
#include "world/Player.h"
#include "world/RoleSettings.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "support/AnswerBoxes.h"
#include "features/trade/TradeState.h"
#include "items/ItemsState.h"

// Declared here by hand; the fixture calls it before it builds the session, and the mail messages
// the tests dispatch are then answered by the handlers it registers.
void RegisterTradeMail(TGameModule& m);

namespace {

using mail::TMailKind;

// The letter item a new confession uses up as its condition; the fixture defines a record for it
// so that it can be put into the bag.
constexpr uint16_t kConfessionItem = 37280;

// Runs the mail windows against a temporary data folder, an own player called "Me" and two empty
// mail stores. The helpers write a letter as a player would, build the server's messages and give
// the text a sent letter must carry.
struct MailWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TTempFolder Folder;
  std::string SavedFolder;
  TFep_Mail List, Opened;
  std::unique_ptr<TLentItemRecords> Records;
  Twb_Player OwnPlayer{5000};

  // The data folder is redirected before anything can be saved, so the tests do not touch real
  // files. The modules are registered before the session is built from them.
  void SetUp() override {
    TCommandTest::SetUp();
    // Kept so that TearDown can put the folder back for the tests that run afterwards.
    SavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    std::filesystem::create_directories(Folder.Real() + "/prlfile");
    Records = std::make_unique<TLentItemRecords>(200);
    Records->Define(kConfessionItem, 20);
    Own->FPlayer = &OwnPlayer;
    // The name matters to the confession answers, where the board's addressee is compared with it.
    Own->SetName("Me");
    wb_MailList = &List;
    wb_MailRead = &Opened;
    RegisterTradeMail(Modules);
    Modules.State<TItemsState>();
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // Reading the requests empties the record, so whatever the setup sent does not appear in the
    // first check of a test.
    Requests.Sent();
  }
  // The global pointers lead to members of this fixture, so they are cleared here before those
  // members are destroyed.
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    Own->FPlayer = nullptr;
    wb_MailList = nullptr;
    wb_MailRead = nullptr;
    SessionValue(&TItemsState::wb_ConfessionBoard) = TConfessionBoard{};
    Records.reset();
    wb_DataFolder = SavedFolder;
    TCommandTest::TearDown();
  }

  // A compose window of the kind with its lines and text typed in.
  TFep_EditMailForm* Compose(TMailKind Kind, const std::string& To, const std::string& Title, const std::string& Body) {
    TFep_EditMailForm* w = MailComposer(Kind);
    EXPECT_NE(w, nullptr);
    w->FRecipient->SetText(To);
    w->FTitle->SetText(Title);
    // The body goes in byte by byte through the memo's key input, so it is broken into lines just
    // as typed text would be.
    for (char c : Body) w->FMemo->InputChar(static_cast<uint8_t>(c));
    return w;
  }
  // Builds what a letter must carry: the title filled to 30 bytes, the body with its marker space,
  // two more blanks, the time and a closing blank. The time is read here, so it matches a letter
  // sent at the same moment.
  static std::string Text(const std::string& Title, const std::string& Body) {
    return mail::TitleToSend(Title) + Body + " " + "  " + LocalDateTimeToStr(Now()) + " ";
  }
  // Reads the saved copies back for the role's own id, which is part of the file name.
  std::vector<std::string> SavedTitles() {
    std::vector<std::string> titles, bodies;
    mail::LoadSavedMails(wb_DataFolder, Role.FId, titles, bodies);
    return titles;
  }
  // Hands a payload to the registered handlers as if the server had sent it.
  void Dispatch(uint8_t Code, const std::string& Payload) { Handlers.Dispatch(Context, Code, Payload); }
  // One entry of the mailbox message: sender behind a length byte, the read flag, and a title of
  // exactly 30 bytes. Entries follow one another without a count.
  static std::string Entry(const std::string& Sender, uint8_t Read, const std::string& Title) {
    std::string t = Title;
    t.resize(30, ' ');
    return U8(static_cast<uint8_t>(Sender.size())) + Sender + U8(Read) + t;
  }
  // The opened mail has one length for title and body together: a body of 3 bytes gives 33. The
  // title has a fixed 30 bytes, which is how the two are separated again.
  static std::string Opened70(const std::string& Sender, const std::string& Title, const std::string& Body) {
    std::string t = Title;
    t.resize(30, ' ');
    return U8(static_cast<uint8_t>(Sender.size())) + Sender + U8(static_cast<uint8_t>(30 + Body.size())) + t + Body;
  }
};

TEST_F(MailWindows, EachKindSendsItsOwnRequestAfterTheSavedCopy) {
  // The same title and body go through each kind, so the rows differ just in the bytes before the
  // letter's text.
  struct TCase {
    const char* Name;
    TMailKind Kind;
    bool FromList, Service;
    std::string To;
    std::vector<std::string> Sent;  // with T the letter's text
  };
  const std::string t = Text("Hi", "abc");
  // A player's letter names its recipients behind 37 FF. "A,B" picked from the list gives one
  // recipient, since B has no comma yet. The service, the organisation and the sect have requests
  // of their own without a recipient, so the To line is not sent there.
  const TCase cases[] = {
      {"a player's letter", TMailKind::Player, false, false, "Lin", {"\x37\xFF" + U8(1) + U8(3) + "Lin" + t}},
      {"picked from the friends", TMailKind::Player, true, false, "A,B", {"\x37\xFF" + U8(1) + U8(1) + "A" + t}},
      {"an empty list", TMailKind::Player, true, false, "", {"\x37\xFF" + U8(0) + t}},
      {"to the customer service", TMailKind::Player, false, true, "客服中心", {"\xC7\x03" + t}},
      {"the organisation", TMailKind::Org, false, false, "全组织人员", {"\x55" + t}},
      {"the sect", TMailKind::Sect, false, false, "全门派人员", {"\xA1\x0E" + t}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFep_EditMailForm* w = Compose(c.Kind, c.To, "Hi", "abc");
    w->FRecipientsFromList = c.FromList;
    // The service letter uses the same player's window; this flag alone turns its request into C7
    // 03.
    Commands->FMailToService = c.Service ? 1 : 0;
    w->SendClick();
    EXPECT_EQ(Requests.Sent(), c.Sent);
    EXPECT_EQ(SessionSlot(MailComposerSlot(c.Kind)), nullptr) << "the window closes after the send";
    // Cleared after the send; if it stayed set, the next letter to a player would go to the
    // customer service.
    EXPECT_EQ(Commands->FMailToService, 0);
    // The newest copy stands last in the file, and its title is stored in the filled form that was
    // sent.
    EXPECT_EQ(SavedTitles().back(), mail::TitleToSend("Hi"));
    Frame();
  }
}

// The two kinds have separate session slots, so a second composer does not replace the first, and
// sending from one must leave the other with its text.
TEST_F(MailWindows, AnOrganisationLetterAndAPlayersLetterOpenTogetherEachSendTheirOwn) {
  TFep_EditMailForm* player = Compose(TMailKind::Player, "Lin", "Hi", "abc");
  OpenOrgMailComposer();
  TFep_EditMailForm* org = SessionSlot(&TTradeState::wb_OrgMailForm);
  ASSERT_NE(org, nullptr);
  ASSERT_NE(org, player);
  // The recipient is fixed by the kind of letter, so the line is locked and the cursor starts in
  // the title.
  EXPECT_EQ(org->FRecipient->Text, "全组织人员");
  EXPECT_EQ(org->FRecipient->Editable, 0);
  EXPECT_EQ(H->Focus, org->FTitle);
  org->FTitle->SetText("Hi");
  for (char c : std::string("abc")) org->FMemo->InputChar(static_cast<uint8_t>(c));
  org->SendClick();
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{"\x55" + Text("Hi", "abc")});
  EXPECT_EQ(SessionSlot(&TTradeState::wb_OrgMailForm), nullptr);
  // The player's window outlives the other's send, and the letter sent from it next still has its
  // own recipient.
  EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm), player);
  player->SendClick();
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{"\x37\xFF" + U8(1) + U8(3) + "Lin" + Text("Hi", "abc")});
}

TEST_F(MailWindows, ALetterThatCannotBeSavedIsNotSentAndStaysOpen) {
  // Without this folder the saved copy fails, and the copy is made before the request, so the
  // letter stops there.
  std::filesystem::remove_all(Folder.Real() + "/prlfile");
  TFep_EditMailForm* w = Compose(TMailKind::Player, "Lin", "Hi", "abc");
  w->SendClick();
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm), w);
  // The text has to survive the failure, as the player would otherwise have to type the letter
  // again.
  EXPECT_EQ(mail::BodyFromLines(w->FMemo->Lines), "abc");
}

// A full disk or a read-only folder at the saved copy: the player is told in the shared
// box, the letter is not sent and the copies saved before are kept as they were.
TEST_F(MailWindows, ASavedCopyThatFailsToWriteIsShownAndKeepsTheEarlierCopies) {
  ASSERT_TRUE(mail::AppendSavedMail(wb_DataFolder, Role.FId, mail::TitleToSend("Old"), "kept"));
  const std::string file = mail::SavedMailFileName(wb_DataFolder, Role.FId);
  std::string before;
  ASSERT_TRUE(ReadWholeFile(file, before));
  // A message box local to this test, hooked into the global pointer; the pointer is cleared at
  // the end, before the box goes out of scope.
  Twb_MessageForm box;
  wb_MessageForm = &box;
  for (const int error : {ENOSPC, EROFS}) {
    // Emptied in each round, so the caption checked below was set by this round's failure and not
    // by the one before.
    box.Caption.clear();
    TFep_EditMailForm* w = Compose(TMailKind::Player, "Lin", "Hi", "abc");
    // Makes the write step of the next file write fail with the given error. It is switched off
    // right after the click, so the file work that follows is not affected.
    InjectFileWriteFailure(TFileWriteStep::Write, error);
    w->SendClick();
    InjectFileWriteFailure(TFileWriteStep::None, 0);
    EXPECT_TRUE(Requests.Sent().empty()) << error;
    EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm), w);
    EXPECT_EQ(box.Caption, "信件存档失败，请检查磁碟空间与档案权限");
    std::string after;
    ASSERT_TRUE(ReadWholeFile(file, after));
    // Compared byte for byte: a failed write must not leave a shortened or half-written file in
    // place of the earlier copies.
    EXPECT_EQ(after, before) << error;
    // The player closes the box before he tries again.
    CloseMessage();
    if (wb_MenuHandler) wb_MenuHandler->ProcessQueues();
  }
  wb_MessageForm = nullptr;
}

// Both conditions have to hold: the letter item in the bag and at least 100000 in money. The first
// two rows each miss one of them, the money by a single unit.
TEST_F(MailWindows, ANewConfessionNeedsTheLetterItemAndMoney) {
  struct TCase {
    const char* Name;
    bool Item;
    uint32_t Money;
    bool Sent;
  };
  const TCase cases[] = {{"too little money", true, 99'999, false},
                         {"no letter item", false, 100'000, false},
                         {"both", true, 100'000, true}};
  const std::string title = "情人节告白信";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The bag is emptied for each case, or the item from the case before would still be there.
    Role.ClearBag();
    if (c.Item) Role.AddBagItem(kConfessionItem, 0, 0, 1);
    Role.FMoney = c.Money;
    Log.FMessages.clear();
    OpenConfessionComposer(title);
    ASSERT_NE(SessionSlot(&TTradeState::wb_ConfessMailForm), nullptr);
    // The title is what marks the letter as a confession, so it cannot be edited.
    EXPECT_EQ(SessionSlot(&TTradeState::wb_ConfessMailForm)->FTitle->Editable, 0);
    TFep_EditMailForm* w = Compose(TMailKind::Confession, "Lin", title, "abc");
    w->SendClick();
    const std::string letter = "\x37\xFF" + U8(1) + U8(3) + "Lin" + Text(title, "abc");
    // The board request 31 AA 02 01 goes ahead of the letter itself. When a condition fails
    // neither is sent.
    const std::vector<std::string> expected =
        c.Sent ? std::vector<std::string>{"\x31\xAA\x02\x01", letter} : std::vector<std::string>();
    EXPECT_EQ(Requests.Sent(), expected);
    EXPECT_EQ(LastNotice(), c.Sent ? "" : "您的条件不符合，请参考月老的刊登告白教学。");
    // Unlike a copy that cannot be saved, a failed condition still closes the window.
    EXPECT_EQ(SessionSlot(&TTradeState::wb_ConfessMailForm), nullptr);
    EXPECT_EQ(SavedTitles().back(), mail::TitleToSend(title)) << "saved even when not sent";
    Frame();
  }
}

// An answer is recognised by the "Re:" in its title and asks for no letter item, as none is put
// into the bag here. The letter itself goes out in each case; what varies is the board request
// before it.
TEST_F(MailWindows, AConfessionAnswerPostsToTheBoardUnlessItsAnswerStandsThere) {
  const std::string title = "Re:情人节告白信";
  struct TCase {
    const char* Name;
    std::string Confessor, Addressee, Reply;
    bool Posted;
  };
  // The post is left out when one row of the board has the recipient as confessor, the own player
  // as addressee and a reply that is not empty. Each of the other rows breaks one of these three
  // conditions.
  const TCase cases[] = {
      {"answered on the board", "Lin", "Me", "yes", false},
      {"not answered yet", "Lin", "Me", "", true},
      {"another addressee", "Lin", "You", "yes", true},
      {"another confessor", "Wu", "Me", "yes", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TConfessionRank r;
    r.Id = 9;
    r.Confessor = c.Confessor;
    r.Addressee = c.Addressee;
    r.Reply = c.Reply;
    SessionValue(&TItemsState::wb_ConfessionBoard).Ranking = {r};
    TFep_EditMailForm* w = Compose(TMailKind::Confession, "Lin", title, "ok");
    w->SendClick();
    const std::string letter = "\x37\xFF" + U8(1) + U8(3) + "Lin" + Text(title, "ok");
    // An answer is posted with 02 as its last byte, where a new confession has 01.
    const std::vector<std::string> expected =
        c.Posted ? std::vector<std::string>{"\x31\xAA\x02\x02", letter} : std::vector<std::string>(1, letter);
    EXPECT_EQ(Requests.Sent(), expected);
    Frame();
  }
}

TEST_F(MailWindows, TheListShowsRowsAndDeletingMarkedRowsRenumbersTheRest) {
  // Five mails, of which m0 and m2 have the read flag 0 and make up the unread count of 2.
  Dispatch(62, Entry("m0", 0, "ab") + Entry("m1", 1, "t1") + Entry("m2", 0, "t2") + Entry("m3", 1, "t3") +
                   Entry("m4", 1, "t4"));
  TFep_ListMailForm* w = SessionSlot(&TTradeState::wb_ListMailForm);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible);
  ASSERT_EQ(w->FList->Items.size(), 5u);
  EXPECT_EQ(w->FList->Items[0], " 未读 ab" + std::string(20, ' ') + "   m0");
  EXPECT_EQ(w->FTotalLabel->Caption, "5");
  EXPECT_EQ(w->FUnreadLabel->Caption, "2");

  // No mark: the request goes with no row and nothing changes.
  w->DeleteClick();
  // The bare request code, with no row numbers behind it.
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{"\x42"});
  EXPECT_EQ(List.Count(), 5);

  // The marks are texts, "1" for a marked row and "0" for a free one, one for each row.
  w->FList->Marks[1] = "1";
  w->FList->Marks[3] = "1";
  w->DeleteClick();
  // The row numbers are those before the deletion, counted from 0.
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{"\x42\x01\x03"});
  // The entries are gone from the store at once; no answer from the server is dispatched here.
  ASSERT_EQ(List.Count(), 3);
  EXPECT_EQ(List.FEntries[0].Sender, "m0");
  EXPECT_EQ(List.FEntries[1].Sender, "m2");
  EXPECT_EQ(List.FEntries[2].Sender, "m4");
  ASSERT_EQ(w->FList->Items.size(), 3u);
  // The marks belong to row numbers, so after the renumbering they have to be cleared; a leftover
  // mark on row 1 would now point at m2.
  EXPECT_EQ(w->FList->Marks, (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(w->FTotalLabel->Caption, "3");
}

// A row number is sent in one byte, so rows from 256 on cannot be named in the request.
TEST_F(MailWindows, RowsPastTheLastByteAreNeitherDeletedNorWrapped) {
  std::string payload;
  for (int i = 0; i < 258; ++i) payload += Entry("s" + std::to_string(i), 1, "t");
  Dispatch(62, payload);
  TFep_ListMailForm* w = SessionSlot(&TTradeState::wb_ListMailForm);
  ASSERT_NE(w, nullptr);
  w->FList->Marks[1] = "1";
  // 257 cut to one byte is 1, which would name row 1 a second time. The row is left out of the
  // request and stays in the list.
  w->FList->Marks[257] = "1";
  w->DeleteClick();
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{"\x42\x01"});
  ASSERT_EQ(List.Count(), 257);
  EXPECT_EQ(List.FEntries[0].Sender, "s0");
  // Only s1 is gone, so the last mail moves from index 257 to 256 and is still there although it
  // was marked.
  EXPECT_EQ(List.FEntries[256].Sender, "s257");
}

TEST_F(MailWindows, AReplyFromTheListAddressesTheSenderAndMarksTheCustomerService) {
  Dispatch(62, Entry("客服中心GM1", 0, "Hello") + Entry("Lin", 1, std::string(30, 'x')));
  TFep_ListMailForm* w = SessionSlot(&TTradeState::wb_ListMailForm);
  ASSERT_NE(w, nullptr);
  // The list has entries but no selected row, so no composer opens.
  w->ReplyClick();  // nothing selected
  EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm), nullptr);
  struct TCase {
    int32_t Row;
    std::string To, Title;
    uint8_t Service;
  };
  // "Re:" and 27 of the 30 letters fill the title; "Re:Hello" is 8 bytes and gets 22 blanks. The
  // sender whose name begins with the customer service's also sets the service flag.
  const TCase cases[] = {{1, "Lin", "Re:" + std::string(27, 'x'), 0},
                         {0, "客服中心GM1", "Re:Hello" + std::string(22, ' '), 1}};
  for (const TCase& c : cases) {
    // Reset before each reply, so the value checked below comes from this reply.
    Commands->FMailToService = 0;
    w->FList->Selected = c.Row;
    w->ReplyClick();
    ASSERT_NE(SessionSlot(&TTradeState::wb_EditMailForm), nullptr);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm)->FRecipient->Text, c.To);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm)->FTitle->Text, c.Title);
    EXPECT_EQ(Commands->FMailToService, c.Service);
    EXPECT_EQ(H->Focus, SessionSlot(&TTradeState::wb_EditMailForm)->FRecipient);
  }
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ListMailForm), w) << "the list stays open";
}

TEST_F(MailWindows, TheReadWindowShowsTheNameEdgesAndAnswersAConfessionWithBothLinesFixed) {
  // The sender has a space in front and a two-byte blank at the end, the kind of name that could
  // pass for another one on the screen.
  Dispatch(70, Opened70(" Lin\xA1\x40", "情人节告白信", "I like you"));
  TFep_ReadMailForm* r = SessionSlot(&TTradeState::wb_ReadMailForm);
  ASSERT_NE(r, nullptr);
  // The window shows both blank edges as visible signs; the reply further down must use the name
  // as it came, or it would go to someone else.
  EXPECT_EQ(r->FSenderLine->Caption, "\nLin\xA1\xB7");
  EXPECT_EQ(mail::BodyFromLines(r->FMemo->Lines), "I like you");
  // Any value other than 0, so that the reset by the reply can be seen.
  SessionValue(&TItemsState::wb_ConfessionBoard).Count = 5;
  r->ReplyClick();
  // The reply asks for the board's ranking anew and empties the old count. The answer's check
  // against the board then works on fresh rows.
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{"\x31\xAA\x01"});
  EXPECT_EQ(SessionValue(&TItemsState::wb_ConfessionBoard).Count, 0);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ReadMailForm), nullptr);
  TFep_EditMailForm* w = SessionSlot(&TTradeState::wb_ConfessMailForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FRecipient->Text, " Lin\xA1\x40");
  EXPECT_EQ(w->FTitle->Text, "Re:情人节告白信" + std::string(15, ' '));
  EXPECT_EQ(w->FRecipient->Editable, 0);
  EXPECT_EQ(w->FTitle->Editable, 0);
  // With recipient and title both locked, the text area is the one place left to type in.
  EXPECT_EQ(H->Focus, w->FMemo);

  // Any other mail: the player's letter, editable.
  Frame();
  Dispatch(70, Opened70("Wu", "news", "b"));
  ASSERT_NE(SessionSlot(&TTradeState::wb_ReadMailForm), nullptr);
  SessionSlot(&TTradeState::wb_ReadMailForm)->ReplyClick();
  // An ordinary mail has nothing to do with the board, so its reply sends no request.
  EXPECT_TRUE(Requests.Sent().empty());
  ASSERT_NE(SessionSlot(&TTradeState::wb_EditMailForm), nullptr);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm)->FRecipient->Text, "Wu");
  EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm)->FRecipient->Editable, 1);
}

TEST_F(MailWindows, FriendsPickedAddAndRemoveTheirNamesAndTheLetterGoesToThosePicked) {
  // Stands in for the friend list: it answers the question for names for as long as this object
  // lives.
  const TEventAnswer<TFriendNamesAsked> friends(Modules, [](TFriendNamesAsked& e) { e.Names = {"A", "B", "C"}; });
  TFep_EditMailForm* w = Compose(TMailKind::Player, "", "Hi", "x");
  w->FriendListClick();
  Twix_FriListForm* f = SessionSlot(&TTradeState::wb_FriListForm);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(H->ModalOwner, f);
  // While the picker is open the line is filled by clicks alone, so typing cannot break the form
  // in which each name ends with a comma.
  EXPECT_EQ(w->FRecipient->Editable, 0);
  // Both pickers hold the second frame set (its last piece brd211, not brd209).
  EXPECT_EQ(f->BorderWidth, 8);
  EXPECT_EQ(f->FramePictures[0], Paint.PictureNo("brd201"));
  EXPECT_EQ(f->FramePictures[8], Paint.PictureNo("brd211"));
  // The frame sets the buttons and the thumb in from the window's edge: the thumb runs
  // in the track drawn at the window's x 239.
  EXPECT_EQ(f->FThumb->ScreenOrigin().X, f->Left + 239);
  EXPECT_EQ(f->FThumb->ScreenOrigin().Y, f->Top + 86);
  // Clicks 2 pixels inside the row's rectangle, with rows counted from the top of the visible
  // part.
  const auto pick = [&](int32_t row) {
    const TRect r = f->RowRect(row);
    f->MouseDown(TShiftState{}, r.Left + 2, r.Top + 2);
  };
  pick(0);
  EXPECT_EQ(w->FRecipient->Text, "A,");
  pick(1);
  EXPECT_EQ(w->FRecipient->Text, "A,B,");
  // A second click on a name takes it out again, together with its comma, and leaves the others in
  // their order.
  pick(0);
  EXPECT_EQ(w->FRecipient->Text, "B,");
  f->CloseClick();
  EXPECT_EQ(SessionSlot(&TTradeState::wb_FriListForm), nullptr);
  EXPECT_EQ(w->FRecipient->Editable, 0) << "a filled line stays fixed";
  w->SendClick();
  // The line "B," is read as a list, so the one recipient is "B" without the comma.
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{"\x37\xFF" + U8(1) + U8(1) + "B" + Text("Hi", "x")});
  ASSERT_NE(MailState(), nullptr);
  EXPECT_EQ(MailState()->FRecipientList, "") << "the close of the letter forgets the picks";
}

// Twelve rows are visible, so thirteen names leave a single step: the offset runs from 0 to 1.
TEST_F(MailWindows, ThirteenFriendsScrollByOneRowAndNoFurther) {
  const TEventAnswer<TFriendNamesAsked> friends(Modules, [](TFriendNamesAsked& e) {
    for (int i = 0; i < 13; ++i) e.Names.push_back("F" + std::to_string(i));
  });
  MailComposer(TMailKind::Player)->FriendListClick();
  Twix_FriListForm* f = SessionSlot(&TTradeState::wb_FriListForm);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->FVisibleRows, 12);
  f->ScrollDownClick();
  EXPECT_EQ(f->FOffset, 1);
  // One step is the whole way here, so the thumb goes from its top position straight to its bottom
  // one.
  EXPECT_EQ(f->FThumb->Pos(), Twix_FriListForm::kThumbBottom);
  f->ScrollDownClick();
  EXPECT_EQ(f->FOffset, 1);
  // The first visible row is now the second friend.
  const TRect r = f->RowRect(0);
  // A click has to add the offset to the visible row: row 0 with offset 1 is friend F1.
  f->MouseDown(TShiftState{}, r.Left + 2, r.Top + 2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm)->FRecipient->Text, "F1,");
  f->ScrollUpClick();
  EXPECT_EQ(f->FOffset, 0);
  EXPECT_EQ(f->FThumb->Pos(), Twix_FriListForm::kThumbTop);
}

TEST_F(MailWindows, ASavedMailFillsTheTextAreaAndLeavesTheTitle) {
  // Five mails whose title and body are the same word, so the text that lands in the letter shows
  // which row was taken.
  for (const char* body : {"one", "two", "three", "four", "five"})
    ASSERT_TRUE(mail::AppendSavedMail(wb_DataFolder, Role.FId, mail::TitleToSend(body), body));
  TFep_EditMailForm* w = Compose(TMailKind::Player, "Lin", "Keep", "");
  w->SavedMailClick();
  Twix_MailListForm* l = SessionSlot(&TTradeState::wb_MailListForm);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(H->ModalOwner, l);
  EXPECT_EQ(l->BorderWidth, 8);
  EXPECT_EQ(l->FramePictures[8], Paint.PictureNo("brd211"));
  // The index of the last filled row, one less than the number of mails.
  EXPECT_EQ(l->FLastRow, 4);
  const TRect third = l->RowRect(2);
  l->MouseDown(TShiftState{}, third.Left + 2, third.Top + 2);
  // Row 2 is the third mail. The text comes without the marker space the file keeps behind each
  // body.
  EXPECT_EQ(mail::BodyFromLines(w->FMemo->Lines), "three");
  // Only the body is taken over; the title already typed stays.
  EXPECT_EQ(w->FTitle->Text, "Keep");
  l->CloseClick();
  // The composer keeps track of whether the picker is shown, and closing the picker has to reset
  // that so the button can open it again.
  EXPECT_FALSE(w->FSavedListShown);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_MailListForm), nullptr);
  Frame();

  // Pressed again, the file is read anew.
  ASSERT_TRUE(mail::AppendSavedMail(wb_DataFolder, Role.FId, "six", "six"));
  w->SavedMailClick();
  ASSERT_NE(SessionSlot(&TTradeState::wb_MailListForm), nullptr);
  // The sixth mail was saved after the first opening, so it can be here only if the second press
  // loaded the file again.
  EXPECT_EQ(w->FSavedTitles.size(), 6u);
}

}  // namespace
