#pragma once
// A session for tests of the commands over it: the program's settings object reset to
// its defaults, a settings file in a temporary folder, headless documents, a scripted
// user dialogue and a silent progress sink. Files for the corpus go to the same folder.

#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/results/results_document.h"
#include "core/shell/document_access.h"
#include "core/shell/headless_documents.h"
#include "core/shell/scripted_dialogue.h"
#include "core/shell/session.h"
#include "support/registered_distributions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        appSettings().SetDefaults();
        StopProcessing = false;
        Session = std::make_unique<TSession>(appSettings(), path(QStringLiteral("settings3.xml")));
    }
    void TearDown() override
    {
        Session.reset();
        appSettings().SetDefaults();
        StopProcessing = false;
    }

    QString path(const QString &name) const { return Folder.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return file.fileName();
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(name.startsWith(QLatin1Char('/')) ? name : path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList corpusNames() const
    {
        QStringList names;
        for (int i = 0; i < Session->corpusCount(); ++i)
            names.append(Session->corpusFile(i).FileName());
        return names;
    }

    // The open distributions, oldest first.
    std::vector<TResultsDocument *> distributions() const { return registeredDistributions(Session->ChldForms); }
    QStringList distributionTitles() const { return registeredDistributionTitles(Session->ChldForms); }

    QTemporaryDir Folder;
    std::unique_ptr<TSession> Session;
    THeadlessDocumentFactory Factory;
    ScriptedDialogue Dialogue;
    ProgressSink Progress;
};
