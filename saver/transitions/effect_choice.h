#pragma once

// The effect code for a random number r of 0 to 32767: r × 6 / 32767 + 1, so codes 1 to 6
// are about equally likely and 7 comes only for r = 32767.
int EffectFromRandom(int r);

// The code after `code` when transitions vary automatically: 1, 2, ..., 7, 1, ...; a code of
// 0 (instant changes) stays 0, and any code from 7 upwards starts the cycle again at 1.
int NextAutomaticEffect(int code);
