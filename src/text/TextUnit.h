#pragma once
// The start-up and shutdown of the text unit, registered in the client's unit table.
//
// InitTextUnit, before any form exists: fills the GB/Big5 tables, reads the
// character-set mode from "GameSetting.ini", loads the fonts of that mode (a missing
// or short font file shows a message and halts) and creates the word filter
// wb_DirtyWord (empty; the main form's creation loads it).
// FinalizeTextUnit: frees the renderer if still there, the fonts and the word filter.
void InitTextUnit();
void FinalizeTextUnit();
