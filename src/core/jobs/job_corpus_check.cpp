/*
 * Tests a job's listed corpus files on disk at the moment of the call, so the answer holds for
 * that moment and not for a later run.
 */
#include "core/jobs/job_corpus_check.h"

#include "core/common/errors.h"
#include "core/jobs/job_document.h"

#include <QFileInfo>

QStringList MissingJobCorpusFiles(const QString &jobFile)
{
    TJobDocument job = TJobDocument::load(jobFile);
    QStringList missing;
    for (const QString &file : job.corpusFiles()) {
        // isFile looks through symbolic links, so a link to a folder or to nothing counts as
        // missing too.
        if (!QFileInfo(file).isFile())
            missing.append(file);
    }
    return missing;
}

void RequireJobCorpusFiles(const QString &jobFile)
{
    const QStringList missing = MissingJobCorpusFiles(jobFile);
    if (missing.isEmpty())
        return;
    throw FileError(QStringLiteral("cannot run the batch job %1: these corpus files are missing:\n%2")
                        .arg(jobFile, missing.join(QLatin1Char('\n'))));
}
