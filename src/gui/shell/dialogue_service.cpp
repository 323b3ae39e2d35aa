/*
 * Hands out the installed dialogue or, with none installed, a message-box one built on first use.
 * Each scope restores the pointer it replaced, so nested scopes must end in reverse order.
 */
#include "gui/shell/dialogue_service.h"

#include "gui/shell/message_box_dialogue.h"

namespace {
UserDialogue *installed = nullptr;

UserDialogue &messageBoxes()
{
    static MessageBoxDialogue dialogue;
    return dialogue;
}
} // namespace

UserDialogue &userDialogue()
{
    return installed ? *installed : messageBoxes();
}

void installUserDialogue(UserDialogue *dialogue)
{
    installed = dialogue;
}

ScopedUserDialogue::ScopedUserDialogue(UserDialogue &dialogue) : FPrevious(installed)
{
    installed = &dialogue;
}

ScopedUserDialogue::~ScopedUserDialogue()
{
    installed = FPrevious;
}
