#pragma once
// The one user dialogue of the desktop program. By default it shows message boxes and
// file dialogs (MessageBoxDialogue); tests install a ScriptedDialogue so that no modal
// dialog ever blocks them. Nothing else in the GUI shows a message box or asks for a
// file name.

class UserDialogue;

UserDialogue &userDialogue();

// Installs `dialogue` (not owned; it must outlive its use) or, with null, the message
// boxes again.
void installUserDialogue(UserDialogue *dialogue);

// Installs a dialogue for one scope and puts the previous one back.
class ScopedUserDialogue {
public:
    explicit ScopedUserDialogue(UserDialogue &dialogue);
    ~ScopedUserDialogue();
    ScopedUserDialogue(const ScopedUserDialogue &) = delete;
    ScopedUserDialogue &operator=(const ScopedUserDialogue &) = delete;

private:
    UserDialogue *FPrevious;
};
