#pragma once
// Decoding of expat's output, which is always valid UTF-8, without a detour through
// temporary strings: the corpus parser turns attribute values and names into text once
// per element, so the common ASCII case must not allocate.

#include <QString>

// Decodes one code point at `p`; returns the number of bytes it took (1 to 4).
int decodeUtf8CodePoint(const unsigned char *p, char32_t &codePoint);

// `target` becomes the NUL-terminated UTF-8 text `utf8`, reusing its storage.
void assignUtf8(QString &target, const char *utf8);
