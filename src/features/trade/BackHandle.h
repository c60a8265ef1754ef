#pragma once
// The collection-bag controller of the game stage.
class TSC_BackHandle {};

// Created by the first entry into the game stage; lives to the end of the run.
inline TSC_BackHandle* wb_BackHandle = nullptr;
