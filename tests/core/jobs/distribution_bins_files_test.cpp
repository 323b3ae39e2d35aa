// A settings file, a workspace or a job file whose numbers of bins cannot mean anything
// is refused with a message naming the file and the setting, before anything is
// indexed; the values a user can want still load.
#include "core/common/errors.h"
#include "core/jobs/batch_run.h"
#include "core/jobs/session_fixture.h"
#include "core/jobs/test_job.h"
#include "core/shell/workspace_file.h"
#include "core/settings/xml_document.h"
#include "support/private_folder_files.h"
#include "support/qt_print.h"

#include <QDir>
#include <functional>

namespace {

// Picks the branch of load(): the same settings reach the program through a settings file, a
// workspace or a batch job.
enum class FileKind { Settings, Workspace, Job };

// The settings of one distribution, as in the settings file.
struct Distribution {
    // Comes first in the setting names that a refusal quotes: "Sent" followed by "PercentBins is
    // 0" gives "SentPercentBins is 0".
    const char *prefix;
    // Pointers to members let one case be applied to all four distributions, as in s.*d.type,
    // without naming the fields again.
    int TAppSettings::*type;
    int TAppSettings::*percentBins;
    QString TAppSettings::*positions;
};

const Distribution kDistributions[] = {
    {"Sent", &TAppSettings::SentType, &TAppSettings::SentPercentBins, &TAppSettings::SentPositions},
    {"Para", &TAppSettings::ParaType, &TAppSettings::ParaPercentBins, &TAppSettings::ParaPositions},
    {"Sect", &TAppSettings::SectType, &TAppSettings::SectPercentBins, &TAppSettings::SectPositions},
    {"Text", &TAppSettings::TextType, &TAppSettings::TextPercentBins, &TAppSettings::TextPositions},
};

// Makes a list with `positions` entries, all "1" and parted by spaces: 3 gives "1 1 1". Only the
// number of entries matters to the cases.
QString positionList(int positions)
{
    return QStringList(positions, QStringLiteral("1")).join(u' ');
}

struct BinsCase {
    const char *name;
    // Changes settings that already hold the defaults, for the one distribution given.
    std::function<void(TAppSettings &, const Distribution &)> set;
    QString refusal;   // the message after "<file>: <prefix>"; empty when the value loads
};

// Type 1 puts the percentage count in force; with type 2 the position list counts instead and the
// same number is ignored.
void percentage(TAppSettings &s, const Distribution &d, int bins)
{
    s.*d.type = 1;
    s.*d.percentBins = bins;
}

// Must stay above kCases. Both are built at program start in the order they are written, and the
// refusals in kCases are joined from this text.
const QString kPercentageRule = QStringLiteral("a number of percentage bins must be a whole number from 1 to 100");

const BinsCase kCases[] = {
    {"0 bins", [](TAppSettings &s, const Distribution &d) { percentage(s, d, 0); },
     "PercentBins is 0, but " + kPercentageRule},
    {"1 bin", [](TAppSettings &s, const Distribution &d) { percentage(s, d, 1); }, {}},
    {"100 bins", [](TAppSettings &s, const Distribution &d) { percentage(s, d, 100); }, {}},
    {"101 bins", [](TAppSettings &s, const Distribution &d) { percentage(s, d, 101); },
     "PercentBins is 101, but " + kPercentageRule},
    {"2,000,000,000 bins", [](TAppSettings &s, const Distribution &d) { percentage(s, d, 2000000000); },
     "PercentBins is 2000000000, but " + kPercentageRule},
    {"unused number of bins while positions are chosen",
     [](TAppSettings &s, const Distribution &d) {
         // The same 0 that is refused under type 1 has to load here, because type 2 does not use
         // it.
         s.*d.type = 2;
         s.*d.percentBins = 0;
     },
     {}},
    {"10,000 positions", [](TAppSettings &s, const Distribution &d) {
         s.*d.type = 2;
         s.*d.positions = positionList(10000);
     },
     {}},
    {"10,001 positions", [](TAppSettings &s, const Distribution &d) {
         // One entry above the limit; together with the 10,000 row this pins the exact boundary.
         s.*d.type = 2;
         s.*d.positions = positionList(10001);
     },
     "Positions has 10001 positions, but a position list may make at most 10000 bins"},
};

// Sends temporary files to a folder inside the test's own, so that the search for leftover index
// files is not disturbed by other programs or tests running at the same time.
class DistributionBinsFiles : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // Saved before the assertion below: TearDown runs even when SetUp stops there, and it
        // writes this value back.
        FSavedTmpDir = qgetenv("TMPDIR");
        ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(path(QStringLiteral("tmp"))));
    }
    void TearDown() override
    {
        // The session goes first, while TMPDIR still names the folder it worked with.
        SessionFixture::TearDown();
        qputenv("TMPDIR", FSavedTmpDir);
    }

    // The temporary index files that exist now.
    QStringList indexFiles() const
    {
        return temporaryIndexFiles();
    }

    // Writes a file of `kind` whose settings are the defaults changed by `adjust`, with
    // the corpus file a.txt, and loads it as the program does.
    void load(FileKind kind, const QString &file, const std::function<void(TAppSettings &)> &adjust)
    {
        // A separate object, so the program's own settings can change only through the loading
        // under test.
        TAppSettings settings;
        settings.SetDefaults();
        adjust(settings);
        const QString corpus = writeFile(QStringLiteral("a.txt"), "The cat sat. The dog ran.\n");
        switch (kind) {
        case FileKind::Settings: {
            XmlDocument document;
            settings.ToXml(document);
            document.save(file);
            // A second session over the program's settings object, with the written file as its
            // settings file.
            TSession reader(appSettings(), file);
            reader.LoadSettings();
            break;
        }
        case FileKind::Workspace: {
            XmlDocument document;
            settings.ToXml(document);
            document.appendTop(QStringLiteral("General")).setInt(QStringLiteral("Version"), 2);
            // The workspace names a corpus file that exists, so a corpus count of 0 after a
            // refusal shows that loading stopped before adding it.
            document.appendTop(QStringLiteral("Corpus"))
                .appendChild(QStringLiteral("CorpusItem"))
                .setAttribute(QStringLiteral("FileName"), corpus);
            document.save(file);
            LoadWorkspaceFromFile(*Session, file, Factory, Progress, Dialogue);
            break;
        }
        // The pattern asks for sentences, paragraphs, sections and texts, so each of the four
        // distributions takes part. `adjust` changes the job's settings, not those stored with the
        // pattern.
        case FileKind::Job:
            writeTestJob(file, {{1, QStringLiteral("cat"), true, true, true, true}}, {corpus},
                         path(QStringLiteral("result.txt")), jrtTextFile, adjust);
            RunBatchJob(*Session, file, Factory, Progress, Dialogue);
            break;
        }
    }

    QByteArray FSavedTmpDir;
};

} // namespace

// Runs 3 kinds of file with 4 distributions and 8 cases, 96 loads in one session, so each round
// has to clear what the one before left.
TEST_F(DistributionBinsFiles, RefusedNumbersNameSettingAndFileAndLeaveNothingBehind)
{
    const struct {
        FileKind kind;
        const char *file;
    } kinds[] = {{FileKind::Settings, "settings3.xml"}, {FileKind::Workspace, "work.twf"}, {FileKind::Job, "job.tvj"}};
    for (const auto &kind : kinds) {
        for (const Distribution &distribution : kDistributions) {
            for (const BinsCase &c : kCases) {
                const std::string row = std::string(kind.file) + ", " + distribution.prefix + ", " + c.name;
                const QString file = path(QString::fromLatin1(kind.file));
                const auto adjust = [&](TAppSettings &s) { c.set(s, distribution); };
                // A result from an earlier job would make both checks for this file meaningless.
                QFile::remove(path(QStringLiteral("result.txt")));
                // A row that loaded may have left its values in the program's settings.
                appSettings().SetDefaults();
                if (c.refusal.isEmpty()) {
                    EXPECT_NO_THROW(load(kind.kind, file, adjust)) << row;
                    if (kind.kind == FileKind::Job) {
                        EXPECT_TRUE(QFile::exists(path(QStringLiteral("result.txt")))) << row;
                    }
                } else {
                    // Caught by hand because the whole message is compared: the file's path, ": ",
                    // then for example "SentPercentBins is 0, but" and the rule.
                    try {
                        load(kind.kind, file, adjust);
                        ADD_FAILURE() << row << ": loaded";
                    } catch (const ConversionError &error) {
                        EXPECT_EQ(error.message(), file + ": " + distribution.prefix + c.refusal) << row;
                    }
                    // The default 3 differs from every bin count in the cases, so a refused number
                    // that slipped through would show.
                    EXPECT_EQ(appSettings().*distribution.percentBins, 3) << row << ": the defaults stay";
                    EXPECT_EQ(Session->corpusCount(), 0) << row;
                    EXPECT_EQ(indexFiles(), QStringList()) << row;
                    EXPECT_FALSE(QFile::exists(path(QStringLiteral("result.txt")))) << row;
                }
                // Corpus and windows left by a row that loaded would spoil the next row's check
                // for an empty corpus.
                Session->UnloadCorpus();
                Session->ChldForms.CloseAllForms();
            }
        }
    }
}
