#pragma once
// TfrmXMLTemplate: a panel that edits one element template of the XML settings (tag
// name, attribute name and attribute value; an empty field is not tested). Load and
// Save copy the three texts unchanged.

#include <QWidget>

class QLineEdit;
class TXMLNodeTemplate;

class TfrmXMLTemplate : public QWidget {
    Q_OBJECT
public:
    // `name` names the panel and, through it, its fields for screen readers.
    TfrmXMLTemplate(const QString &name, QWidget *owner);

    void Load(const TXMLNodeTemplate &tmpl);
    void Save(TXMLNodeTemplate &tmpl) const;

    QLineEdit *edtTagName = nullptr;
    QLineEdit *edtAttrName = nullptr;
    QLineEdit *edtAttrValue = nullptr;
};
