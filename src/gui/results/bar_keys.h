#pragma once
// The keys of a chart whose bars are chosen by keyboard: Left and Right step to the bar
// before and after, Home and End go to the first and last, Return, Enter and Space open
// the current bar, as a click would.

class QKeyEvent;

enum class TBarKey { None, Moves, Opens };

// What `event` does to the current bar `current` of `count` bars; for Moves, `*bar` is
// the bar it moves to (not clamped). A key with a modifier other than the keypad's
// does nothing here.
TBarKey barKeyOf(const QKeyEvent &event, int current, int count, int *bar);
