#pragma once
// The two announcements by which a child document registers with the registry of the
// program's session (TSession::current()) and leaves it again. A document constructs
// a TChildFormCreateEvent when it is created and a TChildFormDestoryEvent when it
// closes; the objects carry no state. Without a session they do nothing.

class TChildDocument;

class TChildFormCreateEvent {
public:
    explicit TChildFormCreateEvent(TChildDocument *AForm);
};

class TChildFormDestoryEvent {
public:
    explicit TChildFormDestoryEvent(TChildDocument *AForm);
};
