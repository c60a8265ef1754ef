#pragma once
// The dice tables the server opened end with the stage that shows them.
void ResetDiceTables();
