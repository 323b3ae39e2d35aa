#pragma once
// Indexes one corpus file and walks its index, as a search would.

#include <QString>

namespace fuzz {

// Indexes `path` (with `characterRegex` as the character-mode expression), walks every
// item, frees the file, and aborts when a temporary index file outlives it.
void indexAndWalk(const QString &path, const QString &characterRegex);

} // namespace fuzz
