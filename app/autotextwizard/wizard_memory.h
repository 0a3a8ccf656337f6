#pragma once
// What the Auto Text wizard remembers between its runs, for the rest of the program's
// run: the digit count of the auto number's leading zeros, last read or typed.
namespace velorin {

struct AutoTextWizardMemory {
  int digitCount = 4;
};

}  // namespace velorin
