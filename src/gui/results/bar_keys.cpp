/*
 * Translates a key press into a move or an opening and leaves acting on it to the caller.
 */
#include "gui/results/bar_keys.h"

#include <QKeyEvent>

TBarKey barKeyOf(const QKeyEvent &event, int current, int count, int *bar)
{
    // Keypad keys carry their own modifier, so it is let through; Shift+Left gives None.
    if (event.modifiers() & ~Qt::KeypadModifier)
        return TBarKey::None;
    switch (event.key()) {
    // At bar 0 this yields -1, so the caller must check the range.
    case Qt::Key_Left:
        *bar = current - 1;
        return TBarKey::Moves;
    case Qt::Key_Right:
        *bar = current + 1;
        return TBarKey::Moves;
    case Qt::Key_Home:
        *bar = 0;
        return TBarKey::Moves;
    case Qt::Key_End:
        *bar = count - 1;
        return TBarKey::Moves;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return TBarKey::Opens;
    default:
        return TBarKey::None;
    }
}
