#pragma once
// The battle state: exists exactly while a battle runs. Other subsystems only ask
// whether it exists so far.
class TDZ_Fight {};

// Created by the battle scene at the battle's entry, freed and cleared at its end.
extern TDZ_Fight* wb_DZ_Fight;
