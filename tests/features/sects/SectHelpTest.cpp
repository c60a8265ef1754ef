// The sect help pages: where a page's answers stand, the way through the pages and
// back, the example pop-up, and the end of the help that lets the command panel open
// the sect menu, also when the file has no page to show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_Simulate.h"
#include "features/sects/SimulatePages.h"
#include "fixtures/SimulateFileWriter.h"
#include "hud/CommandFixture.h"
#include "support/TempFolder.h"
#include "engine/Folders.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/sects/SectsState.h"

// Checks the help on three levels: layout and example splitting as plain calls, page reading from
// file bytes built in memory, and finally clicks in a running session. For the last, the fixture
// points the data folder at a temporary one, a test writes its page file there before it opens the
// help, and the clicks go to positions taken from the window's constants and laid-out answers. The
// session's slots for the help, its message, the example pop-up and the sect menu show which
// window is up at each step. A frame runs after a step that opens or closes a window, before its
// result is read.
void RegisterSects(TGameModule& m);

namespace {

using fixtures::TSimulatePageSpec;

// Only the byte counts matter to the layout, so the letters are filler. A count of 0 leaves that
// answer empty, which the layout takes as absent. OptionBytes must not have more entries than the
// page has answers, as the index is not checked.
TSimulatePage PageOf(size_t TextBytes, std::vector<size_t> OptionBytes) {
  TSimulatePage p;
  p.Text = std::string(TextBytes, 'a');
  for (size_t i = 0; i < OptionBytes.size(); ++i) p.Options[i] = std::string(OptionBytes[i], 'o');
  return p;
}

TEST(SectHelpLayout, AnswersStandBelowThePageTextInLinesOf54Bytes) {
  struct TCase {
    size_t Text;
    std::vector<size_t> Options;
    std::vector<int> Tops;  // -1 for an absent answer
  };
  // The first answer stands at 50 plus 20 for each begun line of 54 bytes: 54 bytes are one line
  // and give 70, 55 are two and give 90, no text gives 50. Each answer then pushes the next down
  // by its own lines: in the fourth case 54 bytes move it from 70 to 90, and 55 bytes from 90 to
  // 130.
  const std::vector<TCase> cases = {
      {54, {1}, {70}},
      {55, {1}, {90}},
      {0, {1}, {50}},
      {1, {54, 55, 1}, {70, 90, 130}},
      // An absent answer takes no room.
      {10, {3, 0, 3}, {70, -1, 90}},
  };
  for (const TCase& c : cases) {
    const auto places = LayoutSimulatePage(PageOf(c.Text, c.Options));
    for (size_t i = 0; i < c.Tops.size(); ++i) {
      SCOPED_TRACE(testing::Message() << c.Text << " bytes, answer " << i + 1);
      EXPECT_EQ(places[i].Present, c.Tops[i] >= 0);
      // Top has a meaning only for a present answer, so it is not compared for an absent one.
      if (c.Tops[i] >= 0) {
        EXPECT_EQ(places[i].Top, c.Tops[i]);
      }
    }
  }
}

TEST(SectHelpExample, ThreeSeparatorsGiveFourLabelledParts) {
  const std::string part1 = "Part1:" + std::string(16, 'x');
  const std::string part2 = "Part2:" + std::string(23, 'y');
  // The parts are cut at each @, and within a part the label runs up to and including its colon
  // while the rest is the text.
  const TSimulateExample e = SplitSimulateExample(part1 + "@" + part2 + "@Part3:z@LastLabel:end");
  EXPECT_EQ(e.Labels, (std::array<std::string, 4>{"Part1:", "Part2:", "Part3:", "LastLabel:"}));
  EXPECT_EQ(e.Texts, (std::array<std::string, 4>{std::string(16, 'x'), std::string(23, 'y'), "z", "end"}));
  // The third row stands 40 below the second, while the other steps are 20.
  EXPECT_EQ(e.Rows, (std::array<uint16_t, 4>{15, 35, 75, 95}));
  // A missing separator leaves the parts after it empty.
  const TSimulateExample one = SplitSimulateExample("Only1:alone");
  EXPECT_EQ(one.Texts[0], "alone");
  // Joining the four strings makes one comparison enough: it is empty only if each of them is.
  EXPECT_EQ(one.Labels[1] + one.Texts[1] + one.Labels[3] + one.Texts[3], "");
}

TEST(SectHelpFile, ACountPastTheFileGivesTheWholePagesThereAre) {
  const std::vector<TSimulatePageSpec> demo = fixtures::DemoSimulatePages();
  std::string problem;
  EXPECT_EQ(ReadSimulatePages(fixtures::BuildSimulateFile(demo), problem).size(), 3u);
  EXPECT_EQ(problem, "");
  // The second argument replaces the count written in the file, so the file promises 4,000,000,000
  // pages and holds three. The reader has to go by the bytes that are there and not by the count.
  const std::string promised = fixtures::BuildSimulateFile(demo, 4'000'000'000);
  EXPECT_EQ(ReadSimulatePages(promised, problem).size(), 3u);
  // The pages are still returned, and the mismatch is reported through the second parameter.
  EXPECT_NE(problem, "");
  // One byte less cuts the third page, and a page that is not whole is dropped instead of being
  // returned half filled.
  EXPECT_EQ(ReadSimulatePages(promised.substr(0, promised.size() - 1), problem).size(), 2u);
  // A different field is compared on each page, so a reader that lost its place in the first page
  // would show it in the later ones.
  const std::vector<TSimulatePage> pages = ReadSimulatePages(fixtures::BuildSimulateFile(demo), problem);
  EXPECT_EQ(pages[0].Options[2], demo[0].Options[2]);
  EXPECT_EQ(pages[1].Links, demo[1].Links);
  EXPECT_EQ(pages[2].Example, demo[2].Example);
}

// SavedData copies the global folder when the fixture is constructed, before SetUp redirects it,
// so TearDown can put the old one back for other tests. Handlers is declared before Modules
// because Modules is built on a reference to it.
struct SectHelp : TCommandTest {
  TTempFolder Folder;
  std::string SavedData = wb_DataFolder;
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;

  void SetUp() override {
    TCommandTest::SetUp();
    wb_DataFolder = Folder.Client();
    // The sect module is registered before the session is created from Modules.
    RegisterSects(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    // The global pointer is cleared before the session goes, so it never refers to a session that
    // is being destroyed.
    wb_GameSession = nullptr;
    Session.reset();
    wb_DataFolder = SavedData;
    TCommandTest::TearDown();
  }
  void WritePages(const std::vector<TSimulatePageSpec>& Pages) {
    Folder.Put("dat/Simulate.dat", fixtures::BuildSimulateFile(Pages));
  }
  // Uses the Top that the open window computed for its current page, so the click finds the answer
  // however long the text above it is. The assertion leaves only this helper when no help is open;
  // the test itself goes on.
  void ClickOption(size_t i) {
    ASSERT_NE(SessionSlot(&TSectsState::wb_Simulate), nullptr);
    Click(TOzm_Simulate::kLeft + 40, TOzm_Simulate::kTop + SessionSlot(&TSectsState::wb_Simulate)->FOptions[i].Top + 5);
  }
  // x is the plate's left offset in the window, and the click lands 10 to the right of it. Back
  // stands at 200 and the example plate at 295.
  void ClickPlate(int x) { Click(TOzm_Simulate::kLeft + x + 10, TOzm_Simulate::kTop + 440); }
  void Back() { ClickPlate(200); }
};

// Eight pages: page 0 leads to page 3, page 3 to page 7; each has a do-nothing answer
// and one that leads past the last page.
std::vector<TSimulatePageSpec> EightPages() {
  std::vector<TSimulatePageSpec> pages(8);
  for (size_t p = 0; p < pages.size(); ++p) {
    pages[p].Text = "page " + std::to_string(p);
    pages[p].Options = {"on", "nothing", "nowhere", "end here", ""};
    // A link holds the target page plus one: 4 leads to page 3 and 8 to page 7. Link 1 does
    // nothing, 200 lies past the eight pages, and 0 ends the help with the answer's own text. The
    // conditional yields an int, so it is cast to fit the byte list.
    pages[p].Links = {static_cast<uint8_t>(p == 0 ? 4 : p == 3 ? 8 : 1), 1, 200, 0, 0};
    pages[p].Example = "Part1:one@Part2:two@Part3:three@LastLabel:four";
  }
  return pages;
}

TEST_F(SectHelp, AnswersLeadOnAndBackReturnsTheWayItCame) {
  WritePages(EightPages());
  Commands->OpenSectHelp(3);
  Frame();
  ASSERT_NE(SessionSlot(&TSectsState::wb_Simulate), nullptr);
  EXPECT_TRUE(SessionSlot(&TSectsState::wb_Simulate)->Visible);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TSectsState::wb_Simulate));
  EXPECT_FALSE(TextsOf("page 0").empty());
  // On the first page there is nothing to go back to, so the page stays 0.
  Back();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate)->CurrentPage(), 0);
  ClickOption(0);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate)->CurrentPage(), 3);
  ClickOption(1);  // link 1
  ClickOption(2);  // past the last page
  // Neither click may change the page, and neither may be remembered: the way back below has to go
  // 7, 3, 0 with no extra stop.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate)->CurrentPage(), 3);
  ClickOption(0);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate)->CurrentPage(), 7);
  Frame();
  EXPECT_FALSE(TextsOf("page 7").empty());
  Back();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate)->CurrentPage(), 3);
  Back();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate)->CurrentPage(), 0);
  // The way back is used up by now, so one more press leaves the first page showing.
  Back();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate)->CurrentPage(), 0);
}

TEST_F(SectHelp, TheExamplePlateShowsThePagesExample) {
  WritePages(EightPages());
  Commands->OpenSectHelp(3);
  Frame();
  ClickPlate(295);
  Frame();
  ASSERT_NE(SessionSlot(&TSectsState::wb_SimulatePop), nullptr);
  EXPECT_TRUE(SessionSlot(&TSectsState::wb_SimulatePop)->Visible);
  EXPECT_FALSE(TextsOf("Part3:").empty());
  EXPECT_FALSE(TextsOf("four").empty());
}

TEST_F(SectHelp, AClosingAnswerShowsItsTextAndItsOKOpensTheSectMenu) {
  WritePages(EightPages());
  // Set before the help opens, so that the menu at its end can be seen to take its page from here.
  Commands->FSectMenuPage = 2;
  Commands->OpenSectHelp(3);
  Frame();
  // The fourth answer has link 0: the help window closes and a message takes over the answer's
  // text.
  ClickOption(3);
  Frame();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate), nullptr);
  ASSERT_NE(SessionSlot(&TSectsState::wb_SimulateMessage), nullptr);
  EXPECT_FALSE(TextsOf("end here").empty());
  // The menu may not appear before the message is acknowledged.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  // The click lands on the message's OK at 410, 305 on the screen.
  Click(300 + 110, 100 + 205);
  Frame();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_SimulateMessage), nullptr);
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->FPage, 2);
  EXPECT_EQ(Commands->FPendingHelpCommand, 0);
  EXPECT_FALSE(TextsOf("位阶封号").empty());
}

// The master menu (8039) asks the server for its list only once the help's closing
// text is acknowledged; a game master goes straight to it.
TEST_F(SectHelp, TheMasterMenuComesAfterTheHelpExceptForAGameMaster) {
  WritePages(EightPages());
  Twb_CommandForm::RunOtherCommand(8039);
  Frame();
  ASSERT_NE(SessionSlot(&TSectsState::wb_Simulate), nullptr);
  // The command is held as pending while the help is open, and it is back to 0 once the request
  // has gone out.
  EXPECT_EQ(Commands->FPendingHelpCommand, 1);
  EXPECT_TRUE(SentHex().empty()) << "nothing while the help is read";
  ClickOption(3);
  Frame();
  Click(300 + 110, 100 + 205);
  Frame();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_SimulateMessage), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"99 0F"});
  EXPECT_EQ(Commands->FPendingHelpCommand, 0);

  // With this id the help is passed over and the request goes out at once.
  Role.FId = 71;
  Twb_CommandForm::RunOtherCommand(8039);
  Frame();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate), nullptr);
  // SentHex returns what was sent since it was last read, so this single entry is a second request
  // and not the earlier one.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"99 0F"});
}

TEST_F(SectHelp, WithoutAPageTheHelpIsSkippedAndTheMenuOpens) {
  // The order matters: the first round needs a folder without any page file, and the file written
  // in the second round, with a count of 0 and no pages, stays there.
  for (const char* content : {"none", "count only"}) {
    SCOPED_TRACE(content);
    if (std::string(content) == "count only") WritePages({});
    Commands->OpenSectHelp(3);
    Frame();
    EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate), nullptr);
    ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
    // The menu of this round has to be gone before the next, or the next check could find the old
    // one.
    SessionSlot(&TSectsState::wb_MyFactionForm)->Close();
    Frame();
  }
}

}  // namespace
