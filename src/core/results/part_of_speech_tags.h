#pragma once
// Part-of-speech tags taken out of a concordance's texts, so that its sort keys are the
// words themselves: "protected/vbn-hl" sorts under "protected", not under the "hl" of
// its tag. The tag settings say where a tag stands:
// - embedded in the word (psEmbeddedInWord): from the delimiter psDelimeter to the end
//   of its token, the next space, tab or line break ("jury/nn" gives "jury"; with a
//   tab as the delimiter, "dog<TAB>NN1 barks" gives "dog barks");
// - outside the word (psOutsideOfWord): from a start text psTagsStart (any of the four,
//   letter case aside) to the next psTagStop, both included; a start text without a
//   stop after it is no tag.
// A delimiter that is empty or one space marks no tag in the index, so none here.
// The texts a line shows keep their tags.

#include <QString>

class TAppSettings;

// `text` without the tags `settings` describe.
QString RemovePartOfSpeechTags(const QString &text, const TAppSettings &settings);
