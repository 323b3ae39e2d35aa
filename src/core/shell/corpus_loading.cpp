#include "core/shell/corpus_loading.h"

#include "core/common/progress.h"
#include "core/settings/xml_settings_file.h"
#include "core/shell/session.h"

#include <QFileInfo>

bool IsXmlSettingsFileName(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("xxs"), Qt::CaseInsensitive) == 0;
}

QString LoadCorpusFiles(TSession &session, const QStringList &files, ProgressSink &progress)
{
    QString lastXmlSettingsFile;
    StopProcessing = false;
    progress.setAllVisible(true);
    progress.setAllRange(0, double(files.size()));
    progress.setAllValue(0);
    for (qsizetype handled = 0; handled < files.size() && !StopProcessing; ++handled) {
        const QString &file = files[handled];
        if (IsXmlSettingsFileName(file)) {
            loadXmlSettingsFile(session.Settings, file);
            lastXmlSettingsFile = QFileInfo(file).fileName();
        } else {
            session.AddFileToCorpus(file, &progress);
            if (StopProcessing)
                session.RemoveLastCorpusFile();
        }
        progress.setAllValue(double(handled + 1));
        progress.processEvents();
    }
    return lastXmlSettingsFile;
}
