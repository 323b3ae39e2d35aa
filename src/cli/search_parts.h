#pragma once
// What `search --format json` writes beside the distributions so that searches over
// parts of a corpus can be merged (merge_command.h), as the member "merge":
//
//   version        1
//   fingerprint    SHA-256 (hex) of the pattern, the syntax and every setting the
//                  search ran with, but those that change no count (pattern history,
//                  search area, workspace saving), in the settings file's own order,
//                  so that a setting added later is covered without a change here
//   separate       whether the search made one group of distributions per text or section
//   files          the corpus files searched, as canonical absolute paths, in corpus order
//   bins           per distribution, in order: [[type, from, to], ...] of its bins

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class TChldForms;
class TSession;

// The member for the search just run in `session` for `pattern` with `syntax`.
QJsonObject SearchPartRecord(const TSession &session, const QString &pattern, int syntax);

// The fingerprint described above.
QString SearchFingerprint(const TSession &session, const QString &pattern, int syntax);

// [[type, from, to], ...] per distribution of the registry, oldest first.
QJsonArray RegistryBinShapes(const TChldForms &registry);
