#pragma once
// Runs the real tarnvale-cli in a home folder of the test's own, so that "the user's
// settings file" is one the test controls, a temporary folder of its own (TMPDIR),
// so that what a run leaves there can be seen, and an index cache of its own
// (XDG_CACHE_HOME), never the user's; collects what it printed.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliRunner {
public:
    CliRunner()
    {
        EXPECT_TRUE(FHome.isValid());
        EXPECT_TRUE(QDir(FHome.path()).mkdir(QStringLiteral("tmp")));
    }

    const QString homePath() const { return FHome.path(); }
    QString userSettingsFile() const { return FHome.path() + QStringLiteral("/Tarnvale/settings3.xml"); }
    QString file(const QString &name) const { return FHome.filePath(name); }
    // Every file the runs left in their temporary folder (the folder of index files may
    // stay, empty).
    QStringList temporaryFiles() const
    {
        QStringList entries;
        QDirIterator it(FHome.filePath(QStringLiteral("tmp")), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next());
        return entries;
    }

    // Everything in the temporary folder, folders too.
    QStringList temporaryEntries() const
    {
        QStringList entries;
        QDirIterator it(FHome.filePath(QStringLiteral("tmp")), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next());
        return entries;
    }

    CliResult run(const QStringList &arguments) const
    {
        QProcess cli;
        prepare(cli);
        cli.start(QStringLiteral(TARNVALE_CLI), arguments);
        return finish(cli);
    }

    // The folder the runs keep their index cache in.
    QString cacheFolder() const { return FHome.filePath(QStringLiteral("cache/tarnvale")); }

    // The test's home, temporary folder and cache over the system's environment.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), FHome.path());
        environment.insert(QStringLiteral("TMPDIR"), FHome.filePath(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), FHome.filePath(QStringLiteral("cache")));
        return environment;
    }

    // The process with the test's home and temporary folder, not started yet.
    void prepare(QProcess &process) const
    {
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(FHome.path());
    }

    static CliResult finish(QProcess &cli)
    {
        CliResult result;
        if (!cli.waitForFinished(120000)) {
            ADD_FAILURE() << "tarnvale-cli did not finish";
            return result;
        }
        result.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        result.out = cli.readAllStandardOutput();
        result.err = cli.readAllStandardError();
        return result;
    }

private:
    QTemporaryDir FHome;
};
