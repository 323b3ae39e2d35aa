// Placeholder until the concordance window exists. Replaced by frm_concordance.cpp.
#include "gui/results/result_windows.h"

QWidget *OpenConcordanceWindow(QWidget *owner, const TBin &bin, const QString &caption)
{
    (void)owner;
    (void)bin;
    (void)caption;
    return nullptr;
}
