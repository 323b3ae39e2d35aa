#pragma once
// The exceptions that end a command. Each carries one message a user can act on;
// the GUI shows it in the standard error box, the command-line tool prints it.
//
//   Error             base of all of them
//   FileError         the file system refused something ("cannot open /a.txt: No such file or directory")
//   XmlError          a document could not be read (names the file, line and column when known)
//   ConversionError   an attribute or text could not be converted to the wanted type
//   RegexError        a regular expression did not compile, or the engine could not finish
//                     matching it (quotes it and the reason)

#include <QString>
#include <QByteArray>
#include <exception>

class Error : public std::exception {
public:
    explicit Error(QString message);
    const char *what() const noexcept override { return FUtf8.constData(); }
    const QString &message() const noexcept { return FMessage; }

private:
    QString FMessage;
    QByteArray FUtf8;
};

class FileError : public Error {
public:
    using Error::Error;
    // "cannot <action> <path>: <reason>"
    static FileError cannot(const QString &action, const QString &path, const QString &reason);
};

class XmlError : public Error {
public:
    using Error::Error;
    // "<path>:<line>:<column>: <what>"; line and column are left out when 0.
    static XmlError at(const QString &path, qint64 line, qint64 column, const QString &what);
};

class ConversionError : public Error {
public:
    using Error::Error;
};

class RegexError : public Error {
public:
    using Error::Error;
    // "invalid regular expression \"<pattern>\": <reason>"
    static RegexError invalid(const QString &pattern, const QString &reason);
    // "regular expression \"<pattern>\" is too complex: <reason>"
    static RegexError tooComplex(const QString &pattern, const QString &reason);
};
