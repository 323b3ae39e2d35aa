// XmlElement's file-name attributes: a name with bytes that are not UTF-8 keeps them.
#include "core/settings/xml_document.h"

#include "core/common/native_file_name.h"

namespace {

QString bytesAttribute(const QString &name)
{
    return name + QStringLiteral("Bytes");
}

// Left as they are, for a value that can still be read as a path: slashes and the
// characters a name of ASCII letters, digits and punctuation would hold.
const QByteArray kKeptAsTheyAre = QByteArrayLiteral("/-._~ !$&'()*+,;=:@[]{}^`|#");

} // namespace

void XmlElement::setFileName(const QString &name, const QString &fileName)
{
    const QString bytes = bytesAttribute(name);
    if (!HasEscapedBytes(fileName)) {
        setAttribute(name, fileName);
        removeAttribute(bytes);
        return;
    }
    setAttribute(name, DisplayFileName(fileName));
    setAttribute(bytes, QString::fromLatin1(NativeFileName(fileName).toPercentEncoding(kKeptAsTheyAre)));
}

QString XmlElement::readFileName(const QString &name) const
{
    const QString shown = readText(name);
    const QString bytes = readText(bytesAttribute(name));
    if (bytes.isEmpty())
        return shown;
    // A name edited since by hand, or by a program that knows only `name`, wins.
    const QString exact = FileNameFromNative(QByteArray::fromPercentEncoding(bytes.toLatin1()));
    return DisplayFileName(exact) == shown ? exact : shown;
}
