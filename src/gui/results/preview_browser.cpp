/*
 * The browser and the document it shows both answer a resource request with an invalid QVariant,
 * whatever the type or URL.
 */
#include "gui/results/preview_browser.h"

#include <QTextDocument>

namespace {

class OfflineTextDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        (void)type;
        (void)name;
        return QVariant();
    }
};

}  // namespace

TPreviewBrowser::TPreviewBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // Parented to the browser, so it is deleted with it.
    setDocument(new OfflineTextDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TPreviewBrowser::loadResource(int type, const QUrl &name)
{
    (void)type;
    (void)name;
    return QVariant();
}
