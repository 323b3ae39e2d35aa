#include "core/results/bin_label.h"

#include "core/search/bin.h"

QString BinLabel(const TBin &bin)
{
    switch (bin.BinType) {
    case btPrecentage:
        return QStringLiteral("%1% - %2%").arg(bin.ValFrom).arg(bin.ValTo);
    case btPosFromBegin:
        return QString::number(bin.ValFrom);
    case btPosFromEnd:
        // ValFrom 1 is the last position; the label counts the positions after it.
        return bin.ValFrom <= 1 ? QStringLiteral("#") : QString::number(bin.ValFrom - 1) + u'#';
    case btOther:
        return QStringLiteral("P");
    }
    return QString();
}
