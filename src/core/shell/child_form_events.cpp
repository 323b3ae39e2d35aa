/*
 * Forwards a document's creation and closing to the current session's registry, adding or deleting
 * the pointer inside the constructor itself.
 */
#include "core/shell/child_form_events.h"

#include "core/shell/session.h"

TChildFormCreateEvent::TChildFormCreateEvent(TChildDocument *AForm)
{
    if (TSession *session = TSession::current())
        session->ChldForms.Add(AForm);
}

TChildFormDestoryEvent::TChildFormDestoryEvent(TChildDocument *AForm)
{
    if (TSession *session = TSession::current())
        session->ChldForms.Delete(AForm);
}
