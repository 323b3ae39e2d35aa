#pragma once
// TerminalProgress: the progress window of the command-line tool, a one-line bar on
// standard error redrawn in place. It draws only when standard error is a terminal,
// so logs and pipes get nothing; finish() clears the line.

#include "core/common/progress.h"

class TerminalProgress : public ProgressSink {
public:
    TerminalProgress();
    ~TerminalProgress() override;

    void setText(const QString &text) override;
    void setTextRange(double min, double max) override;
    void setTextValue(double value) override;
    double textMax() const override { return FTextMax; }

    void setAllVisible(bool visible) override;
    void setAllRange(double min, double max) override;
    void setAllValue(double value) override;

    // Clears the bar's line, so that later messages start on a clean line.
    void finish();
    // No bar from now on, terminal or not (-q).
    void silence();

private:
    void redraw();

    bool FEnabled;
    bool FDrawn = false;
    QString FText;
    double FTextMin = 0, FTextMax = 0, FTextValue = 0;
    bool FAllVisible = false;
    double FAllMin = 0, FAllMax = 0, FAllValue = 0;
    int FLastPercent = -1, FLastAllPercent = -1;
    QString FLastText;
};
