// Documents of the program's own layouts read from outside: the settings file, a job
// file and an XML settings file, each parsed and converted as the program does.

#include "fuzz_support.h"

#include "core/jobs/job_document.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "core/settings/xml_settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::expectOnlyProgramErrors([&] {
        XmlDocument document = XmlDocument::fromBytes(bytes, QStringLiteral("fuzz.xml"));
        TAppSettings settings;
        settings.SetDefaults();
        settings.FromXml(document);
        settings.ToXml(document);
    });
    const QString path = fuzz::Scratch::instance().write(QStringLiteral("fuzz.tvj"), bytes);
    fuzz::expectOnlyProgramErrors([&] {
        TJobDocument job = TJobDocument::load(path);
        job.corpusFiles();
        job.resultFileName();
        job.resultFileType();
    });
    fuzz::expectOnlyProgramErrors([&] {
        TAppSettings settings;
        settings.SetDefaults();
        loadXmlSettingsFile(settings, path);
    });
    return 0;
}
