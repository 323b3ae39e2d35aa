/*
 * Loads the job file and tests each corpus path it lists on disk. The throwing check is built on
 * the listing one, so both judge a file alike, and the error names the whole list, one path per
 * line.
 */
#include "core/jobs/job_corpus_check.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/jobs/job_document.h"


QStringList MissingJobCorpusFiles(const QString &jobFile)
{
    TJobDocument job = TJobDocument::load(jobFile);
    QStringList missing;
    for (const QString &file : job.corpusFiles()) {
        if (!IsNativeRegularFile(file))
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
