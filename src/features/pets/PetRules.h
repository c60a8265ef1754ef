#pragma once
// The rules of the pet status window that do not need a window: the colours of its
// values, the pace of the pet's figure, where the figure stands, which fodder a pet
// takes and what a new name must be.
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace pet_rules {

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;

// Fodder items are 54001..54017.
bool IsFodder(uint16_t Item);

// Tameness: up to 40 red, 41..50 yellow, above white.
uint16_t TamenessColour(int Value);
// Satiety: up to 30 red, 31..50 yellow, above white.
uint16_t SatietyColour(int Value);
// Fatigue counts out of 200: its share in hundredths rounded to the nearest (a half
// to the even one), up to 60 white, 61..90 yellow, above red.
int FatigueShare(int Fatigue);
uint16_t FatigueColour(int Fatigue);

// The figure's frame interval (ms): a sick pet 400; else by emotion, happy (2) 100,
// angry (3) 50, sad (4) 300, any other 150.
uint16_t FrameInterval(uint8_t Sick, uint8_t Emotion);
// The emotion's word and its colour; empty for a value without a word.
std::string EmotionText(uint8_t Emotion);
uint16_t EmotionColour(uint8_t Emotion);

// Where the status window stands a figure, from the window's origin (145, 145 for a
// figure without a place of its own).
TPoint FigureAnchor(int32_t Figure);
// Where the trade, shop and boarded-list windows stand a figure, from the window's
// origin (their base points 182, 149; 395, 170; 370, 222 for a figure without a place
// of its own).
enum class TFigureWindow { Trade, Shop, List };
TPoint FigureAnchor(TFigureWindow Window, int32_t Figure);

// What a fodder given to a pet of the kind asks: feeding (97 0D), the two requests of
// their own items (97 0F with the item, 97 0E), a refusal for a kind that does not
// eat it, or nothing for what is no fodder.
enum class TFeed { Nothing, Feed, Request15, Request14, WrongKind };
TFeed FodderRule(uint16_t Item, int32_t PetKind);

// A new name as typed: a filtered word, empty, fit to send (at most 10 bytes) or too
// long; in that order.
enum class TRename { Dirty, Empty, Send, TooLong };
TRename RenameRule(const std::string& Name, bool Dirty);

// The emotion a mood shows: below 25 angry (3), 25..49 sad (4), 50..75 normal (0),
// 76..100 happy (2), above 100 normal.
uint8_t EmotionOfMood(int Mood);

// ---- Boarding ----
// Whole game days from the boarding time to the clock (game time values: 96 a day,
// 30-day months, 12-month years); -1 when the clock lies before the boarding date.
int32_t BoardedDays(int32_t Boarded, int32_t Clock);
// The collection fee: 10 taels a day, -1 when the clock lies before boarding.
int32_t CollectFee(int32_t Days);
// What the list shows after Days of boarding: the tameness gains a point a day up to
// 50, the mood up to 65; a value already at its cap (or a clock before boarding)
// shows as stored.
uint8_t BoardedTameness(uint8_t Stored, int32_t Days);
uint8_t BoardedMood(uint8_t Stored, int32_t Days);

// ---- Pet shop ----
// The kinds the shop sells, in its order.
inline constexpr uint16_t kShopPetKinds[] = {52001, 52002, 52003, 52004, 52006, 52007, 52011,
                                             52012, 52013, 52014, 52015, 52017, 52018, 52019};
// The pet kinds of the game (what a trade keeps apart from the items).
bool IsPetKind(uint16_t Item);
// Rows of a grid of Columns entries: the filled rows plus the blank ones below them.
int32_t GridRows(int32_t Count, int32_t Columns, int32_t Blank);

}  // namespace pet_rules
