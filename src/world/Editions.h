#pragma once
// The client's four edition switches, set when the main form is made and cleared when
// it goes. They hold before the world is entered too, where no game session answers
// an event: the top-up of an expired account at the login offers its choices by them.
struct TEditions {
  bool A = false, B = false, C = false, D = false;
  bool Any() const { return A || B || C || D; }
};

// The one record of them, as the register of places not built keeps its own.
inline TEditions& Editions() {
  static TEditions editions;
  return editions;
}
