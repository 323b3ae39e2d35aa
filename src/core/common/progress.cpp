/*
 * Defines the program-wide cancel flag and shortens paths for progress texts.
 */
#include "core/common/progress.h"

#include "core/common/native_file_name.h"

#include <QFileInfo>

bool StopProcessing = false;

QString fileNameOnly(const QString &path)
{
    return DisplayFileName(QFileInfo(path).fileName());
}
