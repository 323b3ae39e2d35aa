#pragma once
// The one-line description of a stored search pattern, as the job wizard lists it:
//   Search for word/phrase "colo%r", show distr. in sentences, texts,  combined for sections,  separate for texts.
// Built from the search-settings group of the given settings (syntax, the pattern of
// that syntax, the four distributions and the two separate-count choices).

#include <QString>

class TAppSettings;

QString PatternToString(const TAppSettings &settings);
