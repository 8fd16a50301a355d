#pragma once
// The keyboard as a window's key handling (form::keydown) sees it: the Windows virtual-key codes,
// which the desktop gives each key press, and the shift state, the sum of the modifiers held.

namespace keys {

constexpr int backspace = 0x08, tab = 0x09, enter = 0x0D, shift = 0x10, control = 0x11, alt = 0x12, pause = 0x13,
              capslock = 0x14, escape = 0x1B, space = 0x20, pageup = 0x21, pagedown = 0x22, end = 0x23, home = 0x24,
              left = 0x25, up = 0x26, right = 0x27, down = 0x28, printscreen = 0x2C, insert = 0x2D, del = 0x2E;
// The first of a run of codes in the order of the keys: A to Z, 0 to 9 on the main keys and on
// the keypad, F1 to F24.
constexpr int firstletter = 0x41, firstdigit = 0x30, firstpaddigit = 0x60, firstfunction = 0x70;
constexpr int padmultiply = 0x6A, padadd = 0x6B, padsubtract = 0x6D, paddecimal = 0x6E, paddivide = 0x6F;
// The punctuation keys of a US layout, by their unshifted character.
constexpr int semicolon = 0xBA, equals = 0xBB, comma = 0xBC, minus = 0xBD, period = 0xBE, slash = 0xBF,
              backquote = 0xC0, openbracket = 0xDB, backslash = 0xDC, closebracket = 0xDD, quote = 0xDE;

// The shift state's parts.
constexpr int withshift = 1, withctrl = 2, withalt = 4;

} // namespace keys
