#include "core/assets.h"
#include "core/obj.h"
#include "platform/platform.h"

// Draws value right-aligned in digitCount slots spacing pixels apart, the
// leftmost slot centred at x. Each digit is cell firstCell + digit of the 小物
// sheet (a run of ten cells 0..9). Leading zeros only with zeroPad 1; digits
// beyond digitCount are dropped. A negative value would pick cells of the digit
// run before this one, so nothing is drawn for it.
void C_chara::DrawNumber(int value, int digitCount, int firstCell, unsigned char zeroPad, double x,
                         double y, double spacing) {
  if (digitCount < 1 || value < 0) return;
  numberRemainder = value;
  for (numberPosition = 0; numberPosition < digitCount; ++numberPosition) {
    numberDigit = numberRemainder % 10;
    // Nothing left to divide means every higher digit is a leading zero.
    const bool leadingZero = numberPosition > 0 && numberRemainder == 0;
    if (zeroPad == 1 || !leadingZero) {
      const double slotX = x + (digitCount - numberPosition - 1) * spacing;
      DrawImageRotatedScaled(static_cast<float>(slotX), static_cast<float>(y), 1.0, 0.0,
                             SheetCell(Sheet::ObjectSmall, firstCell + numberDigit), 1, 0);
    }
    numberRemainder /= 10;
  }
}
