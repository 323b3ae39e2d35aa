#pragma once
// Every field of the settings object by the name it has in the settings file, what it
// means and which values it takes: one table, so that a tool that shows or sets
// settings without the dialogs (tarnvale-cli settings, --set) names and explains them as
// the file does.
//
// A field's value as text: a text field as it is; a Boolean 0 or 1 (read also as any
// number, true or false, as the file is read); an Integer in decimal; a Character one
// character; a list its entries joined by commas. The four tag starts are
// TagStartArray.Item0 to .Item3 and the element templates xmlSectionTempl.VNodeName,
// .VAttrName, .VAttrValue and so on, as their elements and attributes are named in the
// file. Fields stand in the order of the settings file.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TAppSettings;

enum class TSettingKind { Text, Boolean, Integer, Character, List };

struct TSettingField {
    QString name;
    TSettingKind kind = TSettingKind::Text;
    QString meaning;
    // The codes an Integer field takes, with what each means; empty: any whole number.
    std::vector<std::pair<int, QString>> codes;
    std::function<QString(const TAppSettings &)> get;
    // Takes the value as text; throws ConversionError, naming the field, when it is not
    // one of its kind (or not one of its codes). The field is unchanged then.
    std::function<void(TAppSettings &, const QString &)> set;

    // The comment on the field: its meaning, then what it takes ("0 = no, 1 = yes",
    // "1 = ..., 2 = ...", "a whole number", "text", "one character", "texts separated by
    // commas").
    QString Description() const;
};

const std::vector<TSettingField> &SettingFields();

// The field of that name (exact letter case), or null.
const TSettingField *FindSettingField(const QString &name);
