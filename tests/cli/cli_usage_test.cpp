#include <QProcess>
#include <gtest/gtest.h>

TEST(CliUsage, HelpPrintsUsageAndSucceeds)
{
    QProcess cli;
    cli.start(QStringLiteral(TARNVALE_CLI), {QStringLiteral("--help")});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_TRUE(cli.readAllStandardOutput().startsWith("Usage: tarnvale-cli"));
}
