/*
 * Builds the About box and supplies the program picture for it and other boxes. The constructor
 * leaves the version label empty, and showEvent fills it in whenever the box is shown.
 */
#include "gui/shell/frm_about.h"

#include "core/shell/app_version.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QLabel *boldLabel(const QString &text, QWidget *owner)
{
    auto *label = new QLabel(text, owner);
    // font() gives a reference to the label's own const font, so a copy is made bold and set back.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}
} // namespace

QPixmap ProgramPixmap(const QWidget &widget, int size)
{
    // Without an application icon, the style of the given widget supplies the picture. The size is
    // an upper bound in logical pixels, as QIcon does not enlarge a smaller picture.
    const QIcon programIcon = QApplication::windowIcon().isNull()
                                  ? widget.style()->standardIcon(QStyle::SP_DesktopIcon)
                                  : QApplication::windowIcon();
    return programIcon.pixmap(size, size);
}

TfrmAbout::TfrmAbout(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("About Tarnvale"));
    auto *layout = new QVBoxLayout(this);
    auto *icon = new QLabel(this);
    icon->setPixmap(ProgramPixmap(*this, 48));
    icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(icon);
    layout->addWidget(boldLabel(QStringLiteral("Tarnvale"), this));
    Version = boldLabel(QString(), this);
    layout->addWidget(Version);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    // The button's accept role makes the button box emit accepted, and that closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Version->setText(QStringLiteral("Version ") + GetAppVersion());
}
