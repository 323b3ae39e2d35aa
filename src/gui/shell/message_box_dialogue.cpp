#include "gui/shell/message_box_dialogue.h"

#include "core/common/native_file.h"
#include "core/common/native_file_name.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Null when no window of the program is active; the dialog then opens without a parent.
QWidget *dialogOwner()
{
    return QApplication::activeWindow();
}

QString boxTitle()
{
    return QApplication::applicationName();
}

// Messages name files; a byte of a name that is not UTF-8 is shown as U+FFFD
// (native_file_name.h), as every message of the command-line tool shows it.
QString messageText(const QString &text)
{
    return DisplayFileName(text);
}

// The dialogs give URLs, which keep each byte of a name that is not UTF-8 where a file
// name from Qt would hold U+FFFD instead (FileNameOfUrl).
QStringList LocalFilesOnly()
{
    return {QStringLiteral("file")};
}

} // namespace

QString QtFileFilter(const QString &filter)
{
    // Names and patterns alternate, hence the step of two; a last name without patterns is
    // dropped. "Text (*.txt)|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*)", and an
    // empty filter stays empty.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt takes the patterns from the parentheses, so a name's own "(*.txt)" goes and
        // the real patterns take its place; "*.*" would hide files without an extension.
        QString name = parts[i];
        const qsizetype open = name.lastIndexOf(QStringLiteral(" ("));
        if (open > 0 && name.endsWith(QLatin1Char(')')))
            name.truncate(open);
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        entries.append(name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtFilterSuffix(const QString &nameFilter)
{
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const qsizetype close = nameFilter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return QString();
    const QString first = nameFilter.mid(open + 1, close - open - 1).section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(QStringLiteral("*.")))
        return QString();
    const QString suffix = first.mid(2);
    const bool plain = !suffix.isEmpty() && !suffix.contains(u'*') && !suffix.contains(u'?') && !suffix.contains(u'[');
    return plain ? suffix : QString();
}

void MessageBoxDialogue::warning(const QString &text)
{
    QMessageBox::warning(dialogOwner(), boxTitle(), messageText(text));
}

void MessageBoxDialogue::information(const QString &text)
{
    QMessageBox::information(dialogOwner(), boxTitle(), messageText(text));
}

bool MessageBoxDialogue::confirmation(const QString &text)
{
    return QMessageBox::question(dialogOwner(), boxTitle(), messageText(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}

void MessageBoxDialogue::error(const QString &text)
{
    QMessageBox::critical(dialogOwner(), boxTitle(), messageText(text));
}

QString MessageBoxDialogue::chooseOpenFile(const QString &title, const QString &filter)
{
    return FileNameOfUrl(QFileDialog::getOpenFileUrl(dialogOwner(), title, QUrl(), QtFileFilter(filter), nullptr, {},
                                                     LocalFilesOnly()));
}

QStringList MessageBoxDialogue::chooseOpenFiles(const QString &title, const QString &filter)
{
    QStringList chosen;
    for (const QUrl &url : QFileDialog::getOpenFileUrls(dialogOwner(), title, QUrl(), QtFileFilter(filter), nullptr,
                                                        {}, LocalFilesOnly()))
        chosen.append(FileNameOfUrl(url));
    return chosen;
}

QString MessageBoxDialogue::chooseSaveFile(const QString &title, const QString &filter,
                                           const QString &defaultSuffix)
{
    QFileDialog dialog(dialogOwner(), title, QString(), QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // A name typed without an extension takes that of the type chosen ("chart" under
    // PNG images gives chart.png), so that it is written as that type; a type of any
    // files leaves the command's own extension.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, defaultSuffix](const QString &chosen) {
        const QString suffix = QtFilterSuffix(chosen);
        dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return QString();
    return FileNameOfUrl(dialog.selectedUrls().front());
}

std::optional<QString> MessageBoxDialogue::inputText(const QString &title, const QString &prompt)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogOwner(), title, prompt, QLineEdit::Normal, QString(), &ok);
    // `ok` tells an accepted empty text from a cancelled box.
    return ok ? std::optional<QString>(text) : std::nullopt;
}
