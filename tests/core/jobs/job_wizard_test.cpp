/*
 * Checks the two decisions behind the pages of the batch job wizard: which buttons a page offers,
 * and whether going forward must stop with a warning. Both are called with plain values, so no
 * window is needed. Each test walks a table of pages and expected answers.
 */
#include "core/jobs/job_wizard.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(JobWizard, ButtonsFollowThePage)
{
    const struct {
        int page;
        bool backEnabled;
        const char *forward;
    } cases[] = {
        {jwpGreeting, false, "Next >>"}, {jwpSettings, true, "Next >>"}, {jwpPatterns, true, "Next >>"},
        {jwpSaveTo, true, "Next >>"},    {jwpFinish, true, "Finish"},
    };
    for (const auto &c : cases) {
        const TJobWizardButtons buttons = CheckButtons(c.page);
        EXPECT_EQ(buttons.BackEnabled, c.backEnabled) << c.page;
        EXPECT_EQ(buttons.ForwardCaption, QString::fromUtf8(c.forward)) << c.page;
    }
}

// Each input is checked only on the page where it is entered: an empty job name stops the greeting
// page but not the files or finish page.
TEST(JobWizard, ForwardStopsOnlyForAMissingNameOnItsOwnPage)
{
    const QString noName = QStringLiteral("Please specify the name of new batch job.");
    const QString noResult = QStringLiteral("Please specify the file name for results of new batch job.");
    const QString noSeparator = QStringLiteral("The name of new batch job may not contain \"/\".");
    const QString onlyDots = QStringLiteral("The name of new batch job may not consist of dots only.");
    const struct {
        int page;
        // Holds whether the job is saved under a name, then that name, then the result file.
        TJobWizardInput input;
        // Empty when the wizard may go on. Names and paths made of blanks count as missing.
        QString warning;
    } cases[] = {
        {jwpGreeting, {true, QStringLiteral("  \t"), QString()}, noName},
        {jwpGreeting, {true, QStringLiteral(" Weekly "), QString()}, QString()},
        {jwpGreeting, {true, QStringLiteral("a/b"), QString()}, noSeparator},
        {jwpGreeting, {true, QStringLiteral(".."), QString()}, onlyDots},
        {jwpGreeting, {false, QStringLiteral("a/b"), QString()}, QString()},  // "Run once" ignores the name
        {jwpGreeting, {false, QString(), QString()}, QString()},
        {jwpFiles, {true, QString(), QString()}, QString()},
        {jwpSaveTo, {false, QString(), QStringLiteral("   ")}, noResult},
        {jwpSaveTo, {false, QString(), QStringLiteral("out.twf")}, QString()},
        {jwpFinish, {true, QString(), QString()}, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ForwardWarning(c.page, c.input), c.warning) << c.page << " " << c.input.JobName.toStdString();
}
