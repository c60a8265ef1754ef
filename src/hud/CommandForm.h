#pragma once
// The command panel. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hud/TipFile.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "world/CommandState.h"
#include "world/LinkedGlobal.h"

class Twb_CloseButton;
class Twb_CommandForm;
class Twb_ScrollBar;
class Twb_TabButton;

// One icon of the command panel's 8 x 4 grid. It shows the command at its place of
// the current tab (nothing, and no hover, at an empty place), is clicked with the left
// button and dragged with the right one to the short-cut bar.
class Twb_CommandButton : public Twb_Button {
 public:
  Twb_CommandButton(Twb_CommandForm* owner, int32_t column, int32_t row);

  int32_t FColumn = 0, FRow = 0;
  // The command code and the picture of the place shown, refreshed by every draw.
  int32_t FCode = -1;
  int32_t FPicture = -1;
  // The pressed frame shows for three draws.
  uint8_t FPressed = 0;
  int32_t FPressedDraws = 0;
  uint8_t FDragging = 0;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void DrawHint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
  void RightMouseUp(TShiftState shift, int x, int y) override;

 private:
  Twb_CommandForm* FOwner;
  // The place of the current tab that the button shows.
  int32_t Position() const;
};

// The dispatcher's state the item rules and the world share (the item in use, what
// waits for the server) is its base, world/CommandState.h.
class Twb_CommandForm : public Twb_Form, public TCommandState {
 public:
  // Hidden, tab 1, nothing scrolled, no command waiting.
  Twb_CommandForm();

  // ---- The panel ----
  static constexpr int kTabs = 6, kColumns = 8, kRows = 4;
  int32_t FTab = 1;
  // Per tab (index 1..6): the first row shown and how far the tab scrolls.
  std::array<int32_t, kTabs + 1> FScrollRow{};
  std::array<int32_t, kTabs + 1> FScrollMax{};
  std::array<Twb_TabButton*, kTabs + 1> FTabButtons{};
  std::array<std::array<Twb_CommandButton*, kRows>, kColumns> FButtons{};
  Twb_ScrollBar* FScrollBar = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  // A clicked command runs when the countdown (frames of a shown panel) reaches 0.
  int32_t FCountdown = 0;
  int32_t FPendingCode = 0;
  // An argument a window leaves for a later answer of the server (the aid click leaves
  // the ship it aids, which receives the handed-over stores); its reader sets it back
  // to 0.
  int32_t FPendingArg = 0;
  // The bag button opens the bag only while it is set.
  uint8_t FBagAccess = 1;

  // The picture, the name and the command code of a place of a tab (1..6): -1, empty
  // and -1 past the tab's last place (tab 1's thirteenth shows only with the game
  // master's display; its name is there without it).
  static int32_t PictureAt(int32_t Tab, int32_t Position);
  static std::string HintAt(int32_t Tab, int32_t Position);
  static int32_t CommandCodeAt(int32_t Tab, int32_t Position);
  static int32_t TabBase(int32_t Tab);
  // A command's name as its hint: on a yellow box at the screen point (the command
  // icons of the panel and of the tag row).
  static void DrawCommandHint(TPoint At, const std::string& Text);

  void ButtonClick(int32_t Column, int32_t Row);
  // A command icon dropped on a short-cut slot goes there (and into the settings'
  // page on show); dropped anywhere else it goes to the first free slot.
  void ButtonDrop(Twb_CommandButton* Button, TObject* Target);
  void TabClick();
  void ScrollChanged();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // ---- The dispatcher's state ----
  // The emote the next click on the map plays.
  int32_t FEmoteIndex = 0;
  // When the last call for help and the last throttled organisation request went.
  uint32_t FLastHelpTime = 0;
  uint32_t FLastOrgTime = 0;
  // The emote cursor's click: towards the figure under the mouse, told to everyone
  // on screen.
  void EmoteClick();
  // The command code of a position code (groups 2, 3 and 8 come as their place on the
  // panel's tab); the code itself for the other groups; -1 past a table.
  static int32_t CommandOfPosition(int32_t Code);
  // The next channel at or after Current + 1 (8 and above restart at 0) whose flag is
  // set; Current when none is. Looks at most eight channels.
  static int32_t NextShownChannel(int32_t Current, const std::array<uint8_t, 8>& Flags);

  // Set while a headquarters war is on; a server message sets and clears it.
  uint8_t FWarTime = 0;
  // Set while the quick point-removal state lasts; the server ends it.
  uint8_t FQuickPointRemoval = 0;
  // wb_NowTime when the server started the pill's timer.
  uint32_t FPillTime = 0;
  // The player asked for a combined skill with: cleared when the partner's invitation
  // is declined.
  int32_t FCombinedSkillPartner = 0;
  // The name of the character the panel's last command aimed at.
  std::string FTargetName;
  // The spouse last chosen as the own child's nanny.
  int32_t FNannyId = 0;
  // The refuse-to-receive list's request under way: the name asked to be added and
  // the entry asked to be removed.
  std::string FPendingRefuseName;
  int32_t FPendingRefuseIndex = 0;
  // Who owns the answer of the shared confirm box the panel opened; cleared before
  // another opener takes the box.
  uint8_t FConfirmOwner = 0;
  // The player asked to practise art 2501 together (0 none).
  int32_t FPracticePartner = 0;
  // The three arts a third-rebirth character practises by himself (unique, inner,
  // parrying; 0 none) and wb_NowTime when they were chosen (0 while none is).
  std::array<uint16_t, 3> FAutoPracticeArts{};
  uint32_t FAutoPracticeStart = 0;

  // The answer of the party invitation box (Tag: the inviter's id): Cancel declines;
  // OK accepts, unless the own figure rides ("骑马不可组队", declined).
  static void PartyInviteAnswered(bool ok, int32_t inviter);
  // The list commands: 1007 opens the refuse-to-listen list window, 1008 the friend
  // list window (a new window each time); other codes are not list commands (false).
  static bool RunListCommand(int32_t code);
  // The seventeen jail maps.
  static bool IsJailMap(int32_t map);
  // The command dispatcher: the panel's click, a short-cut slot and command-like items
  // run a command code through it. The general refusals come first, in a fixed order
  // (a notice or silence); then the command's group decides. It reports nothing back.
  static void RunCommand(int32_t code);
  // The answer to the castration question that the short-cut bar and the bag slots
  // ask: OK runs the castration command.
  static void ConfirmCastration(bool ok);

  // The icon (interface picture number) and the name of command Index of group 1..6,
  // as the panel's tabs show them; -1 and an empty name beyond the group's last
  // command (group 1's thirteenth shows only to the game master). The short-cut bar
  // shows stored commands with them.
  static int32_t GetCommandPicture(int32_t Group, int32_t Index);
  static std::string GetCommandName(int32_t Group, int32_t Index);

  // ---- Fight and party commands (2000-2016) and their click actions ----
  // The NPC number and instance key of the last threat, for the server's answer.
  int32_t FThreatNpc = 0;
  int32_t FThreatNpcId = 0;
  // The fight and party commands past the general refusals: their own checks, then
  // the target cursor, the request or the question. Other codes do nothing.
  static void RunFightCommand(int32_t code);
  // The clicks the target cursors run on the object under the mouse.
  void SparClick();
  void FightClick();
  void EvaluateClick();
  void CallFightClick();
  void JoinBattleClick();
  void EngageClick();
  void WatchBattleClick();
  void TargetClick();
  void RecruitClick();
  void ExpelClick();
  void ThreatenClick();
  void BegClick();
  void AlmsClick();
  // The answers of the attack questions and of the party name.
  void ConfirmAttackPlayer(bool ok, int32_t id);
  void ConfirmAttackSectNpc(bool ok, int32_t npc);
  void PartyNameEntered(bool ok, const std::string& text);

  // ---- Martial-art commands (3000-3011) ----
  // Their own refusals in order, then the request, the cursor or the window.
  static void RunMartialCommand(int32_t code);
  // The rapport cursor's click: the character under the mouse, when it may be asked.
  void RapportClick();
  // OK ends the rapport.
  static void ConfirmCancelRapport(bool ok);

  // ---- Answers and clicks the panel hosts for others ----
  // The answer to another player's challenge: 1 for OK, 2 for Cancel, with the id.
  static void DuelAnswered(bool ok, int32_t id);
  // The wedding ring's cursor: asks the character under the mouse, within reach, about
  // the ring the cursor holds; the cursor is reset in every case.
  void RingQuestionClick();
  // The organisation of the last war, help, peace or alliance request, which the
  // answer names.
  std::string FWarOrgName;
  // Set once an installation layout of the sea headquarters has been read.
  bool FSeaZoneLoaded = false;
  // Set while the sea headquarters is at war (message 182/20 says so): no boarding
  // fight there, its ships answer no clicks but the sides', and its layout editor
  // closes.
  uint8_t FSeaBattleFlag = 0;
  // Answers to requests of the server and others: 1 for OK, 2 for Cancel where sent.
  static void OrgWarAnswered(bool ok, int32_t kind);
  // The free-PK notice: whoever does not accept it leaves the game.
  static void PkNoticeAnswered(bool ok);
  static void WeddingAnswered(bool ok, int32_t id);
  static void FeatureAnswered(bool ok, int32_t id);
  static void PartnerCallAnswered(bool ok);
  static void MarriageStep18Answered(bool ok);
  static void ServiceStep72Answered(bool ok);
  // Click actions: a proposal, the marriage step 14, the love message to the spouse
  // (inside the circle around oneself).
  void ProposeClick();
  void MarriageStep14Click();
  void LoveMessageClick();
  // Ends a cursor action: the own figure stands, the server is told, the cursor resets.
  static void EndCursorMode();
  // The answer of the box that tells the character was deleted: the game ends.
  static void RoleDeleted();

  // ---- The player-founded sect menu's answers ----
  // Which name the sect menu asks for next: 1 a member to warn, 2 one to forgive,
  // 3 a disciple to title, 4 the successor.
  int32_t FPendingSectAction = 0;
  // The member remembered between a name and its second question.
  int32_t FSectTargetId = 0;
  // The answer installed for the name asked in action 1..4; none for others.
  static std::function<void(bool, const std::string&)> SectNameAnswer(int32_t action);
  static void SectTitleNameEntered(bool ok, const std::string& name);
  static void SectTitleEntered(bool ok, const std::string& title);
  static void SectWarnEntered(bool ok, const std::string& name);
  static void SectNameEntered30(bool ok, const std::string& name);
  static void SectHandOverEntered(bool ok, const std::string& name);
  static void SectHandOverConfirmed(bool ok);
  // The sect menu's page when it last closed (1 master, 2 senior, 3 member).
  uint8_t FSectMenuPage = 1;
  // The command the sect help pages stand before: 1 take apprentices, 2 become an
  // apprentice, 3 the sect menu; 0 none.
  int32_t FPendingHelpCommand = 0;
  // A sect command of the panel: records it and shows the help pages first.
  void OpenSectHelp(int32_t Command);
  // The help pages closed: the recorded command goes on (once).
  void ResumePendingCommand();
  // The end of the founder's wait for his apprentices' votes (any answer).
  static void EndFoundingWait(bool ok, int32_t tag);

  // ---- Organisation commands (5000-5028) ----
  // Set once a declaration of war, help or peace went out; the war messages read it.
  bool FFightDeclared = false;
  static void RunOrgCommand(int32_t code);
  // The answers of the declaration questions: kind 1 war, 2 help, 3 peace. The name
  // is checked trimmed and sent as typed.
  static void DeclarationEntered(int32_t kind, bool ok, const std::string& text);
  static void AllianceEntered(bool ok, const std::string& text);
  static void EndAllianceEntered(bool ok, const std::string& text);
  static void ConfirmMailAll(bool ok);
  static void ConfirmRecall(bool ok);

  // ---- Self-made martial arts ----
  // The next self-made art's number (its grade), then the class of the art kind the
  // self-challenge was accepted for; the creation windows read it.
  uint8_t FArtCreationCode = 0;
  // The first requirement of grade 1..3 the role misses: 1 combat experience, 2 basic
  // internal power, 3 fame, 4 worldly experience, 5 insight, 6 learning points; 0 none.
  static uint8_t CheckArtCreationGrade(int32_t grade);
  // The class code of an art kind 0..4 or 11 (0 for any other).
  static uint8_t ArtClassOfKind(int32_t kind);
  // The self-challenge question: OK fights oneself, Cancel gives up the creation.
  static void SelfChallengeAnswered(bool ok, int32_t kind);
  // The recording fee question: OK records the art.
  static void RecordArtConfirmed(bool ok);

  // ---- Companion, house and hireling commands (2017-2037) ----
  static void RunCompanionCommand(int32_t code);

  // ---- Target actions, server-driven fights and the item look-up ----
  // The player last asked about as a public enemy, kept by character id so that a
  // character who left the map meanwhile is not mistaken for another in its slot.
  int32_t FArrestTargetId = -1;
  std::string FLookUpItemName;
  void ArrestClick();
  void DispelTalismanClick();
  void DispelIceTalismanClick();
  // The server confirmed the public enemy: attack the character asked about.
  void StartArrestFight();
  // The prison list allows a breakout: attack the NPC under the mouse.
  void StartPrisonFight();
  // The auction look-up command: the question with the earlier look-ups as its list.
  static void AskLookUpItem();
  // The answer of the auction look-up question.
  void LookUpItemEntered(bool ok, const std::string& text);
  // Launches firework item 37006..37261 (value and extra byte as the bag or bar gave
  // them) and tells the server: 37012 writes FFireworkText over the own figure,
  // 37013..37015 start the map's show, the others burst at the mouse.
  void LaunchFirework(uint16_t Item, uint16_t Value, uint8_t Extra);
  // The answer of the firework text question of 37012: a text (cut to 16 bytes on a
  // character) launches it; a cancel puts 37012 back on the item-bar slot it came
  // from (none when the cursor remembers slot 255).
  static void FireworkTextEntered(bool Ok, const std::string& Text);
  std::string FFireworkText;
  // Puts FLookUpItemName on top of the look-up file unless it is listed there.
  void RememberLookUpItem(const std::string& fileName) const;
  // A wedding invitation card lies among the used entries of the bag's third section.
  static bool HasInvitationCard();
  // The first item table index (0 .. item count) whose name is exactly Name; -1 none.
  static int32_t FindItemByName(const std::string& name);
  // Equal ignoring the case of single-byte letters; a double-byte character's trail
  // byte is compared as it is.
  static bool SameItemName(std::string_view a, std::string_view b);

  // ---- The player's own affairs (8000-8037) ----
  // Their own checks in order past the general refusals, then the window, the list,
  // the question or the request. Other codes do nothing.
  static void RunOtherCommand(int32_t code);
  // The safe-trade cursor's click: a free character under the mouse is asked to trade.
  void SafeTradeClick();
  // The answer of the pick-up grant question (the nickname's is items/NameAnswers.h).
  static void PickupGrantEntered(bool ok, const std::string& text);
  // Set by the mail to the service centre; the mail window's send step reads it.
  uint8_t FMailToService = 0;

  // The tips of "dat\tip.dat", read once while the panel lives.
  std::vector<TTipRecord> FTips;
  // Reads the file unless tips are held; the number held.
  int32_t LoadTips();
  // The tips list's option (1..N): the reading window shows the tip's text; an empty
  // text only closes the reading window open.
  void ShowTip(int32_t option);
  // The tips list in the choice dialog (stays open while a tip is read).
  void ShowTipsList();

  // ---- The light, effect and prize lists in the choice dialog ----
  // The light ids of the light list's options 1..3 (0 empty).
  std::array<int32_t, 4> FLightIds{};
  // The own figure's drawable light overlays, one option "name  time left" each.
  void FillLightList();
  // An option of the light list: asks whether to delete the light still shown.
  void LightListChosen(int32_t index);
  // OK deletes the light (its id in Tag) and closes the list.
  static void LightDeleteConfirmed(bool ok, int32_t tag);
  // The running pills, then the active timed effects, each with its time left.
  static void FillEffectList();
  // Name (cut out past 20 bytes, padded to 16 below 15) and the time left.
  static void AddTimedLine(const std::string& name, int64_t millisecondsLeft);
  static std::string TimedLine(const std::string& name, int64_t millisecondsLeft);
  // The point exchange's prizes as received, each with the points it needs.
  static void ShowPointExchangeList();
  static std::string PrizeLine(const std::string& name, int32_t points);

  // ---- Choice handlers ----
  // The spar list: 1 arms the close-range spar, 2 asks for the opponent's name.
  static void SparChoice(int32_t option);

  // ---- Master and apprentice ----
  // The training dialogue's mode: learning from a master, the teaching details of a
  // master asked about by the master query (FViewMasterInfo) or of one who invites
  // (apprentice view); none of them: teaching.
  uint8_t FTrainLearnMode = 0;
  uint8_t FViewMasterInfo = 0;
  uint8_t FTrainApprenticeView = 0;
  // The NPC dialogue value (111 or 112) that picks the list of the list pop-up.
  int32_t FPendingDialogValue = 0;
  // The apprentice list's action: 1 expel, 2 warn, 3 cancel the warning.
  int32_t FApprenticeAction = 0;
  // The player asked about or learnt from by the master commands.
  int32_t FMasterTarget = 0;
  // The master menu (the server's answer to its request lists it).
  static void ShowMasterMenu();
  // The "拜师" command: the next click on a character chooses him as master.
  static void StartChooseMaster();
  // The "学武消点" command: the next click on a character asks to learn from him.
  static void StartLearnFromMaster();
  // The master query's choice: click a player, or type his name.
  static void ShowMasterQuery();
  static void PickMasterMenu(int32_t line);
  static void PickApprentice(int32_t line);
  static void PickTeachCondition(int32_t line);
  static void PickMasterQuery(int32_t line);
  static void QueryMasterByName(bool ok, const std::string& name);
  // The answer to a player who asked to become the own apprentice.
  static void AnswerApprenticeRequest(bool ok, int32_t requester);
  // The click actions on a character of the map.
  void ClickTakeApprentice();
  void ClickChooseMaster();
  void ClickQueryMaster();
  void ClickLearnFromMaster();
  // The maps where an apprentice may learn from the master.
  static bool IsLearningMap(int32_t map);

  // ---- Self-made arts and combined skills ----
  // The set (1..3) of a combined skill being arranged, 0 none; the partner asked.
  int32_t FCombinedSkillSet = 0;
  uint8_t FAskPartnerAgain = 0;
  // The set number 1..3 of the art being created.
  uint8_t FSelfMadeSetNo = 0;
  // The level of the basic skill of the chosen weapon kind, taken when the kind is
  // chosen; a re-edit of an art's look reads it as the art's id.
  uint16_t FSelfMadeBasicLevel = 0;
};

// The live window, or null; wb_CommandState follows it.
inline TLinkedGlobal<Twb_CommandForm, TCommandState, &wb_CommandState> wb_CommandForm;
