#pragma once
// The login marker file "prlfile\login.dat" of the data folder, touched by the login
// window: mode 1 opens it when it exists, mode 2 makes it empty.
class TTol_ForTeststr {
 public:
  // Throws EFOpenError when mode 2 cannot create the file.
  void TouchLoginFile(int mode);
};
