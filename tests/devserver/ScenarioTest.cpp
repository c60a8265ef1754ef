#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "DevServerFixture.h"
#include "devserver/Scenario.h"
#include "devserver/features/martial/MeridiansScenario.h"
#include "devserver/features/trade/EscortScenario.h"
#include "fixtures/LookWriter.h"
#include "fixtures/DemoScene.h"
#include "support/ByteString.h"
#include "support/TempFolder.h"

namespace {

// The scenario file is UTF-8; this source's plain literals are GBK.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(Scenario, TheDemoScenarioReads) {
  const TScenario s = DemoScenario();
  EXPECT_EQ(s.Accounts.size(), 53u);
  // The special-scene account carries the sword of the special scenes' table.
  const auto sceneAccount = std::find_if(s.Accounts.begin(), s.Accounts.end(), [](const TScenarioAccount& x) { return x.Name == "scene"; });
  ASSERT_NE(sceneAccount, s.Accounts.end());
  EXPECT_EQ(sceneAccount->Carries, std::vector<uint16_t>{11023});
  // The lucky slot player: the slot player's things and the lucky machine's money.
  const auto lucky = std::find_if(s.Accounts.begin(), s.Accounts.end(), [](const TScenarioAccount& x) { return x.Name == "lucky"; });
  ASSERT_NE(lucky, s.Accounts.end());
  EXPECT_TRUE(lucky->Slots);
  EXPECT_TRUE(lucky->LuckySlots);
  // The traveller: the items put last in his bag, the gift his login offers and the
  // ancient sword whose burst attribute waits for its art.
  const auto traveller =
      std::find_if(s.Accounts.begin(), s.Accounts.end(), [](const TScenarioAccount& x) { return x.Name == "traveller"; });
  ASSERT_NE(traveller, s.Accounts.end());
  EXPECT_EQ(traveller->Carries, (std::vector<uint16_t>{31142, 37339, 37339, 37340}));
  EXPECT_EQ(traveller->LoginGift, 3);
  EXPECT_EQ(traveller->BurstWeapon, 11183);
  EXPECT_EQ(traveller->BurstWeaponValue, 77);
  // The restorer: the restore hammer and the two forged swords of its tier.
  const auto restorer =
      std::find_if(s.Accounts.begin(), s.Accounts.end(), [](const TScenarioAccount& x) { return x.Name == "restorer"; });
  ASSERT_NE(restorer, s.Accounts.end());
  EXPECT_EQ(restorer->Carries, (std::vector<uint16_t>{45227, 11501, 11502}));
  // The sea war's fighter: a member of the organisation, the war on.
  const auto seawar = std::find_if(s.Accounts.begin(), s.Accounts.end(), [](const TScenarioAccount& x) { return x.Name == "seawar"; });
  ASSERT_NE(seawar, s.Accounts.end());
  EXPECT_TRUE(seawar->SeaWar);
  EXPECT_EQ(seawar->Org, 40);
  // The maze's walker.
  const auto maze = std::find_if(s.Accounts.begin(), s.Accounts.end(), [](const TScenarioAccount& x) { return x.Name == "maze"; });
  ASSERT_NE(maze, s.Accounts.end());
  EXPECT_TRUE(maze->Maze);
  EXPECT_EQ(maze->Id, 10191u);
  // The accounts the families' sections and the items' ageing name: the escorted rich
  // man, the meridians' character, and the one fish the ageing steps spoil.
  EXPECT_EQ(s.Section<TDevEscortScenario>().Account, "caravan");
  EXPECT_EQ(s.Section<TDevEscortScenario>().Follower, 51031);
  EXPECT_EQ(s.Section<TDevMeridiansScenario>().Account, "meridians");
  ASSERT_TRUE(s.Items.AgeingAccount.has_value());
  EXPECT_EQ(s.Items.AgeingAccount->Account, "ageing");
  EXPECT_EQ(s.Items.AgeingAccount->Every, 2);
  EXPECT_EQ(s.Items.AgeingAccount->Item, 44051);
  EXPECT_EQ(s.Items.AgeingAccount->Wear, 3);
  EXPECT_EQ(s.Items.AgeingEvery, 0) << "the other accounts age nothing";
  // The lottery results player's own draw.
  const auto lotto = std::find_if(s.Accounts.begin(), s.Accounts.end(), [](const TScenarioAccount& x) { return x.Name == "lotto"; });
  ASSERT_NE(lotto, s.Accounts.end());
  EXPECT_EQ(lotto->LotteryDrawIssue, 5);
  EXPECT_EQ(lotto->LotteryDrawSeconds, 15u);
  // The two game masters.
  for (const auto& [name, id] : {std::pair{"gmaster", 120u}, std::pair{"gmwatch", 305u}}) {
    const auto a = std::find_if(s.Accounts.begin(), s.Accounts.end(),
                                [name = name](const TScenarioAccount& x) { return x.Name == name; });
    ASSERT_NE(a, s.Accounts.end()) << name;
    EXPECT_TRUE(a->GM);
    EXPECT_EQ(a->Id, id);
  }
  EXPECT_EQ(s.Rolls.size(), 3u);
  EXPECT_EQ(s.Walkers.size(), 2u);
  // The pedlar waits for the trade account's login, the sailor for the captain's, the
  // two dice partners for the dice player's.
  ASSERT_EQ(s.AccountWalkers.size(), 5u);
  EXPECT_EQ(s.AccountWalkers[0].Account, "trade");
  EXPECT_EQ(s.AccountWalkers[1].Account, "captain");
  EXPECT_EQ(s.AccountWalkers[2].Account, "dice");
  EXPECT_EQ(s.AccountWalkers[3].Account, "dice");
  EXPECT_EQ(s.Map, 1000);
  // The element scene is the demo folder's, and the character arrives on a free cell.
  EXPECT_EQ(s.Scene, fixtures::kDemoSceneMap);
  const fixtures::TSceneRecordSpec scene = fixtures::DemoSceneRecord();
  EXPECT_EQ(scene.Blocked.at(static_cast<size_t>(s.SceneY / 20) * scene.Cols + static_cast<size_t>(s.SceneX / 20)), 0);
  ASSERT_TRUE(s.Seed.has_value());
  EXPECT_EQ(s.ChecksumKind, std::optional<uint8_t>(1));
}

// The scheduled events are off unless the file says events = on (quiet = on names the
// default), wherever in [server] it stands; dropping them leaves out every scheduled
// takeover of the screen and the notice burst and keeps the rest of the world.
TEST(Scenario, TheScheduledEventsAreOptIn) {
  const std::string body =
      "[effects]\npastimes = on\nduel = on\nshows = on\nfirework = x\nweather_switch = on\n[hall]\nmahjong = 90\n"
      "chess = 180\nchips = 420\ntables = on\n[siege]\nafter = 240\nheadquarters = 300\n[ships]\nafter = 330\n"
      "sea_fire = 8\n[guided]\nafter = 390\n[chat]\nburst = 25\n[walker]\nname = w\nid = 20001\ninvite_after = 30\n";
  const struct {
    std::string Text;
    bool Events;
  } cases[] = {{body, false},
               {"[server]\nquiet = on\n" + body, false},
               {"[server]\nevents = off\n" + body, false},
               {"[server]\nevents = on\n" + body, true},
               {body + "[server]\nquiet = off\n", true}};
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    TScenario s = ReadScenario(c.Text, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(s.ScheduledEvents, c.Events) << c.Text.substr(0, 24);
    // The file's values are kept; the server drops them when the events are off.
    EXPECT_EQ(s.Siege.After, 240);
  }
  std::vector<std::string> errors;
  TScenario s = ReadScenario(body, errors);
  DropScheduledEvents(s);
  EXPECT_FALSE(s.Effects.Pastimes);
  EXPECT_FALSE(s.Effects.Duel);
  EXPECT_FALSE(s.Effects.Shows);
  EXPECT_TRUE(s.Effects.Firework.empty());
  EXPECT_EQ(s.Walkers.at(0).InviteAfter, -1);
  EXPECT_EQ(s.Hall.Mahjong, 0);
  EXPECT_EQ(s.Hall.Chess, 0);
  EXPECT_EQ(s.Siege.After, 0);
  EXPECT_EQ(s.Siege.Headquarters, 0);
  EXPECT_EQ(s.Ships.After, 0);
  EXPECT_EQ(s.Guided.After, 0);
  EXPECT_EQ(s.Chat.Burst, 0u);
  // The world and the answers to the player stay: the weather, the hall's tables and
  // its scripted chips table, the sea's fire once the player sails.
  EXPECT_TRUE(s.Effects.WeatherSwitch);
  EXPECT_TRUE(s.Hall.Tables);
  EXPECT_EQ(s.Hall.Chips, 420);
  EXPECT_EQ(s.Ships.SeaFire, 8);
  errors.clear();
  ReadScenario("[server]\nquiet = sometimes\nevents = maybe\n", errors);
  EXPECT_EQ(errors.size(), 2u);
}

TEST(Scenario, TheEffectsSection) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario(Utf8(u8"[effects]\nweather_switch = on\nweather = 2 1\nfirework = 新年快乐\n"
                                  u8"gifts = 2 100 200\nrewards = 1 7 8 9\n"),
                             errors);
  EXPECT_TRUE(errors.empty()) << errors[0];
  EXPECT_TRUE(s.Effects.WeatherSwitch);
  ASSERT_TRUE(s.Effects.Weather.has_value());
  EXPECT_EQ((*s.Effects.Weather)[0], 2);
  EXPECT_EQ((*s.Effects.Weather)[1], 1);
  EXPECT_EQ(s.Effects.Firework, std::string("新年快乐"));
  EXPECT_EQ(s.Effects.GiftMode, 2);
  EXPECT_EQ(s.Effects.GiftItems, (std::vector<uint16_t>{100, 200}));
  EXPECT_EQ(s.Effects.RewardMode, 1);
  EXPECT_EQ(s.Effects.RewardItems, (std::vector<uint16_t>{7, 8, 9}));
  // Bad values are reported and change nothing.
  errors.clear();
  s = ReadScenario("[effects]\nweather_switch = maybe\nweather = 1\ngifts = 1\nfirework = " + std::string(97, 'x') +
                       "\nrain = 1\nrewards = 300 1\n",
                   errors);
  EXPECT_EQ(errors.size(), 6u);
  EXPECT_TRUE(s.Effects.RewardItems.empty());
  EXPECT_FALSE(s.Effects.Weather.has_value());
  EXPECT_TRUE(s.Effects.GiftItems.empty());
}

TEST(Scenario, FieldsAndTexts) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario(Utf8(
      u8"[server]\nseed = 01 ff 10 0A  # comment\nkind = 3\nunknown_accounts = refuse\ntaken_names = 甲, 乙乙\n"
      u8"[creation]\nbase = 1 2 3 4 5 6 7\nroll = 7 6 5 4 3 2 1\n"
      u8"[account Big Name]\npassword = Pass Word\ncharacter = 丙\nattributes = 9 9 9 9 9 9 9\n"
      u8"[account other]\nid = 77\n"
      u8"[walker]\nname = 丁\nid = 5\nx = 10\ny = 20\nsay = 你好\n"),
      errors);
  EXPECT_TRUE(errors.empty()) << errors[0];
  ASSERT_TRUE(s.Seed.has_value());
  EXPECT_EQ((*s.Seed)[1], 0xFF);
  EXPECT_EQ(s.Kind, 3);
  EXPECT_FALSE(s.CreateUnknownAccounts);
  EXPECT_TRUE(s.NameTaken("\xBC\xD7"));  // 甲 in GBK
  EXPECT_TRUE(s.NameTaken("\xB1\xFB"));  // 丙, a character of an account
  EXPECT_FALSE(s.NameTaken("\xB6\xA1"));
  const TScenarioAccount* a = s.FindAccount("BIGNAME");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Password, "password");
  EXPECT_EQ(a->Id, 10001u) << "an account without an id gets a free one";
  EXPECT_EQ(s.Walkers.at(0).Say, "\xC4\xE3\xBA\xC3");
}

TEST(Scenario, ChatLinesWithAnItemAndANoticeBurst) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario(Utf8(u8"[chat]\nlink = 1 10002 新到的 好货：\nlink = 7 10004 包子\nburst = 25\n"), errors);
  EXPECT_TRUE(errors.empty()) << errors[0];
  ASSERT_EQ(s.Chat.Links.size(), 2u);
  EXPECT_EQ(s.Chat.Links[0].Channel, 1);
  EXPECT_EQ(s.Chat.Links[0].Item, 10002);
  EXPECT_EQ(s.Chat.Links[0].Text, std::string("新到的 好货："));
  EXPECT_EQ(s.Chat.Links[1].Channel, 7);
  EXPECT_EQ(s.Chat.Burst, 25u);
  // Other channels, missing texts and bursts out of range are reported.
  errors.clear();
  s = ReadScenario("[chat]\nlink = 2 10002 x\nlink = 1 10002\nlink = 1 0 x\nburst = 0\nburst = 201\n", errors);
  EXPECT_EQ(errors.size(), 5u);
  EXPECT_TRUE(s.Chat.Links.empty());
  EXPECT_EQ(s.Chat.Burst, 0u);
  // The demo's waiter shows an item on each of the three channels.
  const TScenario demo = DemoScenario();
  ASSERT_EQ(demo.Chat.Links.size(), 3u);
  EXPECT_EQ(demo.Chat.Links[1].Channel, 3);
  EXPECT_EQ(demo.Chat.Links[2].Channel, 7);
  // A few system notices only: a long burst stands as a red block over the map.
  EXPECT_EQ(demo.Chat.Burst, 3u);
}

TEST(Scenario, AWalkersLookAndEmote) {
  std::vector<std::string> errors;
  const TScenario s = ReadScenario(
      Utf8(u8"[walker]\nname = 丁\nid = 5\ncart = 1\nnamed_cart = 2\ncart_name = 车\npet = 3\npet_name = 狗\n"
           u8"training = 3\nmorality = -400\nlife_skill = 110\nemote = 9\nemote_at = player\n"
           u8"[walker]\nname = 戊\nid = 6\nemote = 0\nemote_at = 5\n"),
      errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  const TScenarioWalker& w = s.Walkers.at(0);
  TLookSpec look;
  ApplyWalkerLook(w, look);
  EXPECT_EQ(look.CartKind, 1);
  EXPECT_EQ(look.NamedCartKind, 2);
  EXPECT_EQ(look.NamedCartName, "\xB3\xB5");  // 车
  EXPECT_EQ(look.PetKind, 3);
  EXPECT_EQ(look.TrainingKind, 3);
  EXPECT_EQ(look.Morality, -400);
  EXPECT_EQ(look.LifeSkill, 110);
  EXPECT_EQ(w.Emote, 9);
  EXPECT_TRUE(w.EmoteAtPlayer);
  EXPECT_EQ(s.Walkers.at(1).EmoteAt, 5u);
  EXPECT_FALSE(s.Walkers.at(1).EmoteAtPlayer);
}

TEST(Scenario, SectsOrganisationsAndTheWalkersParties) {
  std::vector<std::string> errors;
  const TScenario s = ReadScenario(Utf8(u8"[walker]\nid = 5\nparty = A\nsect = 120\norg = 40\n"
                                        u8"[walker]\nid = 6\njoins = 7\n"
                                        u8"[walker]\nid = 7\nparty = B\n"
                                        u8"[walker]\nid = 8\n"
                                        u8"[sect]\nid = 120\nleader = 5\nname = 青云门\n"
                                        u8"[organisation]\nid = 40\nname = 天地会\nseats = 5 0 6\n"),
                                   errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  EXPECT_EQ(s.Walkers[0].Sect, 120);
  EXPECT_EQ(s.Walkers[0].Org, 40);
  // Parties are numbered in the walkers' order; a member takes his leader's.
  EXPECT_EQ(s.PartyOf(s.Walkers[0]), 1);
  EXPECT_EQ(s.PartyOf(s.Walkers[1]), 2);
  EXPECT_EQ(s.PartyOf(s.Walkers[2]), 2);
  EXPECT_EQ(s.PartyOf(s.Walkers[3]), 0);
  ASSERT_EQ(s.Sects.size(), 1u);
  EXPECT_EQ(s.Sects[0].Leader, 5u);
  EXPECT_EQ(s.Sects[0].Name, std::string("青云门"));
  ASSERT_EQ(s.Orgs.size(), 1u);
  EXPECT_EQ(s.Orgs[0].Seats, (std::vector<uint32_t>{5, 0, 6}));
}

// A family's sections in a file of their own, included where they stand: read as if
// written there; an error names the file and line it was written on; a file outside
// the scenario's folder, or one that is not there, is refused.
TEST(Scenario, AFamilysFileIncludedWhereItsSectionsStand) {
  TTempFolder folder;
  const auto write = [&](const std::string& name, const std::string& text) { folder.Put(name, text); };
  const std::string top = folder.Real("demo.scenario");
  write("features/houses/demo.scenario", "# the house owner\n[account houses]\nid = 10091\nhouses = yes\n");
  write("demo.scenario", "[account demo]\nid = 10001\n\ninclude features/houses/demo.scenario\n\n[account fresh]\nid = 10002\n");
  std::vector<std::string> errors;
  const TScenario s = ReadScenarioFile(top, errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(s.Accounts.size(), 3u);
  EXPECT_EQ(s.Accounts[1].Name, "houses");
  EXPECT_TRUE(s.Accounts[1].Houses);
  EXPECT_EQ(s.Accounts[2].Name, "fresh");

  write("features/houses/demo.scenario", "[account houses]\nid = -4\n");
  errors.clear();
  ReadScenarioFile(top, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("features/houses/demo.scenario line 2:"), std::string::npos) << errors[0];

  for (const char* include : {"include ../elsewhere.scenario", "include /etc/passwd", "include missing.scenario"}) {
    write("demo.scenario", std::string("[account demo]\n") + include + "\n");
    errors.clear();
    ReadScenarioFile(top, errors);
    EXPECT_EQ(errors.size(), 1u) << include;
  }
  // A file that includes itself stops at the nesting limit.
  write("demo.scenario", "include demo.scenario\n");
  errors.clear();
  ReadScenarioFile(top, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nested too deep"), std::string::npos) << errors[0];
}

TEST(Scenario, EveryBadLineIsReported) {
  const char8_t* bad[] = {
      u8"[server]\nseed = 1 2 3\n",           u8"[server]\nkind = 9\n",
      u8"[creation]\nbase = 1 2 3\n",          u8"[creation]\nroll = 1 2 3 4 5 6 256\n",
      u8"[account]\n",                         u8"[account a]\n[account A]\n",
      u8"[account a]\nid = -4\n",              u8"[account a]\ncharacter = 一二三四五六七八九\n",
      u8"[map]\nnumber = 70000\n",             u8"[elsewhere]\n",
      u8"[scene]\nx = -1\n",                   u8"[scene]\nwidth = 5\n",
      u8"key = value\n",                       u8"[server\n",
      u8"[server]\nno value here\n",           u8"[walker]\nname =\n",
      u8"[account a]\nlists = 115, 120\n",     u8"[account a]\nlists = x\n",
      u8"[server]\ntaken_names = ,\n",         u8"[account a]\ncolour = red\n",
      u8"[server]\nchecksum_request = 256\n",
      u8"[account a]\nrefuse = 张三,,李四\n", u8"[account a]\nrefuse = 一二三四五六七八九\n",
      u8"[walker]\nemote = 28\n",            u8"[walker]\ntraining = 6\n",
      u8"[walker]\nemote_at = someone\n",     u8"[walker]\ncart_name = 一二三四五六\n",
      u8"[walker]\nlife_skill = 111\n",
      u8"[walker]\nsect = 70000\n",         u8"[sect]\nname = 一二三四五\n",
      u8"[sect]\nid = 0\n",                 u8"[organisation]\nseats = 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n",
      u8"[organisation]\nseats = 1 x\n",    u8"[organisation]\nname = 一二三四五六七八九十一\n",
  };
  for (const char8_t* text : bad) {
    std::vector<std::string> errors;
    ReadScenario(Utf8(text), errors);
    EXPECT_FALSE(errors.empty()) << Utf8(text);
  }
}

TEST(Scenario, TheChildSection) {
  std::vector<std::string> errors;
  const TScenario s = ReadScenario(
      Utf8(u8"[child]\nname = 小宝\nparent = player\n[child]\nname = 小翠\nparent = 20001\nfigure = 146\nface = 130\n"),
      errors);
  EXPECT_TRUE(errors.empty()) << errors[0];
  ASSERT_EQ(s.Children.size(), 2u);
  EXPECT_EQ(s.Children[0].Parent, 0u);
  EXPECT_EQ(s.Children[0].Figure, 20);
  EXPECT_EQ(s.Children[1].Name, std::string("小翠"));
  EXPECT_EQ(s.Children[1].Parent, 20001u);
  EXPECT_EQ(s.Children[1].Face, 130);
  for (const char8_t* bad : {u8"[child]\nparent = nobody\n", u8"[child]\nparent = 0\n", u8"[child]\nface = 256\n",
                             u8"[child]\nname = 一二三四五六七八九\n", u8"[child]\nage = 3\n"}) {
    errors.clear();
    ReadScenario(Utf8(bad), errors);
    EXPECT_FALSE(errors.empty()) << Utf8(bad);
  }
}

}  // namespace

namespace {

TEST(Scenario, TheItemsSection) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario("[items]\nstall = 10004 0 20\nstall = 10001 2 1000\nageing = 60\nwear = 10002 0 10 3 40\n",
                             errors);
  EXPECT_TRUE(errors.empty()) << errors[0];
  ASSERT_EQ(s.Items.Stall.size(), 2u);
  EXPECT_EQ(s.Items.Stall[1].Item, 10001);
  EXPECT_EQ(s.Items.Stall[1].Value, 2);
  EXPECT_EQ(s.Items.Stall[1].Count, 1000);
  EXPECT_EQ(s.Items.AgeingEvery, 60);
  ASSERT_TRUE(s.Items.Wear.has_value());
  EXPECT_EQ(s.Items.Wear->NewWear, 3);
  EXPECT_EQ(s.Items.Wear->After, 40);
  // More than a stall holds of one kind, a wear without its time, no ageing period.
  errors.clear();
  s = ReadScenario("[items]\nstall = 10004 0 1001\nwear = 10002 0 10 3\nageing = 0\nrot = 1\n", errors);
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_TRUE(s.Items.Stall.empty());
  EXPECT_FALSE(s.Items.Wear.has_value());
  EXPECT_EQ(s.Items.AgeingEvery, 0);
}

TEST(Scenario, TheRoleSection) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario("[role]\nrecovery = 30\n", errors);
  EXPECT_TRUE(errors.empty()) << errors[0];
  EXPECT_EQ(s.Role.RecoveryEvery, 30);
  // No period, one beyond an hour, a key the section does not know.
  for (const char* line : {"recovery = 0", "recovery = 3601", "recovery = ten", "hunger = 5"}) {
    errors.clear();
    s = ReadScenario(std::string("[role]\n") + line + "\n", errors);
    EXPECT_EQ(errors.size(), 1u) << line;
    EXPECT_EQ(s.Role.RecoveryEvery, 0) << line;
  }
}

}  // namespace

TEST(Scenario, TheRolePanelValues) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario("[role]\nrecovery = 30\npools = 70 150 60 40\nstatus = 23\nstatus = 27\ndate = 2 11\n", errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(s.Role.Pools, (std::array<uint16_t, 4>{70, 150, 60, 40}));
  EXPECT_EQ(s.Role.Statuses, (std::vector<uint8_t>{23, 27}));
  EXPECT_EQ(s.Role.Month, 2);
  EXPECT_EQ(s.Role.Day, 11);
  s = ReadScenario("[role]\nstatus = 28\ndate = 12 1\npools = 1 2 3\n", errors);
  EXPECT_EQ(errors.size(), 3u);
}
