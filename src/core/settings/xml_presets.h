#pragma once
// The XML settings presets shipped with the program: XML settings files (xml_settings_file.h)
// for corpora in the two XML forms most corpora come in, so that nobody needs to work out
// the element templates for them.
//
//   tei.xxs  TEI: sections <div> (<div1> .. as well) and <text>, paragraphs <p>,
//            sentences <s>; a word is the text of a <w> element with its part of speech
//            in "pos", or, in a sentence without <w> elements, the sentence's running text.
//   bnc.xxs  BNC XML: sections <div>, paragraphs <p>, sentences <s>; a word is the text of
//            a <w> element, its part of speech the C5 tag in "c5"; punctuation (<c>) is no
//            word.
// Both name a section by its "n" attribute (numbered "#1", "#2", ... without one).
//
// The definitions here are what the shipped files were written from (data/presets, by
// saveXmlSettingsFile); a test holds the two together. The program itself only ever
// reads the files, through the ordinary XML settings file loader.

#include <QString>
#include <vector>

class TAppSettings;

struct TXmlPreset {
    QString FileName;                  // "tei.xxs"
    QString Caption;                   // what the XML settings dialog offers
    void (*Define)(TAppSettings &);    // sets every XML setting to the preset's
};

// TEI first, then BNC XML.
const std::vector<TXmlPreset> &XmlPresets();

// The folder of the installed presets, <program folder>/../share/tarnvale/presets, when
// it holds them; otherwise the source tree's data/presets, so that a program run from
// its build folder finds them too.
QString XmlPresetsFolder();

// The full name of the preset file `fileName` ("tei.xxs"). Throws FileError naming the
// place looked in when it is not there.
QString XmlPresetFile(const QString &fileName);
