#pragma once
// The builders of the shared choice list (wb_OzmForm): each resets the dialog,
// configures it for one list kind, decodes the rows from Data (the part of a server
// message the caller hands on, or a short text of the caller) and shows it. Data is
// read through one bounded reader: a list whose data is malformed (short, a count past
// the end, a selector outside its table, a decimal field that is not a number) is not
// shown, and one line in the general log says why.
#include <cstdint>
#include <string>

class TOzm_Form;
struct TUiLifeSkills;

// Kinds 1 .. 46 without 30 and 31; a non-zero Flag does nothing.
void BuildQorListPop(uint8_t Flag, uint8_t Kind, const std::string& Data);
// Groups 115, 121, 144 (the kind is ignored), 181, 185, 191 and 255 by kind.
void BuildOzmListPop(uint8_t Group, uint8_t Kind, const std::string& Data);
// The life-skill rows of kinds 37 .. 39 (one stage) and 40 and up (all three stages)
// from the skills given.
void LifeSkillRows(TOzm_Form& Form, uint8_t Kind, const TUiLifeSkills& Skills);
