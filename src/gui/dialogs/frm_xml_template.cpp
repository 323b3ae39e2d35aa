/*
 * Lays out three labelled text fields with a note beside each, and copies their texts from and to
 * an element template. The caller owns the template; the panel keeps no reference to it, so edits
 * reach it only through Save.
 */
#include "gui/dialogs/frm_xml_template.h"

#include "core/settings/xml_node_template.h"
#include "gui/dialogs/dialog_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfrmXMLTemplate::TfrmXMLTemplate(const QString &name, QWidget *owner) : QWidget(owner)
{
    setObjectName(name);
    // Each row holds the address of a member pointer, so the loop can both create the field and
    // store it in its member. The field has to be set before newLabel, which takes it as argument.
    const std::tuple<QLineEdit **, const char *, const char *, const char *> rows[] = {
        {&edtTagName, "edtTagName", "Tag name:", "(set to blank to ignore tag name)"},
        {&edtAttrName, "edtAttrName", "Attribute name:", "(set to blank to ignore attr. name)"},
        {&edtAttrValue, "edtAttrValue", "Attribute value:", "(set to blank to ignore attr. value)"},
    };
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const auto &[field, objectName, label, note] : rows) {
        *field = newEdit(this, QLatin1String(objectName));
        grid->addWidget(newLabel(QLatin1String(label), *field, this), row, 0);
        grid->addWidget(*field, row, 1);
        grid->addWidget(new QLabel(QLatin1String(note), this), row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
}

void TfrmXMLTemplate::Load(const TXMLNodeTemplate &tmpl)
{
    edtTagName->setText(tmpl.NodeName);
    edtAttrName->setText(tmpl.AttrName);
    edtAttrValue->setText(tmpl.AttrValue);
}

void TfrmXMLTemplate::Save(TXMLNodeTemplate &tmpl) const
{
    tmpl.NodeName = edtTagName->text();
    tmpl.AttrName = edtAttrName->text();
    tmpl.AttrValue = edtAttrValue->text();
}
