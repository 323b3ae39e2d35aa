#pragma once
// What the process keeps in its private folder for the current TMPDIR
// (private_folder.h): the folder's path and the index files in it.

#include "core/common/private_folder.h"

#include <QDir>
#include <QString>
#include <QStringList>

// The folder's path (the folder is made when missing).
inline QString privateFolderPath()
{
    return TPrivateFolder::current()->path();
}

// The names of the temporary index files in it.
inline QStringList temporaryIndexFiles()
{
    return QDir(privateFolderPath()).entryList({QStringLiteral("*tvk")}, QDir::Files);
}
