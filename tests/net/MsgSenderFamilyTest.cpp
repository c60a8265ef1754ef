// The sub-coded request families: one golden table per family ({call, expected
// bytes}; a refusal expects nothing sent), on the fixture of the builder core.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/requests/CartsRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/MahjongRequests.h"
#include "net/requests/MallRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/StallRequests.h"
#include "support/SenderFixture.h"

namespace {

using namespace sender_test;

// Adds nothing to MsgSender; it only gives these tables a suite name of their own. The state the
// rows read and set, such as restChoice, combatExp, roleId and learningWindow, is inherited from
// the fixture. GoogleTest builds a new fixture object for each TEST_F, so a member changed by one
// table does not reach the next, but it does stay changed for later rows of the same table unless
// the row puts it back.
struct SubCodedRequests : MsgSender {};

// The four senders treat an unknown kind differently. SendOrgRequest takes 1 and 2,
// SendTypedRequest refuses 0, 24 and 255, SendOrgMerge refuses 7, and SendFactionMsg takes 1 to 40
// with 0 and 41 as the refused neighbours. SendHQRequest does not refuse: kinds 0, 16 and 255
// still send the bare lead byte 93 with no sub-code. The 4F 07 message exists, but only
// SendOrgAction builds it, so kind 7 of SendOrgMerge must stay a refusal.
TEST_F(SubCodedRequests, GoldenOrganisationRequests) {
  // Expected bytes are hex, and a quote starts literal text that runs to the next space, so "93 05
  // 02 01 'xy" is four bytes and two characters. Labels give kinds in decimal: kind 10 goes out as
  // 0A, and 40 in the A1 rows as 28. Numbers are little-endian, so 0x0102 becomes 02 01, and the
  // amount of 92 is a signed 64-bit field, where -2 becomes FE and seven FF. Arguments a kind has
  // no use for are still passed with telling values, so a field that leaks into the wrong message
  // shows up.
  const std::vector<TRow> rows = {
      {"92 kind 1", [](auto& m) { SendOrgRequest(m, 1, 3, 99); }, {"92 01 03"}},
      {"92 kind 2", [](auto& m) { SendOrgRequest(m, 2, 9, 0x0102030405ll); }, {"92 02 09 05 04 03 02 01 00 00 00"}},
      {"92 kind 2, a negative amount", [](auto& m) { SendOrgRequest(m, 2, 1, -2); },
       {"92 02 01 FE FF FF FF FF FF FF FF"}},
      {"92 kind 0", [](auto& m) { SendOrgRequest(m, 0, 1, 1); }, {}},
      {"92 kind 3", [](auto& m) { SendOrgRequest(m, 3, 1, 1); }, {}},
      {"93 kind 0", [&](auto& m) { SendHQRequest(m, 0, 2, "xy", restChoice); }, {"93"}},
      {"93 kind 16", [&](auto& m) { SendHQRequest(m, 16, 2, "xy", restChoice); }, {"93"}},
      {"93 kind 255", [&](auto& m) { SendHQRequest(m, 255, 2, "xy", restChoice); }, {"93"}},
      {"93 kind 1", [&](auto& m) { SendHQRequest(m, 1, 2, "xy", restChoice); }, {"93 01"}},
      {"93 kind 2", [&](auto& m) { SendHQRequest(m, 2, 2, "xy", restChoice); }, {"93 02 'xy"}},
      // Serial 1: 2 x 11 + 1 = 23, mod 7 = 2: accessor 3.
      {"93 kind 3", [&](auto& m) { SendHQRequest(m, 3, 2, "xy", restChoice); }, {"93 03 02 00 01 00 00 00 63"}},
      // 65535 x 11 + 1 = 720886, mod 7 = 5: accessor 6.
      {"93 kind 3, the largest value", [&](auto& m) { SendHQRequest(m, 3, 0xFFFF, "", restChoice); },
       {"93 03 FF FF 01 00 00 00 66"}},
      {"93 kind 4", [&](auto& m) { SendHQRequest(m, 4, 0x0102, "xy", restChoice); }, {"93 04 02 01"}},
      {"93 kind 5", [&](auto& m) { SendHQRequest(m, 5, 0x0102, "xy", restChoice); }, {"93 05 02 01 'xy"}},
      {"93 kind 6", [&](auto& m) { SendHQRequest(m, 6, 0x0102, "xy", restChoice); }, {"93 06 02 01"}},
      {"93 kind 7", [&](auto& m) { SendHQRequest(m, 7, 0x0102, "xy", restChoice); }, {"93 07"}},
      {"93 kind 8", [&](auto& m) { SendHQRequest(m, 8, 0x0102, "xy", restChoice); }, {"93 08 02 01 'xy"}},
      {"93 kind 9", [&](auto& m) { SendHQRequest(m, 9, 2, std::string(1, '\0'), restChoice); }, {"93 09 00"}},
      {"93 kind 10", [&](auto& m) { SendHQRequest(m, 10, 2, "\x01", restChoice); }, {"93 0A 01"}},
      {"93 kind 11, the rest flag clear", [&](auto& m) { SendHQRequest(m, 11, 2, "xy", restChoice); }, {"93 0B 01 'xy"}},
      {"93 kind 11, the rest flag set",
       [this](auto& m) {
         // The flag byte is the inverse of restChoice: set gives 00, clear gives 01. The lambda
         // captures this, so the member is changed when the row runs and not while the table is
         // being built.
         restChoice = true;
         // The text follows the flag byte for kind 11, which is how it differs from kind 12, where
         // the message ends after the flag.
         SendHQRequest(m, 11, 2, "xy", restChoice);
         // Must go back to false, because the next row expects 93 0C 01, the byte for a clear
         // flag, and reads the same member.
         restChoice = false;
       },
       {"93 0B 00 'xy"}},
      {"93 kind 12, the rest flag clear", [&](auto& m) { SendHQRequest(m, 12, 2, "", restChoice); }, {"93 0C 01"}},
      {"93 kind 12, the rest flag set",
       [this](auto& m) {
         // Same switch as for kind 11, repeated because kind 12 builds its flag byte without any
         // text behind it.
         restChoice = true;
         // Passes empty text, so the expected message is exactly three bytes: lead byte, sub-code
         // and the inverted flag.
         SendHQRequest(m, 12, 2, "", restChoice);
         // Restores the clear state that the kind 11 and kind 12 rows labelled "clear" depend on,
         // so the rows can be reordered without changing their result.
         restChoice = false;
       },
       {"93 0C 00"}},
      {"93 kind 13", [&](auto& m) { SendHQRequest(m, 13, 2, "xy", restChoice); }, {"93 0D 'xy"}},
      {"93 kind 14", [&](auto& m) { SendHQRequest(m, 14, 2, "xy", restChoice); }, {"93 0E 'xy"}},
      {"93 kind 15", [&](auto& m) { SendHQRequest(m, 15, 2, "xy", restChoice); }, {"93 0F 'xy"}},
      {"94 kind 1", [](auto& m) { SendTypedRequest(m, 1, 0x01020304, 9, "xy"); }, {"94 01 04 03 02 01"}},
      {"94 kind 2", [](auto& m) { SendTypedRequest(m, 2, 0x01020304, 9, "xy"); }, {"94 02 04 03 02 01 09"}},
      {"94 kind 3", [](auto& m) { SendTypedRequest(m, 3, 0x01020304, 9, "xy"); }, {"94 03 04 03 02 01"}},
      {"94 kind 12", [](auto& m) { SendTypedRequest(m, 12, 7, 9, "xy"); }, {"94 0C 07 00 00 00"}},
      {"94 kind 23", [](auto& m) { SendTypedRequest(m, 23, 7, 9, "xy"); }, {"94 17 07 00 00 00"}},
      {"94 kind 4", [](auto& m) { SendTypedRequest(m, 4, 7, 9, "xy"); }, {"94 04"}},
      {"94 kind 21", [](auto& m) { SendTypedRequest(m, 21, 7, 9, "xy"); }, {"94 15"}},
      {"94 kind 10", [](auto& m) { SendTypedRequest(m, 10, 7, 9, "xy"); }, {"94 0A 09"}},
      {"94 kind 15", [](auto& m) { SendTypedRequest(m, 15, 7, 9, "xy"); }, {"94 0F 09"}},
      {"94 kind 14", [](auto& m) { SendTypedRequest(m, 14, 7, 9, "xy"); }, {"94 0E 'xy"}},
      {"94 kind 17", [](auto& m) { SendTypedRequest(m, 17, 7, 9, "xy"); }, {"94 11 'xy"}},
      {"94 kind 18", [](auto& m) { SendTypedRequest(m, 18, 7, 9, "xy"); }, {"94 12 'xy"}},
      {"94 kind 16", [](auto& m) { SendTypedRequest(m, 16, 7, 9, "xy"); }, {"94 10 09 'xy"}},
      {"94 kind 0", [](auto& m) { SendTypedRequest(m, 0, 7, 9, "xy"); }, {}},
      {"94 kind 24", [](auto& m) { SendTypedRequest(m, 24, 7, 9, "xy"); }, {}},
      {"94 kind 255", [](auto& m) { SendTypedRequest(m, 255, 7, 9, "xy"); }, {}},
      {"4F 02", [](auto& m) { SendOrgDissolve(m, "pw"); }, {"4F 02 'pw"}},
      {"4F 04", [](auto& m) { SendOrgMerge(m, 4, "xy", 0x0A0B0C0D); }, {"4F 04 'xy"}},
      {"4F 05", [](auto& m) { SendOrgMerge(m, 5, "pw", 0x0A0B0C0D); }, {"4F 05 0D 0C 0B 0A 'pw"}},
      {"4F 06 ignores the data", [](auto& m) { SendOrgMerge(m, 6, "pw", 0x0A0B0C0D); }, {"4F 06 0D 0C 0B 0A"}},
      {"4F kind 7", [](auto& m) { SendOrgMerge(m, 7, "pw", 1); }, {}},
      {"4F 07", [](auto& m) { SendOrgAction(m); }, {"4F 07"}},
      {"A1 01", [](auto& m) { SendFactionMsg(m, 1, "xy"); }, {"A1 01 'xy"}},
      {"A1 40", [](auto& m) { SendFactionMsg(m, 40, "xy"); }, {"A1 28 'xy"}},
      {"A1 0", [](auto& m) { SendFactionMsg(m, 0, "xy"); }, {}},
      {"A1 41", [](auto& m) { SendFactionMsg(m, 41, "xy"); }, {}},
  };
  // The kind 3 rows of 93 carry the value, a four-byte serial and a check byte. With accessor n
  // the check byte expected is 60 + n in hex: accessor 3 gives 63 and accessor 6 gives 66. The
  // second row uses 0xFFFF to show that the product 65535 x 11 is formed in more than 16 bits; cut
  // to 16 bits it would lead to another remainder. The kind 9 row builds its one-byte string with
  // a count, since a literal converted from a C string would stop at the zero and be empty.
  ExpectGolden(rows);
}

// Almost every sub-code of 9E has a function of its own, so this table mainly pins which function
// sends which code and whether it carries text. Functions with descriptive names sit among the
// numbered ones, for example SendCancelPorter for 26, SendPracticeSkill for 31 and
// SendPracticeBook for 59. A swapped pair would still compile, as the signatures are alike, and
// only the expected sub-code would tell them apart.
TEST_F(SubCodedRequests, GoldenServiceRequests) {
  // Text is appended raw, with neither length nor terminator: "xy" adds two bytes and empty data
  // leaves just 9E 01. A few codes take a single byte instead, such as 27, 33, 36 and 37. Code 08
  // has a fixed second byte, 01 or 02, chosen by the function called, while 2B takes that byte as
  // a kind and refuses 3.
  const std::vector<TRow> rows = {
      {"9E 01", [](auto& m) { SendServiceCode01(m, "xy"); }, {"9E 01 'xy"}},
      {"9E 02", [](auto& m) { SendServiceCode02(m, "xy"); }, {"9E 02 'xy"}},
      {"9E 03", [](auto& m) { SendServiceCode03(m); }, {"9E 03"}},
      {"9E 04", [](auto& m) { SendServiceCode04(m, "xy"); }, {"9E 04 'xy"}},
      {"9E 05", [](auto& m) { SendServiceCode05(m, "xy"); }, {"9E 05 'xy"}},
      {"9E 06", [](auto& m) { SendServiceCode06(m); }, {"9E 06"}},
      {"9E 07", [](auto& m) { SendServiceCode07(m); }, {"9E 07"}},
      {"9E 08 01", [](auto& m) { SendFloorAuthorise1(m); }, {"9E 08 01"}},
      {"9E 08 02", [](auto& m) { SendFloorAuthorise2(m); }, {"9E 08 02"}},
      {"9E 09", [](auto& m) { SendServiceCode09(m, "xy"); }, {"9E 09 'xy"}},
      {"9E 0A", [](auto& m) { SendServiceCode0A(m, "xy"); }, {"9E 0A 'xy"}},
      {"9E 0B", [](auto& m) { SendServiceCode0B(m, "xy"); }, {"9E 0B 'xy"}},
      {"9E 0C", [](auto& m) { SendServiceCode0C(m, "xy"); }, {"9E 0C 'xy"}},
      {"9E 0D", [](auto& m) { SendServiceCode0D(m); }, {"9E 0D"}},
      {"9E 0F", [](auto& m) { SendServiceCode0F(m, "xy"); }, {"9E 0F 'xy"}},
      {"9E 10", [](auto& m) { SendServiceCode10(m); }, {"9E 10"}},
      {"9E 11", [](auto& m) { SendServiceCode11(m, "xy"); }, {"9E 11 'xy"}},
      {"9E 12", [](auto& m) { SendServiceCode12(m, "xy"); }, {"9E 12 'xy"}},
      {"9E 13", [](auto& m) { SendServiceCode13(m, "xy"); }, {"9E 13 'xy"}},
      {"9E 14", [](auto& m) { SendServiceCode14(m); }, {"9E 14"}},
      {"9E 15", [](auto& m) { SendServiceCode15(m, "xy"); }, {"9E 15 'xy"}},
      {"9E 16", [](auto& m) { SendServiceCode16(m, "xy"); }, {"9E 16 'xy"}},
      {"9E 17", [](auto& m) { SendServiceCode17(m, "xy"); }, {"9E 17 'xy"}},
      {"9E 18", [](auto& m) { SendServiceCode18(m); }, {"9E 18"}},
      {"9E 19", [](auto& m) { SendServiceCode19(m, "xy"); }, {"9E 19 'xy"}},
      {"9E 1A", [](auto& m) { SendServiceCode1A(m, "xy"); }, {"9E 1A 'xy"}},
      {"9E 1B", [](auto& m) { SendServiceCode1B(m, "xy"); }, {"9E 1B 'xy"}},
      {"9E 1C", [](auto& m) { SendServiceCode1C(m); }, {"9E 1C"}},
      {"9E 1D", [](auto& m) { SendServiceCode1D(m); }, {"9E 1D"}},
      {"9E 1E", [](auto& m) { SendServiceCode1E(m, "xy"); }, {"9E 1E 'xy"}},
      {"9E 1F", [](auto& m) { SendServiceCode1F(m, "xy"); }, {"9E 1F 'xy"}},
      {"9E 20", [](auto& m) { SendServiceCode20(m, "xy"); }, {"9E 20 'xy"}},
      {"9E 21", [](auto& m) { SendServiceCode21(m); }, {"9E 21"}},
      {"9E 22", [](auto& m) { SendServiceCode22(m); }, {"9E 22"}},
      {"9E 23", [](auto& m) { SendServiceCode23(m); }, {"9E 23"}},
      {"9E 24", [](auto& m) { SendServiceCode24(m); }, {"9E 24"}},
      {"9E 25", [](auto& m) { SendServiceCode25(m); }, {"9E 25"}},
      {"9E 26", [](auto& m) { SendCancelPorter(m); }, {"9E 26"}},
      {"9E 27", [](auto& m) { SendServiceCode27(m, 4); }, {"9E 27 04"}},
      {"9E 28", [](auto& m) { SendExpressCode28(m); }, {"9E 28"}},
      {"9E 29", [](auto& m) { SendServiceCode29(m, "xy"); }, {"9E 29 'xy"}},
      {"9E 2A", [](auto& m) { SendExpressCode2A(m); }, {"9E 2A"}},
      {"9E 2C", [](auto& m) { SendExpressCode2C(m); }, {"9E 2C"}},
      {"9E 2D", [](auto& m) { SendServiceCode2D(m, "xy"); }, {"9E 2D 'xy"}},
      {"9E 2E", [](auto& m) { SendServiceCode2E(m, "xy"); }, {"9E 2E 'xy"}},
      {"9E 2F", [](auto& m) { SendExpressCode2F(m); }, {"9E 2F"}},
      {"9E 30", [](auto& m) { SendServiceCode30(m, "xy"); }, {"9E 30 'xy"}},
      {"9E 31", [](auto& m) { SendPracticeSkill(m, "xy"); }, {"9E 31 'xy"}},
      {"9E 32", [](auto& m) { SendServiceCode32(m); }, {"9E 32"}},
      {"9E 33", [](auto& m) { SendOwlCommand(m, 4); }, {"9E 33 04"}},
      {"9E 34", [](auto& m) { SendOwlQuery(m); }, {"9E 34"}},
      {"9E 35", [](auto& m) { SendServiceCode35(m); }, {"9E 35"}},
      {"9E 36", [](auto& m) { SendServiceCode36(m, 4); }, {"9E 36 04"}},
      {"9E 37", [](auto& m) { SendBookBoyHire(m, 4); }, {"9E 37 04"}},
      {"9E 38", [](auto& m) { SendServiceCode38(m); }, {"9E 38"}},
      {"9E 39", [](auto& m) { SendServiceCode39(m); }, {"9E 39"}},
      {"9E 3A", [](auto& m) { SendServiceCode3A(m, "xy"); }, {"9E 3A 'xy"}},
      {"9E 3B", [](auto& m) { SendServiceCode3B(m, "xy"); }, {"9E 3B 'xy"}},
      {"9E 3C", [](auto& m) { SendServiceCode3C(m, "xy"); }, {"9E 3C 'xy"}},
      {"9E 3D", [](auto& m) { SendServiceCode3D(m); }, {"9E 3D"}},
      {"9E 3E", [](auto& m) { SendServiceCode3E(m, "xy"); }, {"9E 3E 'xy"}},
      {"9E 3F", [](auto& m) { SendServiceCode3F(m, "xy"); }, {"9E 3F 'xy"}},
      {"9E 40", [](auto& m) { SendServiceCode40(m); }, {"9E 40"}},
      {"9E 41", [](auto& m) { SendServiceCode41(m, "xy"); }, {"9E 41 'xy"}},
      {"9E 42", [](auto& m) { SendServiceCode42(m, "xy"); }, {"9E 42 'xy"}},
      {"9E 43", [](auto& m) { SendServiceCode43(m, "xy"); }, {"9E 43 'xy"}},
      {"9E 44", [](auto& m) { SendServiceCode44(m, "xy"); }, {"9E 44 'xy"}},
      {"9E 45", [](auto& m) { SendServiceCode45(m, "xy"); }, {"9E 45 'xy"}},
      {"9E 48", [](auto& m) { SendServiceCode48(m); }, {"9E 48"}},
      {"9E 49", [](auto& m) { SendServiceCode49(m, "xy"); }, {"9E 49 'xy"}},
      {"9E 4A", [](auto& m) { SendServiceCode4A(m, "xy"); }, {"9E 4A 'xy"}},
      {"9E 4B", [](auto& m) { SendServiceCode4B(m, "xy"); }, {"9E 4B 'xy"}},
      {"9E 4D", [](auto& m) { SendServiceCode4D(m); }, {"9E 4D"}},
      {"9E 4E", [](auto& m) { SendServiceCode4E(m, "xy"); }, {"9E 4E 'xy"}},
      {"9E 4F", [](auto& m) { SendServiceCode4F(m, "xy"); }, {"9E 4F 'xy"}},
      {"9E 50", [](auto& m) { SendServiceCode50(m, "xy"); }, {"9E 50 'xy"}},
      {"9E 51", [](auto& m) { SendServiceCode51(m, "xy"); }, {"9E 51 'xy"}},
      {"9E 52", [](auto& m) { SendServiceCode52(m, "xy"); }, {"9E 52 'xy"}},
      {"9E 53", [](auto& m) { SendServiceCode53(m, "xy"); }, {"9E 53 'xy"}},
      {"9E 54", [](auto& m) { SendServiceCode54(m, "xy"); }, {"9E 54 'xy"}},
      {"9E 55", [](auto& m) { SendServiceCode55(m, "xy"); }, {"9E 55 'xy"}},
      {"9E 58", [](auto& m) { SendServiceCode58(m, "xy"); }, {"9E 58 'xy"}},
      {"9E 59", [](auto& m) { SendPracticeBook(m, "xy"); }, {"9E 59 'xy"}},
      {"9E 01, empty data", [](auto& m) { SendServiceCode01(m, ""); }, {"9E 01"}},
      {"9E 2B kind 1", [](auto& m) { SendAuthoriseMsg(m, 1, "xy"); }, {"9E 2B 01 'xy"}},
      {"9E 2B kind 2", [](auto& m) { SendAuthoriseMsg(m, 2, "xy"); }, {"9E 2B 02 'xy"}},
      {"9E 2B kind 3", [](auto& m) { SendAuthoriseMsg(m, 3, "xy"); }, {}},
      {"9E 46 ignores its data", [&](auto& m) { SendHQWarRequest(m, 'F', "xy", warTime); }, {"9E 46"}},
      {"9E 47", [&](auto& m) { SendHQWarRequest(m, 'G', "xy", warTime); }, {"9E 47 'xy"}},
      {"9E 48 is no war entry", [&](auto& m) { SendHQWarRequest(m, 'H', "xy", warTime); }, {}},
      {"9E 01 generic", [](auto& m) { SendServiceMsg(m, 0x01, ""); }, {"9E 01"}},
      {"9E 56 generic", [](auto& m) { SendServiceMsg(m, 0x56, "xy"); }, {"9E 56 'xy"}},
      {"9E 57 generic", [](auto& m) { SendServiceMsg(m, 0x57, "xy"); }, {"9E 57 'xy"}},
  };
  // SendHQWarRequest takes its sub-code as a character: 'F' is 46, 'G' is 47 and 'H' is 48 in hex.
  // Only 'G' passes its text on. 'H' is refused there although 9E 48 is a valid message, because
  // that code belongs to SendServiceCode48. SendServiceMsg takes the sub-code as a plain number,
  // and its 9E 01 row must match what SendServiceCode01 sends for empty data.
  ExpectGolden(rows);
}

// Several senders share the lead byte 97 and split the sub-codes between them, so the refusals
// mark the borders. SendPetBankMsg takes 28, 29, 31 and 32 but refuses 30, since 30 is 1E in hex
// and that code belongs to SendPetLifeSkillMsg, which needs a second kind byte. Accepting 30 in
// the bank sender would produce a 1E message without that byte.
TEST_F(SubCodedRequests, GoldenPetRequests) {
  // SendPetListAction does not send its kind as the sub-code: kind 0 becomes 04 02 with a 16-bit
  // number and optional text, and kind 1 becomes 06 with only the last argument. The kind 1 row
  // passes 0x123456, wider than 16 bits, to show that the number plays no part there.
  // SendPetRequest4 also uses 97 04, but follows it with its own byte, so 97 04 05 and 97 04 02 34
  // 12 differ in length as well as content.
  const std::vector<TRow> rows = {
      {"97 01", [](auto& m) { SendPetRequest1(m, 5, "xy"); }, {"97 01 05 'xy"}},
      {"97 02", [](auto& m) { SendPetRequest2(m); }, {"97 02"}},
      {"97 03", [](auto& m) { SendPetRequest3(m); }, {"97 03"}},
      {"97 04", [](auto& m) { SendPetRequest4(m, 5); }, {"97 04 05"}},
      {"97 04 02", [](auto& m) { SendPetListAction(m, 0, 0x1234, "", 9); }, {"97 04 02 34 12"}},
      {"97 04 02 with data", [](auto& m) { SendPetListAction(m, 0, 0x1234, "xy", 9); }, {"97 04 02 34 12 'xy"}},
      {"97 06", [](auto& m) { SendPetListAction(m, 1, 0x123456, "xy", 9); }, {"97 06 09"}},
      {"list action kind 2", [](auto& m) { SendPetListAction(m, 2, 1, "xy", 9); }, {}},
      {"97 05", [](auto& m) { SendPetRequest5(m, 5); }, {"97 05 05"}},
      {"97 07 01", [](auto& m) { SendPetStore(m, 1, 5); }, {"97 07 01 05"}},
      {"97 07 02", [](auto& m) { SendPetStore(m, 2, 5); }, {"97 07 02"}},
      {"pet store kind 3", [](auto& m) { SendPetStore(m, 3, 5); }, {}},
      {"97 08", [](auto& m) { SendPetRequest8(m, "xy"); }, {"97 08 'xy"}},
      {"97 09", [](auto& m) { SendPetRequest9(m); }, {"97 09"}},
      {"97 0A", [](auto& m) { SendPetRequest10(m); }, {"97 0A"}},
      {"97 0B", [](auto& m) { SendPetCollect(m, 5); }, {"97 0B 05"}},
      {"97 0C", [](auto& m) { SendPetRequest12(m, 5); }, {"97 0C 05"}},
      {"97 0D", [](auto& m) { SendPetRequest13(m, 0x0102); }, {"97 0D 02 01"}},
      {"97 0E", [](auto& m) { SendPetRequest14(m); }, {"97 0E"}},
      {"97 0F", [](auto& m) { SendPetRequest15(m, 0x0102); }, {"97 0F 02 01"}},
      {"97 10", [](auto& m) { SendPetRequest16(m); }, {"97 10"}},
      {"97 11", [](auto& m) { SendPetRequest17(m); }, {"97 11"}},
      {"97 12", [](auto& m) { SendPetRequest18(m, "xy"); }, {"97 12 'xy"}},
      {"97 13", [](auto& m) { SendPetRequest19(m); }, {"97 13"}},
      {"97 14", [](auto& m) { SendPetRequest20(m); }, {"97 14"}},
      {"97 15", [](auto& m) { SendPetRequest21(m, 0x01020304); }, {"97 15 04 03 02 01"}},
      {"97 16", [](auto& m) { SendPetTradeCommand(m, 2); }, {"97 16 02"}},
      {"97 17", [](auto& m) { SendPetTradeOffer(m, 1, "xy"); }, {"97 17 01 'xy"}},
      {"97 18", [](auto& m) { SendPetTradeMoney(m, 0x01020304); }, {"97 18 04 03 02 01"}},
      {"97 19", [](auto& m) { SendPetRequest25(m); }, {"97 19"}},
      {"97 1A", [](auto& m) { SendMercenaryListQuery(m); }, {"97 1A"}},
      {"97 1B", [](auto& m) { SendPetSkill(m, "xy"); }, {"97 1B 'xy"}},
      {"97 1C", [](auto& m) { SendPetBankMsg(m, 28, "xy", 5); }, {"97 1C 'xy"}},
      {"97 1D", [](auto& m) { SendPetBankMsg(m, 29, "xy", 5); }, {"97 1D 'xy"}},
      {"97 1F", [](auto& m) { SendPetBankMsg(m, 31, "xy", 0x01020304); }, {"97 1F 04 03 02 01"}},
      {"97 20", [](auto& m) { SendPetBankMsg(m, 32, "xy", 0x01020304); }, {"97 20 04 03 02 01"}},
      {"pet bank kind 30", [](auto& m) { SendPetBankMsg(m, 30, "xy", 5); }, {}},
      {"97 1E 01", [](auto& m) { SendPetLifeSkillMsg(m, 1, 0x01020304, "xy"); }, {"97 1E 01 'xy"}},
      {"97 1E 04", [](auto& m) { SendPetLifeSkillMsg(m, 4, 0x01020304, "xy"); }, {"97 1E 04 'xy"}},
      {"97 1E 05", [](auto& m) { SendPetLifeSkillMsg(m, 5, 0x01020304, "xy"); }, {"97 1E 05 04 03 02 01 'xy"}},
      {"97 1E 06 ignores its data", [](auto& m) { SendPetLifeSkillMsg(m, 6, 0x01020304, "xy"); },
       {"97 1E 06 04 03 02 01"}},
      {"life skill kind 7", [](auto& m) { SendPetLifeSkillMsg(m, 7, 1, "xy"); }, {}},
      {"97 21", [](auto& m) { SendPetRequest33(m); }, {"97 21"}},
      {"97 22", [](auto& m) { SendPetRequest34(m); }, {"97 22"}},
      {"97 23", [](auto& m) { SendPetRequest35(m); }, {"97 23"}},
      {"97 2C", [](auto& m) { SendCompanionAction(m, ',', "xy", 1, 2); }, {"97 2C"}},
      {"97 2E", [](auto& m) { SendCompanionAction(m, '.', "xy", 1, 2); }, {"97 2E"}},
      {"97 2D", [](auto& m) { SendCompanionAction(m, '-', "xy", 1, 2); }, {"97 2D 'xy 01 02"}},
      {"companion '/'", [](auto& m) { SendCompanionAction(m, '/', "xy", 1, 2); }, {}},
      {"97 28", [](auto& m) { SendGhostText(m, 0x28, "xy"); }, {"97 28 'xy"}},
      {"97 2A", [](auto& m) { SendGhostText(m, 0x2A, "xy"); }, {"97 2A 'xy"}},
      {"97 29", [](auto& m) { SendGhostCode(m, 0x29); }, {"97 29"}},
      {"97 2B", [](auto& m) { SendGhostMove(m, 0x2B, 0x0102, 0x0304, 5); }, {"97 2B 02 01 04 03 05"}},
  };
  // In the bank rows 1C and 1D use the text and drop the number, while 1F and 20 do the reverse.
  // Life skill kinds 1 and 4 send only text, 5 sends number then text, and 6 only the number.
  // SendCompanionAction takes characters whose codes are the sub-codes: ',' is 2C, '-' is 2D, '.'
  // is 2E, and '/' (2F) is refused. Only '-' carries data, with the two single bytes after the
  // text.
  ExpectGolden(rows);
}

// SendGameHallMsg is a general sender with gaps. The rows probe both sides of each border: 1D
// passes and 1E is refused, 59 is refused and 5A passes, A3 passes and A4 is refused. AA and B0
// are refused here although both are sent as 98 messages by SendStudyWugonCodeAA and
// SendAppearanceChange, so those codes stay reachable only through their own functions. Code 05 is
// accepted but loses its data. SendMahjongMsg has a similar border: 29, 2B and 35 pass, 2A and 36
// do not.
TEST_F(SubCodedRequests, GoldenGameHallRequests) {
  // SendSkyLantern sends its name in a fixed field of 8 bytes with no length: shorter names are
  // filled with spaces (20), so "abcdefg" gains one and an empty name becomes eight. Nine
  // characters are refused and not cut. SendCodePair98 works the other way, with a length byte
  // before each code, so two empty codes still send 00 00. The SendMahjongMsg rows put a constant
  // 03 before the table number, and 29 drops the text that 2B and 35 append.
  const std::vector<TRow> rows = {
      {"98 02", [](auto& m) { SendGameHallMsg(m, 0x02, "xy"); }, {"98 02 'xy"}},
      {"98 05 drops its data", [](auto& m) { SendGameHallMsg(m, 0x05, "xy"); }, {"98 05"}},
      {"98 1D", [](auto& m) { SendGameHallMsg(m, 0x1D, "xy"); }, {"98 1D 'xy"}},
      {"98 5A", [](auto& m) { SendGameHallMsg(m, 0x5A, "xy"); }, {"98 5A 'xy"}},
      {"98 A3", [](auto& m) { SendGameHallMsg(m, 0xA3, "xy"); }, {"98 A3 'xy"}},
      {"98 1E refused", [](auto& m) { SendGameHallMsg(m, 0x1E, "xy"); }, {}},
      {"98 59 refused", [](auto& m) { SendGameHallMsg(m, 0x59, "xy"); }, {}},
      {"98 A4 refused", [](auto& m) { SendGameHallMsg(m, 0xA4, "xy"); }, {}},
      {"98 AA refused", [](auto& m) { SendGameHallMsg(m, 0xAA, "xy"); }, {}},
      {"98 B0 refused", [](auto& m) { SendGameHallMsg(m, 0xB0, "xy"); }, {}},
      {"98 01", [](auto& m) { SendSkyLantern(m, 0x01020304, 0x0506, "abcdefg"); },
       {"98 01 04 03 02 01 06 05 'abcdefg 20"}},
      {"98 01, a name of 8", [](auto& m) { SendSkyLantern(m, 1, 2, "abcdefgh"); },
       {"98 01 01 00 00 00 02 00 'abcdefgh"}},
      {"98 01, no name", [](auto& m) { SendSkyLantern(m, 1, 2, ""); },
       {"98 01 01 00 00 00 02 00 20 20 20 20 20 20 20 20"}},
      {"98 01, a name of 9", [](auto& m) { SendSkyLantern(m, 1, 2, "abcdefghi"); }, {}},
      {"98 0D", [](auto& m) { SendCodePair98(m, "AB", "C"); }, {"98 0D 02 'AB 01 'C"}},
      {"98 0D, two empty codes", [](auto& m) { SendCodePair98(m, "", ""); }, {"98 0D 00 00"}},
      {"98 29", [](auto& m) { SendMahjongMsg(m, 0x29, 7, "xy"); }, {"98 29 03 07"}},
      {"98 2B", [](auto& m) { SendMahjongMsg(m, 0x2B, 7, "xy"); }, {"98 2B 03 07 'xy"}},
      {"98 35", [](auto& m) { SendMahjongMsg(m, 0x35, 7, "xy"); }, {"98 35 03 07 'xy"}},
      {"mahjong 2A", [](auto& m) { SendMahjongMsg(m, 0x2A, 7, "xy"); }, {}},
      {"mahjong 36", [](auto& m) { SendMahjongMsg(m, 0x36, 7, "xy"); }, {}},
      {"98 3C", [](auto& m) { SendChessManMsg3C(m, "xy"); }, {"98 3C 'xy"}},
      {"98 3D", [](auto& m) { SendChessManMsg3D(m, "xy"); }, {"98 3D 'xy"}},
      {"98 3E", [](auto& m) { SendChessManMsg3E(m, "xy"); }, {"98 3E 'xy"}},
      {"98 3F", [](auto& m) { SendChessManMsg3F(m, "xy"); }, {"98 3F 'xy"}},
      {"98 41", [](auto& m) { SendChessManMsg41(m, "xy"); }, {"98 41 'xy"}},
      {"98 42", [](auto& m) { SendChessManMsg42(m, "xy"); }, {"98 42 'xy"}},
      {"98 96", [](auto& m) { SendBagItemAction(m, "xy"); }, {"98 96 'xy"}},
      {"98 AA", [](auto& m) { SendStudyWugonCodeAA(m); }, {"98 AA"}},
      {"98 B0", [](auto& m) { SendAppearanceChange(m, "xy"); }, {"98 B0 'xy"}},
      {"98 51", [](auto& m) { SendGoMsg51(m, 1, 2); }, {"98 51 01 02"}},
      {"98 52", [](auto& m) { SendGoMsg52(m, 1, 2, 3, 4); }, {"98 52 01 02 03 04"}},
      {"98 50", [](auto& m) { SendGoMsg50(m, 1, 2, 3, 4, 5); }, {"98 50 01 02 03 04 05"}},
      {"98 53", [](auto& m) { SendGoMsg53(m, 1, 2); }, {"98 53 01 02"}},
      {"98 70", [](auto& m) { SendGoBangMsg70(m, 1, 2); }, {"98 70 01 02"}},
      {"98 6F", [](auto& m) { SendGoBangMsg6F(m, 1, 2, 3, 4); }, {"98 6F 01 02 03 04"}},
      {"98 6E", [](auto& m) { SendGoBangMsg6E(m, 1, 2, 3, 4, 5); }, {"98 6E 01 02 03 04 05"}},
      {"98 71", [](auto& m) { SendGoBangMsg71(m, 1, 2, 3, 4, 5, 6); }, {"98 71 01 02 03 04 05 06"}},
      // k = ((1000 + 7 + C) xor K1) mod D = 203 (CB); (500 + 203) xor K2 = B45C.
      {"98 A3, the catch-man score",
       [this](auto& m) {
         // The score message is masked with a key k worked out from experience and role id, so
         // both members have to be set before the call. 1000 and 7 feed the sum in the note above
         // this row.
         combatExp = 1000;
         roleId = 7;
         // k travels as the first byte, CB, ahead of the masked score. The score is raised by k
         // before the xor: 500 + 203 = 703. The 16-bit result B45C is sent low byte first, as 5C
         // B4.
         SendCatchManScore(m, 500, combatExp, roleId);
       },
       {"98 A3 CB 5C B4"}},
      // The experience reads signed: -1 + 5 + C gives k = 28 (1C); 28 xor K2 = B6FF.
      {"98 A3, experience past 2^31",
       [this](auto& m) {
         // -1 has the same 32 bits as the unsigned value 4294967295, which is how an experience
         // past 2^31 looks in a signed field. The key has to come from the signed reading.
         combatExp = -1;
         roleId = 5;
         // With a score of 0 the masked field is just k xor K2, so this row shows the key's effect
         // alone. It also proves that a negative experience is no reason to refuse by itself: the
         // sum with the role id and C is what counts, and here it is still positive.
         SendCatchManScore(m, 0, combatExp, roleId);
       },
       {"98 A3 1C FF B6"}},
      // k = 32: 65535 + 32 does not fit the score field.
      {"98 A3, a score too high to mask",
       [this](auto& m) {
         // Both inputs are zero, so the key comes from C alone, which gives the k of 32 named
         // above.
         combatExp = 0;
         roleId = 0;
         // 0xFFFF would fit the field unmasked, but 65535 + 32 = 65567 is above the 16-bit limit
         // of 65535. Sending the low 16 bits would put 31 in place of the real score, so the
         // message is withheld.
         SendCatchManScore(m, 0xFFFF, combatExp, roleId);
       },
       {}},
      {"98 A3, a negative sum",
       [this](auto& m) {
         // The lowest 32-bit value, chosen so that adding C cannot bring the sum back to zero or
         // above. With a role id of 0 nothing else offsets it.
         combatExp = INT32_MIN;
         roleId = 0;
         // A score of 1 is far from the field's limit, so the refusal can only come from the
         // negative sum and not from the check for a score too high.
         SendCatchManScore(m, 1, combatExp, roleId);
       },
       {}},
  };
  // Rows of this table leave combatExp and roleId as they set them. That does no harm, since each
  // score row assigns both members before its own call; a new score row has to do the same, or it
  // would compute its key from the previous row's values.
  ExpectGolden(rows);
}

// The lead byte 99 is shared by cart, teacher, strong box, porter and teleport messages. Two of
// the senders depend on more than their arguments: SendLearnWugon needs the learning window open,
// and SendTeleportMsg changes both its bytes and its result when a place is remembered. Those rows
// set up the state they need and some check the returned value as well as the bytes.
TEST_F(SubCodedRequests, GoldenCartTeacherAndTeleportRequests) {
  // Names in the strong box rows 24, 26 and 2C and the codes of 13 have a length byte in front, so
  // an empty name is sent as 00 and not left out. Teacher texts and the text of 28 are raw.
  // SendPorterStore sends its amount in one or two bytes by its last argument: 200 with false is
  // C8, 300 with true is 2C 01. The value 300 would not fit one byte, which is why the wide row
  // uses it.
  const std::vector<TRow> rows = {
      {"99", [](auto& m) { SendCartMsg(m, "\x29"); }, {"99 29"}},
      {"99 06", [](auto& m) { SendTeacherCode06(m, "xy"); }, {"99 06 'xy"}},
      {"99 07", [](auto& m) { SendTeacherCode07(m, "xy"); }, {"99 07 'xy"}},
      {"99 08", [](auto& m) { SendTeacherCode08(m, "xy"); }, {"99 08 'xy"}},
      {"99 09", [](auto& m) { SendTeacherCode09(m, "xy"); }, {"99 09 'xy"}},
      {"99 0A", [](auto& m) { SendTeacherCode0A(m, "xy"); }, {"99 0A 'xy"}},
      {"99 0B", [](auto& m) { SendTeacherCode0B(m, "xy"); }, {"99 0B 'xy"}},
      {"99 0C", [](auto& m) { SendTeachWugon0C(m, "xy"); }, {"99 0C 'xy"}},
      {"99 0D", [](auto& m) { SendTeachWugon0D(m, "xy"); }, {"99 0D 'xy"}},
      {"99 0E", [](auto& m) { SendLearnRestriction(m, "xy"); }, {"99 0E 'xy"}},
      {"99 0F", [](auto& m) { SendCartCode0F(m); }, {"99 0F"}},
      {"99 10", [](auto& m) { SendTeacherCode10(m, "xy"); }, {"99 10 'xy"}},
      {"99 11", [](auto& m) { SendTeachWugonInfo(m, "xy"); }, {"99 11 'xy"}},
      // Serial 1: 0x100 - 5 + 30000 + 1 = 30252, mod 7 = 5: accessor 6.
      {"99 12",
       [this](auto& m) {
         // SendLearnWugon sends nothing while the window is closed. The refusal row further down
         // uses the same three numbers as this one, so the window is the only difference between
         // them.
         learningWindow = true;
         // The numbers go out as 00 01 00 00 (0x100 in four bytes), 05 00 and 01 00, followed by
         // the serial 01 00 00 00 and the check byte. The selector subtracts the second number
         // from the first, adds 30000 and the serial, and accessor 6 gives the check byte 66.
         SendLearnWugon(m, 0x100, 5, 1, learningWindow);
         // Closes the window again; the row "without the learning window" reads this member and
         // expects nothing to be sent.
         learningWindow = false;
       },
       {"99 12 00 01 00 00 05 00 01 00 01 00 00 00 66"}},
      // 0 - 40000 + 30000 + 1 = -9999: remainder -3, no accessor: check byte 0.
      {"99 12, a negative selector",
       [this](auto& m) {
         // The window has to be open here too, or the row would end in the refusal and never reach
         // the check byte.
         learningWindow = true;
         // 40000 still fits the unsigned 16-bit field and goes out as 40 9C, yet it pushes the
         // selector below zero. C++ remainders take the sign of the left operand, so -9999 % 7 is
         // -3 and not 4. No accessor matches that, and the message is still sent, with 00 in the
         // check position.
         SendLearnWugon(m, 0, 40000, 1, learningWindow);
         // Puts the window back for the rows that follow, as the row above does.
         learningWindow = false;
       },
       {"99 12 00 00 00 00 40 9C 01 00 01 00 00 00 00"}},
      {"99 12 without the learning window", [&](auto& m) { SendLearnWugon(m, 0x100, 5, 1, learningWindow); }, {}},
      {"99 13", [](auto& m) { SendCodePair99(m, "AB", "C"); }, {"99 13 02 'AB 01 'C"}},
      {"99 14", [](auto& m) { SendTeacherCode14(m, "xy"); }, {"99 14 'xy"}},
      {"99 24", [](auto& m) { SendStrongBoxApply(m, "box"); }, {"99 24 03 'box"}},
      {"99 24, no name", [](auto& m) { SendStrongBoxApply(m, ""); }, {"99 24 00"}},
      {"99 25, one byte", [](auto& m) { SendPorterStore(m, 0x0102, 0x0304, 5, 200, false); }, {"99 25 02 01 04 03 05 C8"}},
      {"99 25, u16", [](auto& m) { SendPorterStore(m, 0x0102, 0x0304, 5, 300, true); }, {"99 25 02 01 04 03 05 2C 01"}},
      {"99 26", [](auto& m) { SendStrongBoxTake(m, "ab", 0x0102, 0x0304, 5, 7); }, {"99 26 02 'ab 02 01 04 03 05 07"}},
      {"99 27", [](auto& m) { SendStrongBoxFeeQuery(m, 0x0102, 0x0304, 5); }, {"99 27 02 01 04 03 05"}},
      {"99 28", [](auto& m) { SendStrongBoxRent(m, "xy"); }, {"99 28 'xy"}},
      {"99 2C", [](auto& m) { SendStrongBoxEnd(m, "box"); }, {"99 2C 03 'box"}},
      {"99 1E",
       [this](auto& m) {
         // The tag is the last byte of the 1E message, so a distinct value makes it visible as 42.
         // It keeps this value for the teleport rows below, which pass it too but expect no 42,
         // showing that their kinds do not send it.
         useItemTag = 0x42;
         // Teleport kinds are decimal here and hex in the labels: 30 is 1E, 33 is 21 and 43 is 2B.
         // The 7 appears for kinds 30 and 34 only; kinds 31 to 33 send the place, which is 00 in
         // the rows that pass teleportPlace.
         SendTeleportMsg(m, 30, 7, teleportPlace, useItemTag);
       },
       {"99 1E 07 42"}},
      {"99 1F", [&](auto& m) { SendTeleportMsg(m, 31, 7, teleportPlace, useItemTag); }, {"99 1F 00"}},
      {"99 20", [&](auto& m) { SendTeleportMsg(m, 32, 7, teleportPlace, useItemTag); }, {"99 20 00"}},
      {"99 21", [&](auto& m) { SendTeleportMsg(m, 33, 7, teleportPlace, useItemTag); }, {"99 21 00"}},
      {"99 22", [&](auto& m) { SendTeleportMsg(m, 34, 7, teleportPlace, useItemTag); }, {"99 22 07"}},
      {"99 2B", [&](auto& m) { SendTeleportMsg(m, 43, 7, teleportPlace, useItemTag); }, {"99 2B"}},
      {"99 21 to a remembered place, twice",
       [this](auto& m) {
         // The place is passed as a literal, so the sender cannot clear it. Returning true is how
         // it tells the caller to forget the place.
         EXPECT_TRUE(SendTeleportMsg(m, 33, 7, 5, useItemTag));  // the place is used up
         // Repeats the request as a caller would after forgetting the place: 0 is sent as 00, and
         // the result is false because there was nothing to use up.
         EXPECT_FALSE(SendTeleportMsg(m, 33, 7, 0, useItemTag));
       },
       {"99 21 05", "99 21 00"}},
      {"99 22 to a remembered place keeps it",
       [this](auto& m) {
         // Kind 34 with a place sends 00 where the 7 would be and then the place, so 99 22 07
         // becomes 99 22 00 05. The result is false, meaning the place stays remembered.
         EXPECT_FALSE(SendTeleportMsg(m, 34, 7, 5, useItemTag));
         // The same call again must give the same bytes. A caller that keeps the place, as the
         // false result asks, can repeat the request without losing its destination.
         EXPECT_FALSE(SendTeleportMsg(m, 34, 7, 5, useItemTag));
       },
       {"99 22 00 05", "99 22 00 05"}},
      {"99 2B with a remembered place",
       [this](auto& m) {
         // Without a place kind 43 sends 99 2B; a remembered place suppresses it.
         EXPECT_FALSE(SendTeleportMsg(m, 43, 7, 5, useItemTag));
         // Kind 30 is suppressed in the same way, though without a place it sends 99 1E 07 42.
         // Both return false, so a suppressed request does not count as using the place, and the
         // empty expectation covers the two calls together.
         EXPECT_FALSE(SendTeleportMsg(m, 30, 7, 5, useItemTag));
       },
       {}},
  };
  // Both learning rows expect serial 1, and their check bytes depend on it. A change to where the
  // serial starts or when it advances shifts the selector and so changes the check byte as well as
  // the four serial bytes.
  ExpectGolden(rows);
}

// SendStallMsg takes kinds 1 to 50, with 0 and 51 refused; the label "A0 51" is the decimal kind,
// while the accepted 50 goes out as 32. Its codes overlap those of the work functions on the same
// lead byte: SendStallMsg with kind 1 and SendWorkCode01 send identical bytes. Only the caller's
// choice of function separates them.
TEST_F(SubCodedRequests, GoldenStallAndWorkRequests) {
  // In the work requests the serial comes straight after the sub-code, before the fields, unlike
  // 93 kind 3 and 99 12, where it follows them. The selector is the second number plus the third
  // plus 28, less the first, plus the serial. The fields are one byte, one byte, three 16-bit
  // values and one byte, then the check byte. Kind 0 is sent as 04, so its row and the kind 4 row
  // expect the same bytes; kind 32 is sent as 20.
  const std::vector<TRow> rows = {
      {"A0 01", [](auto& m) { SendStallMsg(m, 1, "xy"); }, {"A0 01 'xy"}},
      {"A0 32", [](auto& m) { SendStallMsg(m, 50, "xy"); }, {"A0 32 'xy"}},
      {"A0 0", [](auto& m) { SendStallMsg(m, 0, "xy"); }, {}},
      {"A0 51", [](auto& m) { SendStallMsg(m, 51, "xy"); }, {}},
      {"A0 01 work", [](auto& m) { SendWorkCode01(m, "xy"); }, {"A0 01 'xy"}},
      {"A0 02", [](auto& m) { SendRadarMsg(m, "xy"); }, {"A0 02 'xy"}},
      {"A0 03", [](auto& m) { SendWorkCode03(m, "xy"); }, {"A0 03 'xy"}},
      // Serial 1: 2 + 3 + 28 - 1 + 1 = 33, mod 7 = 5: accessor 6.
      {"A0 04 for kind 0", [](auto& m) { SendWorkRequest(m, 1, 2, 3, 4, 5, 6, 0); },
       {"A0 04 01 00 00 00 01 02 03 00 04 00 05 00 06 66"}},
      {"A0 04", [](auto& m) { SendWorkRequest(m, 1, 2, 3, 4, 5, 6, 4); },
       {"A0 04 01 00 00 00 01 02 03 00 04 00 05 00 06 66"}},
      // 2 + 258 + 28 - 1 + 1 = 288, mod 7 = 1: accessor 2.
      {"A0 20", [](auto& m) { SendWorkRequest(m, 1, 2, 0x0102, 4, 5, 6, 32); },
       {"A0 20 01 00 00 00 01 02 02 01 04 00 05 00 06 62"}},
      // 0 + 0 + 28 - 200 + 1 = -171: remainder -3, check byte 0.
      {"A0 04, a negative selector", [](auto& m) { SendWorkRequest(m, 200, 0, 0, 0, 0, 0, 0); },
       {"A0 04 01 00 00 00 C8 00 00 00 00 00 00 00 00 00"}},
      {"A0 06", [](auto& m) { SendWorkCode06(m, "xy"); }, {"A0 06 'xy"}},
      {"A0 07", [](auto& m) { SendWorkCode07(m, "xy"); }, {"A0 07 'xy"}},
      {"A0 08", [](auto& m) { SendWorkCode08(m, "xy"); }, {"A0 08 'xy"}},
      {"A0 0B", [](auto& m) { SendWorkCode0B(m, "xy"); }, {"A0 0B 'xy"}},
      {"A0 0C", [](auto& m) { SendRepairItem(m, 34101, 0x0304, 5, 0x0708); }, {"A0 0C 35 85 04 03 05 08 07"}},
      {"A0 0D", [](auto& m) { SendRepairCrystalAdd(m, 61003, 1, 2); }, {"A0 0D 4B EE 01 00 02"}},
      {"A0 0E", [](auto& m) { SendRepairCrystalRemove(m, 61003, 1, 2); }, {"A0 0E 4B EE 01 00 02"}},
      {"A0 0F, add", [](auto& m) { SendRepairGivenItem(m, 1, 0x0102, 3, 4); }, {"A0 0F 01 02 01 03 00 04"}},
      {"A0 0F, take back", [](auto& m) { SendRepairGivenItem(m, 2, 0x0102, 3, 4); }, {"A0 0F 02 02 01 03 00 04"}},
      {"A0 10", [](auto& m) { SendRepairMoney(m, 70000); }, {"A0 10 70 11 01 00"}},
      {"A0 11, confirm", [](auto& m) { SendRepairAnswer(m, 1); }, {"A0 11 01"}},
      {"A0 11, cancel", [](auto& m) { SendRepairAnswer(m, 2); }, {"A0 11 02"}},
      {"A0 1C starts plain practice", [](auto& m) { SendSkillCode1C(m); }, {"A0 1C"}},
      {"A0 1D", [](auto& m) { SendGoldStove(m, 0x0102); }, {"A0 1D 02 01"}},
      {"A0 1E", [](auto& m) { SendGoldStoveCode1E(m); }, {"A0 1E"}},
      {"A0 1F", [](auto& m) { SendStopCrafting(m); }, {"A0 1F"}},
  };
  // The negative selector works as in the learning request: the remainder -3 has no accessor, so
  // the check byte is 00 and the message still goes out. The repair rows use values above 32767 to
  // pin unsigned 16-bit item numbers, 34101 as 35 85 and 61003 as 4B EE. The money row uses 70000,
  // sent as 70 11 01 00, which would lose its upper half in a 16-bit field.
  ExpectGolden(rows);
}

// The general senders check only the range of the sub-code and append the text as it is.
// SendSeaBoatMsg takes 1 to 70 and SendExtraMsg 1 to 20, each tested at both ends and one step
// beyond. SendChildMsg differs in accepting 0, which goes out as the byte 00 and is not taken for
// a missing code.
TEST_F(SubCodedRequests, GoldenShipExtraAndChildRequests) {
  // Labels mix bases: "9C 46" is kind 70 as sent, while "9C 71" and "A3 21" are refused decimal
  // kinds. In the A3 10 row the literal is split into pieces because a hex escape takes every hex
  // digit that follows: "\x02AB" would be read as one escape and not as a length byte and two
  // letters. The same holds for the C after \x01. Here the caller supplies the length bytes inside
  // the data.
  const std::vector<TRow> rows = {
      {"9C 01", [](auto& m) { SendSeaBoatMsg(m, 1, "xy"); }, {"9C 01 'xy"}},
      {"9C 46", [](auto& m) { SendSeaBoatMsg(m, 70, ""); }, {"9C 46"}},
      {"9C 0", [](auto& m) { SendSeaBoatMsg(m, 0, "xy"); }, {}},
      {"9C 71", [](auto& m) { SendSeaBoatMsg(m, 71, "xy"); }, {}},
      {"A6 03", [](auto& m) { SendSeaBaseMsg(m, 3, ""); }, {"A6 03"}},
      {"A6 08", [](auto& m) { SendSeaBaseMsg(m, 8, "\x02"); }, {"A6 08 02"}},
      {"A5 01", [](auto& m) { SendShipConvertMsg(m, 1, ""); }, {"A5 01"}},
      {"A3 01", [](auto& m) { SendExtraMsg(m, 1, ""); }, {"A3 01"}},
      {"A3 14", [](auto& m) { SendExtraMsg(m, 20, ""); }, {"A3 14"}},
      {"A3 10", [](auto& m) { SendExtraMsg(m, 0x10, "\x02" "AB\x01" "C"); }, {"A3 10 02 'AB 01 'C"}},
      {"A3 0", [](auto& m) { SendExtraMsg(m, 0, "xy"); }, {}},
      {"A3 21", [](auto& m) { SendExtraMsg(m, 21, "xy"); }, {}},
      {"A4 00", [](auto& m) { SendChildMsg(m, 0, "xy"); }, {"A4 00 'xy"}},
      {"A4 1E", [](auto& m) { SendChildMsg(m, 0x1E, "xy"); }, {"A4 1E 'xy"}},
  };
  ExpectGolden(rows);
}

// Horse and mall requests share the lead byte 9F. The horse functions supply the sub-code
// themselves, whereas SendMallMsg takes it as the first byte of its data, so empty data sends 9F
// alone. Data for the mall sender must therefore be complete, including multi-byte numbers already
// in low-byte-first order, as in 3A 03 10 27.
TEST_F(SubCodedRequests, GoldenHorseMallAndLotteryRequests) {
  // SendBallCardAnswer turns its kind into a different last byte: kind 0 sends 02, kind 1 sends 01
  // and kind 2 leaves the byte out, so the message gets shorter. The four-byte number before it is
  // the same in all three rows, which keeps that byte the only difference. The A2 rows otherwise
  // pin field widths: 03 takes one byte, 0B four, 16, 1B and 1D two, and 1A two 16-bit numbers in
  // argument order.
  const std::vector<TRow> rows = {
      {"9F 01", [](auto& m) { SendHorseCode01(m, "xy"); }, {"9F 01 'xy"}},
      {"9F 02", [](auto& m) { SendHorseCommand(m, 3); }, {"9F 02 03"}},
      {"9F 03", [](auto& m) { SendHorseCode03(m); }, {"9F 03"}},
      {"9F 04", [](auto& m) { SendHorseCode04(m); }, {"9F 04"}},
      {"9F 05", [](auto& m) { SendHorseCode05(m); }, {"9F 05"}},
      {"9F 06", [](auto& m) { SendHorseBuy(m, 3); }, {"9F 06 03"}},
      {"9F 07", [](auto& m) { SendHorseCode07(m, 0x0102, 0x0304, 0x0506, 0x0708); },
       {"9F 07 02 01 04 03 06 05 08 07"}},
      {"9F", [](auto& m) { SendMallMsg(m, ""); }, {"9F"}},
      {"9F 3A 03", [](auto& m) { SendMallMsg(m, "\x3A\x03\x10\x27"); }, {"9F 3A 03 10 27"}},
      {"A2 01", [](auto& m) { SendLotteryCode1(m); }, {"A2 01"}},
      {"A2 02", [](auto& m) { SendGiftExchange(m, "xy"); }, {"A2 02 'xy"}},
      {"A2 03", [](auto& m) { SendWordChoice(m, 3); }, {"A2 03 03"}},
      {"A2 05, kind 0", [](auto& m) { SendBallCardAnswer(m, 0, 0x01020304); }, {"A2 05 04 03 02 01 02"}},
      {"A2 05, kind 1", [](auto& m) { SendBallCardAnswer(m, 1, 0x01020304); }, {"A2 05 04 03 02 01 01"}},
      {"A2 05, kind 2", [](auto& m) { SendBallCardAnswer(m, 2, 0x01020304); }, {"A2 05 04 03 02 01"}},
      {"A2 06", [](auto& m) { SendWordExchange(m, "xy"); }, {"A2 06 'xy"}},
      {"A2 07", [](auto& m) { SendWordCode(m, 7); }, {"A2 07"}},
      {"A2 0B", [](auto& m) { SendWordAmount(m, 0x01020304); }, {"A2 0B 04 03 02 01"}},
      {"A2 15", [](auto& m) { SendLotteryCode15(m, "xy"); }, {"A2 15 'xy"}},
      {"A2 16", [](auto& m) { SendLotteryCode16(m, 0x0102); }, {"A2 16 02 01"}},
      {"A2 17", [](auto& m) { SendLotteryCode17(m, "xy"); }, {"A2 17 'xy"}},
      {"A2 18", [](auto& m) { SendLotteryCode18(m, "xy"); }, {"A2 18 'xy"}},
      {"A2 19", [](auto& m) { SendLotteryCode19(m, "xy"); }, {"A2 19 'xy"}},
      {"A2 1A", [](auto& m) { SendLotteryRange(m, 0x0102, 0x0304); }, {"A2 1A 02 01 04 03"}},
      {"A2 1B", [](auto& m) { SendLotteryIssueQuery(m, 0x0102); }, {"A2 1B 02 01"}},
      {"A2 1D", [](auto& m) { SendLotteryIssueDetail(m, 0x0102); }, {"A2 1D 02 01"}},
  };
  // Distinct digits such as 0x0102, 0x0304, 0x0506 and 0x0708 in the 9F 07 row make a swapped
  // field or a reversed byte order visible. Equal or single-byte values would hide such a mistake,
  // so new rows should keep this pattern.
  ExpectGolden(rows);
}

// The SendHouseData functions, like SendWeddingMsg, expect the sub-code inside the data, so
// "\x0B\x01xy" already starts with 0B and only the lead byte 9D is added. The escape ends before
// x, which is no hex digit, so these literals need no splitting. SendHouseLayoutMode takes 1 and 4
// and refuses 2, since 9D 02 carries a layout and is built by SendHouseLayout, which is given the
// text.
TEST_F(SubCodedRequests, GoldenHomeActivityAndTargetRequests) {
  // Field order on the wire does not always follow the arguments. SendHomeBoxItem takes 9 before
  // the two 16-bit numbers but sends it last, as 01 02 01 04 03 09. SendFlowers takes the
  // four-byte number first and also sends it last, after 05 00, 06 00 and the single byte 07.
  // Reordering the writes to match the parameter list would break both rows.
  const std::vector<TRow> rows = {
      {"9D 01", [](auto& m) { SendHouseLayoutMode(m, 1); }, {"9D 01"}},
      {"9D 04", [](auto& m) { SendHouseLayoutMode(m, 4); }, {"9D 04"}},
      {"layout mode 2", [](auto& m) { SendHouseLayoutMode(m, 2); }, {}},
      {"9D 02", [](auto& m) { SendHouseLayout(m, 2, "xy"); }, {"9D 02 'xy"}},
      {"9D 03", [](auto& m) { SendHouseCode(m, 3); }, {"9D 03"}},
      {"9D 06", [](auto& m) { SendHomeBoxMsg(m, 6, 1); }, {"9D 06 01"}},
      {"9D 07", [](auto& m) { SendHomeBoxItem(m, 7, 1, 9, 0x0102, 0x0304); }, {"9D 07 01 02 01 04 03 09"}},
      {"9D 0E", [](auto& m) { SendHomeBoxCode(m, 0x0E, 2); }, {"9D 0E 02"}},
      {"9D 09 P 02", [](auto& m) { SendHouseData1(m, "\x09\x78\x02"); }, {"9D 09 78 02"}},
      {"9D 09 P 01", [](auto& m) { SendHouseData2(m, "\x09\x01\x01"); }, {"9D 09 01 01"}},
      {"9D 0A P", [](auto& m) { SendHouseData3(m, "\x0A\x01"); }, {"9D 0A 01"}},
      {"9D 0B P text", [](auto& m) { SendHouseData4(m, "\x0B\x01xy"); }, {"9D 0B 01 'xy"}},
      {"9D 0C P text", [](auto& m) { SendHouseData5(m, "\x0C\x01xy"); }, {"9D 0C 01 'xy"}},
      {"9D 0D P", [](auto& m) { SendHouseData6(m, "\x0D\x01"); }, {"9D 0D 01"}},
      {"8A", [](auto& m) { SendWeddingMsg(m, "\x0F"); }, {"8A 0F"}},
      {"8A 06", [](auto& m) { SendTargetCode06(m, 0x01020304); }, {"8A 06 04 03 02 01"}},
      {"8A 0A", [](auto& m) { SendWeddingItem(m, 0x0102, 0x0304, 5); }, {"8A 0A 02 01 04 03 05"}},
      {"8A 0B", [](auto& m) { SendTargetCode0B(m, 0x01020304); }, {"8A 0B 04 03 02 01"}},
      {"8A 0C", [](auto& m) { SendTargetCode0C(m, 0x01020304, 5); }, {"8A 0C 04 03 02 01 05"}},
      {"8A 0E", [](auto& m) { SendTargetCode0E(m, 0x01020304); }, {"8A 0E 04 03 02 01"}},
      {"8A 12", [](auto& m) { SendActivityCode(m, 0x12, ""); }, {"8A 12"}},
      {"8F", [](auto& m) { SendTargetCode8F(m, 0x01020304); }, {"8F 04 03 02 01"}},
      {"9A", [](auto& m) { SendTargetCode9A(m, 0x01020304); }, {"9A 04 03 02 01"}},
      {"80", [](auto& m) { SendFlowers(m, 0x01020304, 5, 6, 7); }, {"80 05 00 06 00 07 04 03 02 01"}},
      {"8B 01", [](auto& m) { SendRescue(m, 0x0102); }, {"8B 01 02 01"}},
      {"8B 02", [](auto& m) { SendPrisonCode02(m, 0x0102, 0x03040506); }, {"8B 02 02 01 06 05 04 03"}},
      {"8B 03", [](auto& m) { SendArrestEnemy(m, 0x01020304); }, {"8B 03 04 03 02 01"}},
  };
  // Messages 8F, 9A and 80 have no sub-code: their fields start right after the lead byte. The 8A
  // and 8B functions do add one, so the same four-byte number begins one byte later there, as in
  // 8A 06 04 03 02 01 against 8F 04 03 02 01.
  ExpectGolden(rows);
}

// The mahjong table's requests: 98, the action code, the kind 3, the table, the data.
TEST_F(SubCodedRequests, GoldenMahjongRequests) {
  // The win message holds three lists, and only the first two have a count. For {1, 2, 3, 9, 9},
  // {31} and {0, 1, 38} it sends the number 05, then 05 and five tiles, then 01 1F, then 00 01 26
  // with no count, so the last list must stay at the end. With no concealed kong the count 00 is
  // still sent; without it the reader would take the next byte for the count. In the flowers row
  // the 02 is the argument and not a length, though the list happens to hold two tiles.
  const std::vector<TRow> rows = {
      {"start", [](auto& m) { SendMjStart(m, 7); }, {"98 29 03 07"}},
      {"flowers", [](auto& m) { SendMjFlowers(m, 7, 2, {41, 45}); }, {"98 2B 03 07 02 29 2D"}},
      {"win", [](auto& m) { SendMjWin(m, 7, 5, {1, 2, 3, 9, 9}, {31}, {0, 1, 38}); },
       {"98 2C 03 07 05 05 01 02 03 09 09 01 1F 00 01 26"}},
      {"win without a concealed kong", [](auto& m) { SendMjWin(m, 7, 2, {9, 9}, {}, {16}); },
       {"98 2C 03 07 02 02 09 09 00 10"}},
      {"kong on the discard", [](auto& m) { SendMjKongOnDiscard(m, 7, 22); }, {"98 2D 03 07 16"}},
      {"concealed kong", [](auto& m) { SendMjConcealedKong(m, 7, 35); }, {"98 2E 03 07 23"}},
      {"pung", [](auto& m) { SendMjPung(m, 7, 22); }, {"98 2F 03 07 16"}},
      {"discard", [](auto& m) { SendMjDiscard(m, 7, 18); }, {"98 31 03 07 12"}},
      {"chow", [](auto& m) { SendMjChow(m, 7, 23, 22, 24); }, {"98 32 03 07 17 16 18"}},
      {"continue", [](auto& m) { SendMjAfterHand(m, 7, 2, 1); }, {"98 33 03 07 02 01"}},
      {"leave the table", [](auto& m) { SendMjAfterHand(m, 7, 2, 3); }, {"98 33 03 07 02 03"}},
      {"no claim", [](auto& m) { SendMjNoClaim(m, 7, 2); }, {"98 34 03 07 02"}},
      {"added kong", [](auto& m) { SendMjAddedKong(m, 7, 2, 11); }, {"98 35 03 07 02 0B"}},
  };
  // The chow row fixes the order of its three tiles: the first argument, 23 (17), leads and 22 and
  // 24 follow, not sorted. SendMjAfterHand serves two outcomes that differ only in the last byte,
  // 01 to continue and 03 to leave the table. The start row expects the same bytes as
  // SendMahjongMsg with code 29 in the game hall table, so a change to the shared 98 header has to
  // keep both in step.
  ExpectGolden(rows);
}

}  // namespace
