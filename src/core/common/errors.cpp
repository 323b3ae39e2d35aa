#include "core/common/errors.h"

#include "core/common/native_file_name.h"

// A file name in a message may hold bytes that are not UTF-8 (native_file_name.h): they
// are shown as U+FFFD, never written out as the escapes the program keeps them in.
Error::Error(QString message) : FMessage(DisplayFileName(message)), FUtf8(FMessage.toUtf8()) {}

FileError FileError::cannot(const QString &action, const QString &path, const QString &reason)
{
    return FileError(QStringLiteral("cannot %1 %2: %3").arg(action, path, reason));
}

XmlError XmlError::at(const QString &path, qint64 line, qint64 column, const QString &what)
{
    QString where = path;
    if (line > 0) {
        where += QStringLiteral(":%1").arg(line);
        if (column > 0)
            where += QStringLiteral(":%1").arg(column);
    }
    return XmlError(QStringLiteral("%1: %2").arg(where, what));
}

RegexError RegexError::invalid(const QString &pattern, const QString &reason)
{
    return RegexError(QStringLiteral("invalid regular expression \"%1\": %2").arg(pattern, reason));
}

RegexError RegexError::tooComplex(const QString &pattern, const QString &reason)
{
    return RegexError(QStringLiteral("regular expression \"%1\" is too complex: %2").arg(pattern, reason));
}
