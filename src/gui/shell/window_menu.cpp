/*
 * Brings a menu's document entries in step with the registry by dropping the tagged actions and
 * adding fresh ones.
 */
#include "gui/shell/window_menu.h"

#include "core/shell/chld_forms.h"

#include <QAction>
#include <QMenu>

void RebuildWindowEntries(QMenu &menu, const TChldForms &registry,
                          const std::function<void(TChildDocument *)> &choose)
{
    for (QAction *action : menu.actions()) {
        if (action->data().toInt() != 0) {
            menu.removeAction(action);
            // Deletion waits for the event loop, so an entry whose own triggered signal is still
            // running is not destroyed under it.
            action->deleteLater();
        }
    }
    for (int index = 0; index < registry.MDIChildCount(); ++index) {
        TChildDocument *document = registry.child(index);
        if (!document)
            continue;
        // A caption is shown as it is: "&" in a file name is no mnemonic.
        QString caption = document->windowMenuCaption();
        QAction *entry = menu.addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Index 0 would look like an untagged fixed item, hence the 1 added.
        entry->setData(index + 1);
        QObject::connect(entry, &QAction::triggered, &menu, [choose, document] { choose(document); });
    }
}
