#pragma once
// TPreviewBrowser: the HTML view of a concordance's preview. It shows only the HTML it
// is given: it fetches nothing (no image, style sheet or link target, local or remote)
// and follows no link, so a corpus text can never make it read a file or reach a network.
//
// Refusing in the browser alone is not enough: a text document whose owner finds no
// resource goes on to read local files itself. So the browser shows a document that
// refuses too.

#include <QTextBrowser>

class TPreviewBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TPreviewBrowser(QWidget *parent = nullptr);

    // Every resource is refused.
    QVariant loadResource(int type, const QUrl &name) override;
};
