/*
 * Defines the cancel flag, clear at start, and reduces paths to their last component.
 */
#include "core/common/progress.h"

#include <QFileInfo>

bool StopProcessing = false;

QString fileNameOnly(const QString &path)
{
    return QFileInfo(path).fileName();
}
