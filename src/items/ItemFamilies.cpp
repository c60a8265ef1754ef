/*
 * Decides which family of rules handles an item number. The lists of numbers are written as text,
 * parsed into ranges when the table is first asked for, and then matched by a plain inclusive
 * range test. Rows are asked in table order, and a number may stand in several of them: a use that
 * answers Next hands the item on to later rows. 63537, for example, first meets the second group,
 * which refuses it in battle or in a party and otherwise passes it on to the third group, where it
 * is used. Moving a row can therefore bypass a check.
 */
#include "items/ItemFamilies.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "items/ItemUse.h"

namespace {

// "a,b-c,..." into ranges; the table below is written that way to stay readable.
std::vector<TItemRange> Ranges(std::string_view Text) {
  // "28280,28289-28298" becomes {28280, 28280} and {28289, 28298}. The ranges keep the order of
  // the text and are neither sorted nor merged.
  std::vector<TItemRange> out;
  while (!Text.empty()) {
    const size_t comma = Text.find(',');
    const std::string_view part = Text.substr(0, comma);
    // The text shrinks by one part per round. When no comma is left it becomes empty, which ends
    // the loop after this last part.
    Text = comma == std::string_view::npos ? std::string_view{} : Text.substr(comma + 1);
    // An empty part, as left by two commas in a row, is skipped and does not turn into item 0.
    if (part.empty()) continue;
    const size_t dash = part.find('-');
    // A string_view need not end in a zero byte, which strtoul requires, so the part is copied
    // into a string first. The result is cut to 16 bits: a number above 65535 would wrap and claim
    // a different item (65537 would become 1).
    const auto number = [](std::string_view s) { return static_cast<uint16_t>(std::strtoul(std::string(s).c_str(), nullptr, 10)); };
    // Without a dash, substr(0, npos) takes the whole part.
    const uint16_t first = number(part.substr(0, dash));
    // A single number is stored as a range with equal ends, so Claims needs no special case for
    // it.
    out.push_back({first, dash == std::string_view::npos ? first : number(part.substr(dash + 1))});
  }
  return out;
}

}  // namespace

// Both ends of a range belong to it: 28289-28298 claims 28289 and 28298. A row with no ranges and
// ClaimsAll unset claims nothing.
bool TItemFamily::Claims(uint16_t Item) const {
  return ClaimsAll ||
         std::any_of(Items.begin(), Items.end(), [Item](const TItemRange& r) { return Item >= r.First && Item <= r.Last; });
}

// The static table is built on the first call and lives until the program ends, so the returned
// span stays valid and callers share one copy. Steps rise from 1 to 8 down the table; put a new
// row among those of its step, and ahead of another row that claims the same number if its check
// has to come first. The lines of a list are adjacent string literals that the compiler joins, so
// a line that continues must end with a comma, or the numbers on both sides of the break fuse into
// one.
std::span<const TItemFamily> ItemFamilies() {
  // The families fill their row's use when they are built. The rows of one step keep
  // the order in which the families test the number.
  static const std::vector<TItemFamily> table = {
    {1, "items", "plain uses and capped counters of the first group",
     Ranges(
         "28280,28281,28289-28298,28306-28308,28310,37138,37139,37142-37145,37149-37151,37157,"
         "37167,37168,37173,37183,37184,37193-37196,37201,37202,37214,28283,28284,28319,28356,"
         "31195-31218,37152-37155"),
     false, UseFirstGroup},
    {1, "items", "list pop-ups, guardian gods and keys of the first group",
     Ranges(
         "28299-28305,37136,37137,37158,37162,37163,37186-37191,37198,37199,37254,37257,37284,"
         "37333,37338,37368,37509"),
     false, UseFirstGroupKeys},
    {2, "items", "the second group",
     Ranges(
         "28263,28274,63066,63067,37169,37174-37176,63062,37182,44069,63065,63534,63537"),
     false, UseSecondGroup},
    {2, "items", "the window of 37300",
     Ranges(
         "37300"),
     false, UseWindowItem},
    {2, "items", "the request of 63063",
     Ranges(
         "63063"),
     false, UseRequestItem},
    {3, "items", "items behind the privilege flags",
     Ranges(
         "31701-31708"),
     false, CheckPrivilegeItem},
    {4, "items", "the wound-limit item 29017",
     Ranges(
         "29017"),
     false, CheckWoundLimitItem},
    {4, "items", "the feeding items 40788-40797, behind the same wound limit",
     Ranges(
         "40788-40797"),
     false, CheckWoundLimitItem},
    {4, "items", "the Qor confirmation box of 63026 and 63027",
     Ranges(
         "63026,63027"),
     false, UseWindowItem},
    {5, "items", "the third group",
     Ranges(
         "37170-37172,58523,63025,63056,63532,63535,63537,63551,63552,63578,63586,63592,63598,"
         "63593,63594"),
     false, UseThirdGroup},
    {5, "items", "the third group windows (41004, 58521)",
     Ranges(
         "41004,58521"),
     false, UseWindowItem},
    {6, "items", "the restricted items",
     Ranges(
         "28055,28056,28168,28173,28205,28267,28268,28331,48016,45001,45002,45018,45033,45037,"
         "45211,45405,45425"),
     false, CheckRestrictedItem},
    {7, "items", "skill tools without their advanced skill",
     Ranges(
         "45201-45306,45308-45358,45401-45440"),
     false, CheckSkillTool},
    {8, "items", "travel items",
     Ranges(
         "48022,58117,58118"),
     false, UseTravelItem},
    {8, "items", "boost pills and stored learn points and 煞气",
     Ranges(
         "28249-28251,28254,28256,28311,58514-58517,58524,58525,28216-28218,28282,28219-28221,"
         "58264,58265,63523,63524,48026,48027,58181,58182,58399,58400"),
     false, UseBoostItem},
    {8, "items", "jade items",
     Ranges(
         "48034,48037,58636,63064"),
     false, UseJadeItem},
    {8, "items", "items used at once after their checks",
     Ranges(
         "28011,28202,28054,28164,28390,28055,28056,28267,28268,28331,28062,28269,28273,28388,"
         "29018,31082,33035,35053,40295,40332,40781,48008,58241,58242,58596-58602,58637,63010,"
         "63031-63035,63044,63531,63536,63538,63585,28166,28178-28184,28169,28171,28172,31907,"
         "28199,28200,48023,48029,28203,28206-28215,31132,40331,40333,40515,40840,58233,58494,"
         "28270,30004,28271,28272,28276-28279,37113,37117-37121,37126-37129,37132-37135,28389,"
         "31134,37111,37112,37115,37880,40825,40826,44048-44050,44087,48017,48020,48040,48042,"
         "48043,58589,63561,63562,58212,58593,58638-58640,58642,63023,63522,63533,63583,63584,"
         "58641,58603-58635,63040-63043"),
     false, UseAtOnce},
    {8, "items", "items that open windows, dialogs and lists",
     Ranges(
         "37125,58423,48030-48032,48041,58536-58538,58100,45016,45030,28285-28288,28309,28344,"
         "28348,37849,58495,63554,63576,45032,58256,58257,37148,58518,58519,48012,48015,58204,"
         "58116,58136,58006,37368,37309-37313,48018,58012-58016,40304-40306,58509-58512,"
         "40497-40499,40759,48035,41004,33542,33617,33781,58184-58194,64806,64807,63026,63027,"
         "37186-37191,37162,37163,37158,37257,37198,37199,37333,37254,37012,58108,48021,48036,"
         "40788-40797,37159-37161,37395-37401,37402,58513,37407-37417,37419,37512-37515,58520,"
         "58522,58535,37300,44097,48024,48028,48033,58384,28299-28305,37136,37137,37116,"
         "37122-37124,37509,58521,63011,63036,63534,37284,37338,58276,58414,58099,33553-33557,"
         "33624-33635,33742,33788-33813,57701-57900,33618,33619,33782-33784,57501-57523,"
         "56001-56999,57001-57499,33550-33552,33620-33622,33727,33728,33785-33787,57901-57950,"
         "33612-33615,33704-33709,33818,33819,33852,57967-57980,58668-58678,57981,58662-58667,"
         "58451,58452,58652-58661,58998,58526,63553,63575,37114,58005"),
     false, UseWindowItem},
    {8, "items", "tools, seeds, crafting items and aimed items",
     Ranges(
         "44201-44205,44211,44218-44222,44226-44229,44231,55001-55003,55028-55048,59601-59630,"
         "59634-59663,59667-59696,45001,45007,45010,45014,45018,45021,45023,45026,45033-45040,"
         "45214,45269,45321,45401,45403,45408,45421,45423,45428,45002,45405,45425,45006,45020,"
         "45230-45232,45236-45238,45245-45247,45285-45287,45291-45293,45299-45301,45337-45339,"
         "45343-45345,45351-45353,45415,45417,45420,45435,45437,45440,45011,45024,45017,45031,"
         "40145,58098,45201,45256,45308,45202,45257,45309,45203,45258,45310,45206,45261,45313,"
         "45207,45262,45314,45208,45263,45315,45210,45265,45317,45221,45276,45328,45222,45277,"
         "45329,45223,45278,45330,37007-37011,37013-37015,37380,58590,40992,58215,44232,44234,"
         "45028,45029,58106,63012,58107,58109,58465,45003,45004,45009,45012,45013,45019,45022,45025,"
         "45204,45211,45251,45259,45266,45302,45311,45318,45354,45227-45229,45282-45284,45334-45336,"
         "45233-45235,45288-45290,45340-45342,45416,45436,58679-58922,63182-63511,37130,58422,58643,"
         "58464,45205,45209,45212,45213,45215-45220,45224-45226,45239-45244,45252-45255,45260,45264,"
         "45267,45268,45270-45275,45279-45281,45294-45298,45303-45306,45312,45316,45319,45320,"
         "45322-45327,45331-45333,45346-45350,45355-45358,45402,45404,45406,45407,45409-45414,45418,"
         "45419,45422,45424,45426,45427,45429-45434,45438,45439"),
     false, UseToolItem},
    {8, "items", "items that send a request of their own",
     Ranges(
         "58011,48019,58425,31161,63018,63020,63022,63021,63019,37268,40774,31062,40917,58110,"
         "31080,40787,37180,41014,48009,40386,48013,48014,40420,63063,58449,37162,37309-37313"),
     false, UseRequestItem},
  };
  // The span only views the vector. That is sound because the vector is const and static and is
  // not resized after it is built.
  return table;
}
