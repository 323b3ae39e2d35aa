#include "core/shell/corpus_loading.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/settings/xml_settings_file.h"
#include "core/shell/session.h"

#include <QFileInfo>

bool IsXmlSettingsFileName(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("xxs"), Qt::CaseInsensitive) == 0;
}

namespace {

void loadOneFile(TSession &session, const QString &file, ProgressSink &progress, TCorpusLoadResult &result)
{
    if (IsXmlSettingsFileName(file)) {
        loadXmlSettingsFile(session.Settings, file);
        result.LastXmlSettingsFile = QFileInfo(file).fileName();
    } else {
        session.AddFileToCorpus(file, &progress);
        if (StopProcessing)
            session.RemoveLastCorpusFile();
    }
}

// Most errors name their file already (FileError, XmlError); a value that cannot be
// converted does not.
QString failureNamingFile(const QString &file, const QString &message)
{
    return message.contains(file) ? message : file + QStringLiteral(": ") + message;
}

} // namespace

TCorpusLoadResult LoadCorpusFiles(TSession &session, const QStringList &files, ProgressSink &progress)
{
    TCorpusLoadResult result;
    StopProcessing = false;
    progress.setAllVisible(true);
    progress.setAllRange(0, double(files.size()));
    progress.setAllValue(0);
    for (qsizetype handled = 0; handled < files.size() && !StopProcessing; ++handled) {
        try {
            loadOneFile(session, files[handled], progress, result);
        } catch (const Error &error) {
            result.Failures.append(failureNamingFile(files[handled], error.message()));
        }
        progress.setAllValue(double(handled + 1));
        progress.processEvents();
    }
    return result;
}
