// Chat lines and notices from the server: who may be heard and how he is named, the
// lines of each channel, the whisper probe, the system notices and their side effects,
// the side tags of the war maps, the guest channel, the message box, the assessment,
// fireworks and begging.
#include <gtest/gtest.h>

#include <tuple>

#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "features/contests/WarMode.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm2.h"
#include "hud/TalkerPop.h"
#include "net/ServerProbes.h"
#include "net/requests/MsgSender.h"
#include "ui/MessageForm.h"
#include "scene/Ozm_LetCharFire.h"
#include "world/Man.h"
#include "world/Role.h"
#include "OthersFixture.h"
#include "hud/HudState.h"
#include "shell/ShellState.h"
#include "scene/SceneStayState.h"

namespace {

using ChatMessages = OthersFixture;

// Payload of a code 4 message without links: channel, speaker id, a link count of 0, then the
// text. Messages with links or with a target id are put together by hand in the tests.
std::string Chat4(uint8_t channel, int32_t speaker, const std::string& text) {
  return OthersFixture::U8(channel) + OthersFixture::U32(static_cast<uint32_t>(speaker)) + OthersFixture::U8(0) + text;
}

TEST_F(ChatMessages, AChatMessageAnnouncingMoreLinksThanTheTableHoldsIsDropped) {
  Known(5001, "张三");
  // The length is given because the record holds zero bytes, at which a plain literal would end.
  // The five bytes are item 1, value 2 and a last byte 3.
  const std::string record("\x01\x00\x02\x00\x03", 5);
  std::string five, six;
  for (int i = 0; i < 5; ++i) five += record;
  six = five + record;
  Dispatch(4, U8(1) + U32(5001) + U8(5) + five + "ok");
  ASSERT_EQ(Chat().size(), 1u);
  EXPECT_EQ(Chat()[0], "<全>张三: ok");
  wb_NoteForm->FChatLines.clear();
  // All six records are really there, so it is the count above five that loses the message and not
  // a short payload.
  Dispatch(4, U8(1) + U32(5001) + U8(6) + six + "lost");
  EXPECT_TRUE(Chat().empty());
  // The next message is read as usual.
  Dispatch(4, Chat4(1, 5001, "next"));
  EXPECT_EQ(Chat(), std::vector<std::string>{"<全>张三: next"});
}

TEST_F(ChatMessages, SpeakerRules) {
  Known(5001, "张三");
  Known(5002, "李四");
  // Id 250 is on the ignore list as well, which shows that the game master's exemption comes
  // before the list.
  settings.FIgnoreIds = {"5002", "250"};
  struct TCase {
    uint8_t Channel;
    int32_t Speaker;
    int32_t OwnId;
    uint8_t IdDisplay;
    const char* Line;  // null: dropped
  };
  // The speaker's id is put before his name only with the display on and a low enough own id: 1100
  // shows it, 1101 does not, and 1100 with the display off does not either.
  const TCase cases[] = {
      {1, 250, kOwn, 0, "<全>GM250: 你好"},          // a game master, never ignored
      {1, 5001, kOwn, 0, "<全>张三: 你好"},
      {1, 5002, kOwn, 0, nullptr},                   // ignored
      {1, 5003, kOwn, 0, nullptr},                   // unknown
      {2, 5003, kOwn, 0, "<仙>: 你好"},              // unknown on channel 2: no name
      {2, 5002, kOwn, 0, nullptr},                   // ignored on channel 2 too
      {1, 5001, 1100, 1, "<全>5001 张三: 你好"},     // the id display
      {1, 5001, 1101, 1, "<全>张三: 你好"},
      {1, 5001, 1100, 0, "<全>张三: 你好"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Channel) << " " << c.Speaker << " " << c.OwnId);
    wb_NoteForm->FChatLines.clear();
    // The own id is set anew for each case, since the id display depends on it as well as on the
    // setting.
    Ctrl().FRoleId = static_cast<uint32_t>(c.OwnId);
    SessionValue(&TShellState::wb_IdDisplay) = c.IdDisplay;
    Dispatch(4, Chat4(c.Channel, c.Speaker, "你好"));
    if (!c.Line) {
      EXPECT_TRUE(Chat().empty());
      continue;
    }
    // An assertion rather than an expectation, because the lines below index the first entry.
    ASSERT_EQ(Chat().size(), 1u);
    EXPECT_EQ(Chat()[0], c.Line);
    EXPECT_EQ(wb_NoteForm->FChatLines[0].Speaker, c.Speaker);
    EXPECT_TRUE(wb_NoteForm->FChatLines[0].LinkCheck);
  }
}

TEST_F(ChatMessages, LinesByChannel) {
  Known(5001, "张三");
  Known(5002, "李四");
  // Channels 11 and 13 carry a target id between the speaker and the link count. The wording
  // depends on whether that target is the own character and whether there is text; two spaces
  // count as none. The unknown target 7777 loses the line.
  const std::string flowerTo5002 = U32(5002);
  struct TCase {
    std::string Payload;
    const char* Line;
    int32_t History;
  };
  // History is the channel the line is filed under, which is not always the one on the wire: 3 to
  // 9 keep their number, while 11 and 13 both go to 14.
  const TCase cases[] = {
      {Chat4(3, 5001, "悄悄"), "<密>张三: 悄悄", 3},
      {Chat4(4, 5001, "门"), "<门>张三: 门", 4},
      {Chat4(5, 5001, "组"), "<组>张三: 组", 5},
      {Chat4(6, 5001, "队"), "<队>张三: 队", 6},
      {Chat4(7, 5001, "轻"), "<轻>张三: 轻", 7},
      {Chat4(8, 5001, "卖"), "<卖>张三: 卖", 8},
      {Chat4(9, 5001, "谣"), "<谣>: 谣", 9},  // the own id 10001 is above 1099
      {Chat4(12, 5001, "友"), nullptr, 0},    // the friend channel is off
      {Chat4(10, 5001, "x"), nullptr, 0},
      {U8(11) + U32(5001) + U32(kOwn) + U8(0) + "花", "<情>张三: Hero, 花", 14},
      {U8(11) + U32(5001) + flowerTo5002 + U8(0) + "  ", "<情>张三送花给李四", 14},
      {U8(11) + U32(5001) + flowerTo5002 + U8(0) + "话", "<情>张三封李四说: 话", 14},
      {U8(11) + U32(5001) + U32(7777) + U8(0) + "话", nullptr, 0},
      {U8(13) + U32(5001) + U32(kOwn) + U8(0), "<愿>张三默然不语地送了一个天灯给你", 14},
      {U8(13) + U32(5001) + U32(kOwn) + U8(0) + "愿", "<愿>张三: Hero,愿", 14},
      {U8(13) + U32(5001) + flowerTo5002 + U8(0) + "愿", "<愿>张三为李四许愿: 愿", 14},
      {U8(13) + U32(5001) + flowerTo5002 + U8(0), "<愿>张三默然不语地送了一个天灯给李四", 14},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line ? c.Line : "dropped");
    wb_NoteForm->FChatLines.clear();
    Dispatch(4, c.Payload);
    if (!c.Line) {
      EXPECT_TRUE(Chat().empty());
      continue;
    }
    ASSERT_EQ(Chat().size(), 1u);
    EXPECT_EQ(Chat()[0], c.Line);
    EXPECT_EQ(wb_NoteForm->FChatLines[0].Channel, c.History);
  }
  // The whisperer is remembered, the friend channel heard once it is on, and the
  // rumour names its speaker to the low ids.
  ASSERT_NE(SessionSlot(&THudState::wb_TalkerPop), nullptr);
  EXPECT_EQ(SessionSlot(&THudState::wb_TalkerPop)->FTalkers.back().Name, "张三");
  settings.FFriendChannel = 1;
  // 1099 is the highest own id that still sees who spread a rumour; with 10001 the same message
  // came out above without a name.
  Ctrl().FRoleId = 1099;
  wb_NoteForm->FChatLines.clear();
  Dispatch(4, Chat4(12, 5001, "友"));
  Dispatch(4, Chat4(9, 5001, "谣"));
  EXPECT_EQ(Chat(), (std::vector<std::string>{"<友>张三: 友", "<谣>张三: 谣"}));
  // The friend channel is 12 on the wire but is filed as 13.
  EXPECT_EQ(wb_NoteForm->FChatLines[0].Channel, 13);
}

TEST_F(ChatMessages, ItemLinksAreTakenOffTheTextAndACutLinkEndsTheMessage) {
  Known(5001, "张三");
  // One link is five bytes: the item, a second word and a byte. Only the item is checked below.
  const std::string link = U16(500) + U16(3) + U8(9);
  Dispatch(4, U8(1) + U32(5001) + U8(1) + link + "看");
  EXPECT_EQ(Chat(), std::vector<std::string>{"<全>张三: 看"});
  ASSERT_EQ(wb_NoteForm->FItemLinks.size(), 1u);
  EXPECT_EQ(wb_NoteForm->FItemLinks[0].Item, 500);
  wb_NoteForm->FChatLines.clear();
  // Two links are announced and one is present, so the payload ends inside the list and nothing is
  // shown.
  Dispatch(4, U8(1) + U32(5001) + U8(2) + link);
  EXPECT_TRUE(Chat().empty());
}

TEST_F(ChatMessages, TheWhisperProbeIsAnsweredOnceAndShowsNothing) {
  // The probe text follows the speaker id directly, with no link count between them. Speaker 5001
  // is not registered in this test, so the answer does not depend on knowing him.
  Dispatch(4, U8(3) + U32(5001) + wb_probe::kWhisperProbeText);
  EXPECT_EQ(Sent(), std::vector<std::string>{wb_probe::ProbeReply(wb_probe::kWhisperProbeReply)});
  EXPECT_TRUE(Chat().empty());
  // The same text on another channel is no probe.
  Dispatch(4, U8(1) + U32(5001) + wb_probe::kWhisperProbeText);
  // The first reply was already taken by the earlier call, so an empty list means that no second
  // one went out.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChatMessages, JoinedServerMapsMaskOtherServersPlayers) {
  Known(5001, "张三").FServerTag = "S1";
  Known(5002, "李四").FServerTag = "S2";
  wb_PlayerManager->FOwnServerTag = "S1";
  // On this map the server tag decides. With the own tag S1, the team line of 5001 is shown under
  // the server's heading, that of 5002 from S2 is lost, and his near line appears under a masked
  // name.
  Own().SetMapNo(17335);
  Dispatch(4, Chat4(6, 5001, "队"));
  Dispatch(4, Chat4(6, 5002, "队"));
  Dispatch(4, Chat4(7, 5002, "轻"));
  EXPECT_EQ(Chat(), (std::vector<std::string>{"<伺服器>张三: 队", "<轻>蒙面人: 轻"}));
}

TEST_F(ChatMessages, SideTagsNeedTheWarHudAndTheBattleAndNeverReadAMissingOne) {
  Known(5001, "张三");
  Own().SetMapNo(17001);
  // No HUD, no battle: the plain line.
  Dispatch(4, Chat4(1, 5001, "冲"));
  Tqor_Warkind_19_Form hud;
  // Being a member in the HUD is not enough; the line sent before the battle exists stays plain.
  hud.FMemberIds[3] = 5001;
  wb_Warkind19Form = &hud;
  Dispatch(4, Chat4(1, 5001, "冲"));  // the HUD, but no battle
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  fight.FPlayerCount = 2;
  fight.FPlayers[0].Id = kOwn;
  fight.FPlayers[0].Name = "Hero";
  // A tag needs the speaker on the own side, here 1 and 1. The name then comes from the battle's
  // table, so 张三 speaks as 将军.
  fight.FPlayers[0].Side = 1;
  fight.FPlayers[1].Id = 5001;
  fight.FPlayers[1].Name = "将军";
  fight.FPlayers[1].Side = 1;
  wb_DZ_Fight = &fight;
  Dispatch(4, Chat4(1, 5001, "冲"));
  // Same players and same sides, but another map gives another tag.
  Own().SetMapNo(17128);
  Dispatch(4, Chat4(1, 5001, "冲"));
  fight.FPlayers[1].Side = 2;  // the other side: no tag
  Dispatch(4, Chat4(1, 5001, "冲"));
  // The HUD and the battle belong to this test, so both globals are cleared before they go out of
  // scope.
  wb_Warkind19Form = nullptr;
  wb_DZ_Fight = nullptr;
  EXPECT_EQ(Chat(), (std::vector<std::string>{"<全>张三: 冲", "<全>张三: 冲", "<雁门关> 将军: 冲", "<日月神教> 将军: 冲",
                                              "<全>张三: 冲"}));
  // The war mode's members speak as their heroes; an index out of the table does not.
  Own().SetMapNo(17050);
  // No HUD and no battle are set any more; the slot alone gives the hero. A[1] indexes the hero
  // names, so 3 shows HeroNameTable[3], while 53 falls back to the plain line.
  WarFieldSlots[2].Id = 5001;
  WarFieldSlots[2].A[1] = 3;
  wb_NoteForm->FChatLines.clear();
  Dispatch(4, Chat4(1, 5001, "冲"));
  WarFieldSlots[2].A[1] = 53;
  Dispatch(4, Chat4(1, 5001, "冲"));
  // The slots are global and would carry the member into later tests.
  WarFieldSlots[2] = {};
  EXPECT_EQ(Chat(), (std::vector<std::string>{"<少林寺> " + HeroNameTable[3] + ": 冲", "<全>张三: 冲"}));
  EXPECT_EQ(wb_NoteForm->FChatLines[0].Channel, 6);
}

TEST_F(ChatMessages, SystemNotices) {
  // The date follows the heading directly. What is kept is the part after the heading, whereas the
  // chat shows the whole text. One space before the date moves the slash, and the time is then not
  // taken.
  const std::string time = "目前伺服器的时间为2008/01/01 12:30";
  Dispatch(20, U8(3) + time);
  EXPECT_EQ(Ctrl().FServerTimeText, "2008/01/01 12:30");
  EXPECT_EQ(Chat().back(), "系统讯息: " + time);
  EXPECT_EQ(wb_NoteForm->FChatLines.back().Channel, 12);
  Ctrl().FServerTimeText.clear();
  Dispatch(20, U8(3) + "目前伺服器的时间为 2008/01/01");  // the slash elsewhere
  EXPECT_EQ(Ctrl().FServerTimeText, "");
  // A walk is under way when saving begins; the notice has to stop it, and -1 means no target.
  wb_ManManager->FWalkTarget = 5;
  Dispatch(20, U8(3) + "系统存档中");
  EXPECT_TRUE(Ctrl().FServerSaving);
  EXPECT_EQ(wb_ManManager->FWalkTarget, -1);
  Dispatch(20, U8(3) + "系统存档结束");
  EXPECT_FALSE(Ctrl().FServerSaving);

  Dispatch(20, U8(1) + "公告");
  EXPECT_EQ(Chat().back(), "每日公告: 公告");
  EXPECT_EQ(wb_NoteForm->FChatLines.back().Channel, 10);
  Dispatch(20, U8(13) + "纯");
  EXPECT_EQ(Chat().back(), "纯");
  EXPECT_EQ(wb_NoteForm->FChatLines.back().Channel, 14);

  // Both notices are of kind 2 and only the wording tells a death from a kill, so each lands in
  // its own list of notes. In the note window kind 2 is filed as 21 and kind 7 as 23.
  Dispatch(20, U8(2) + "张三将你杀死");
  Dispatch(20, U8(2) + "你杀死李四");
  Dispatch(20, U8(7) + "七");
  ASSERT_EQ(wb_NoteForm2->FLines.size(), 3u);
  EXPECT_EQ(wb_NoteForm2->FLines[0].Kind, 21);
  EXPECT_EQ(wb_NoteForm2->FLines[2].Kind, 23);
  ASSERT_EQ(settings.FDeathNotes.size(), 1u);
  ASSERT_EQ(settings.FKillNotes.size(), 1u);
  // The search includes a colon before the text because the note has something in front of it.
  EXPECT_NE(settings.FKillNotes[0].find(":你杀死李四"), std::string::npos);

  // Kind 4 with exactly two values reads no third.
  Dispatch(20, U8(4) + U32(1234) + U32(5));
  EXPECT_EQ(wb_MsgSender->FServerValue, 1234);
}

TEST_F(ChatMessages, GuestChatBoxNicknameAndAssessment) {
  // Id 0 speaks as the system; any other guest is named by his number, as 15 is below.
  Dispatch(199, U8(9) + U32(0) + "欢迎");
  Dispatch(199, U8(9) + U32(15) + "好");
  EXPECT_EQ(Chat(), (std::vector<std::string>{"<客>系统: 欢迎", "<客>15: 好"}));
  EXPECT_EQ(wb_NoteForm->FChatLines[1].Speaker, 15);
  EXPECT_EQ(wb_NoteForm->FChatLines[1].Channel, 7);

  // The payload is bare text with no speaker, so the line has an empty name after its heading.
  Dispatch(120, "卖刀");
  EXPECT_EQ(Chat().back(), "<卖>: 卖刀");
  EXPECT_EQ(wb_NoteForm->FChatLines.back().Channel, 15);

  Dispatch(255, "服务器维护中，请稍候");
  EXPECT_EQ(wb_MessageForm->Caption, "服务器维护中，请稍候");

  // The own character needs an entry among the players, since the nickname is stored there.
  Known(kOwn, "Hero");
  Dispatch(21, U32(kOwn) + "大侠");
  EXPECT_EQ(Player(kOwn)->FNickname, "大侠");
  EXPECT_EQ(Notices().back(), "外号更改为 大侠");

  // The message carries only a grade. The name in the notice comes from the command form, so it
  // has to be set first.
  wb_CommandForm->FTargetName = "王五";
  Dispatch(117, U8(6));
  EXPECT_EQ(Notices().back(), "王五 看起来跟你旗鼓相当");
  // Grades 0 and 10 lie outside the texts and add no notice, so the count taken here must not
  // move.
  const size_t shown = Notices().size();
  Dispatch(117, U8(0));
  Dispatch(117, U8(10));
  EXPECT_EQ(Notices().size(), shown);
}

TEST_F(ChatMessages, BeggingAndAlms) {
  wb_Role1->FEssence = 50;
  wb_Role1->FSpirit = 60;
  // Kind 5 refuses, and the values 1 and 2 that come with it must leave the essence at 50.
  Dispatch(178, U8(5) + U16(1) + U16(2));
  EXPECT_EQ(wb_Role1->FEssence, 50);
  EXPECT_EQ(Notices().back(), "刚刚才化缘过");
  // Kind 3 succeeds: 40 and 41 become the essence and the spirit, 200 is the gain quoted in the
  // notice, and 9000 is what the money reads afterwards.
  Dispatch(178, U8(3) + U16(40) + U16(41) + U16(200) + U32(9000));
  EXPECT_EQ(wb_Role1->FEssence, 40);
  EXPECT_EQ(wb_Role1->FSpirit, 41);
  EXPECT_EQ(wb_Role1->FMoney, 9000u);
  EXPECT_EQ(Notices().back(), "化缘成功，获得银两：200");
  Dispatch(178, U8(2) + U16(1) + U16(2));
  EXPECT_EQ(Notices().back(), "乞讨失败");
}

TEST_F(ChatMessages, BeggedItemsGoIntoTheBag) {
  // The item tables are global, so the record and the index entry changed here are put back at the
  // end of the test.
  const ItemRecord saved = ItemTable[120];
  const uint16_t savedIndex = ItemIndexMap[620];
  ItemTable[120] = ItemRecord{};
  ItemTable[120].Kind = 20;
  // The name is stored with its length in front: 2, then the two letters.
  ItemTable[120].Name[0] = 2;
  ItemTable[120].Name[1] = 'A';
  ItemTable[120].Name[2] = 'B';
  // Messages carry the item number 620, and this map leads from it to record 120, where the kind
  // and the name are found.
  ItemIndexMap[620] = 120;
  // After the kind and the two values come records of five bytes: item, value, wear. No count
  // precedes them, so the ten bytes left make two items.
  Dispatch(178, U8(1) + U16(1) + U16(2) + U16(620) + U16(5) + U8(9) + U16(620) + U16(6) + U8(8));
  EXPECT_EQ(wb_Role1->Bag(3).Count, 2);
  EXPECT_EQ(Notices().back(), "乞讨成功，共获得：AB、AB");
  // The second entry is checked in full, with 6 and 8 from the second record. The message carries
  // no state, and it comes out as 0.
  const TRoleBagEntry& e = wb_Role1->Bag(3).Entries[1];
  EXPECT_EQ(std::make_tuple(e.Item, e.Value, e.Wear, e.State), std::make_tuple(uint16_t{620}, uint16_t{6}, uint8_t{8}, uint8_t{0}));
  ItemTable[120] = saved;
  ItemIndexMap[620] = savedIndex;
}

TEST(FireworkBurst, ByTheTextLength) {
  // Eight rockets to start with and eight more for every full 32 of length, over the range tested:
  // 31 gives 8, 64 and 95 both give 24, and 96 gives 32.
  EXPECT_EQ(TStageContext::FireworkBurstCount(31), 8);
  EXPECT_EQ(TStageContext::FireworkBurstCount(32), 16);
  EXPECT_EQ(TStageContext::FireworkBurstCount(64), 24);
  EXPECT_EQ(TStageContext::FireworkBurstCount(95), 24);
  EXPECT_EQ(TStageContext::FireworkBurstCount(96), 32);
}

}  // namespace

// A speaker on the map says a line of the near channel over his head as well as in
// the chat.
TEST_F(ChatMessages, ANearLineShowsOverTheSpeakersHead) {
  Known(5001, "张三");
  // The speaker needs both a player entry for his name and a figure on the map to carry the
  // speech; both use id 5001.
  Twb_Man& speaker = OnMap(5001, "张三");
  Dispatch(4, Chat4(7, 5001, "客官里边请"));
  ASSERT_EQ(Chat().size(), 1u);
  EXPECT_EQ(speaker.FSpeechText, "客官里边请");
}

// Code 177 kinds 2 and 3 start text fireworks: at the point, and over the own figure
// with rockets by the text's length; an eleventh while ten show is dropped.
TEST_F(ChatMessages, TextFireworksAtAPointAndOverTheOwnFigure) {
  // The show lives in the session, so it is emptied first for the slot numbers below to count from
  // 0, and again at the end.
  SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
  // Kind 2 brings its own point, 1200 by 900. The length is counted in bytes, two for each of the
  // four characters, hence 8.
  Dispatch(177, U8(2) + U32(1200) + U32(900) + U8(3) + U8(0) + "恭喜发财");
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Active, 1);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[0], 8);
  Dispatch(177, U8(3) + std::string(40, 'a'));
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[1], 40);
  // Two are already showing, so eight more fill all ten slots and no free one is found.
  for (int i = 0; i < 8; ++i) Dispatch(177, U8(3) + "x");
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).FreeSlot(), -1);
  Dispatch(177, U8(3) + "dropped");
  // The refused text is seven letters long and none of the others is, so a length of 7 in any slot
  // would mean it had got in.
  for (int32_t length : SessionValue(&TSceneStayState::wb_TextFireShow).TextLength) EXPECT_NE(length, 7);
  SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
}
