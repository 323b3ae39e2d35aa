#pragma once
// Long work (indexing, searching, loading workspaces, batch runs) reports through a
// ProgressSink and polls the program-wide cancel flag StopProcessing. The GUI's
// progress window, the command-line tool and tests each implement the sink; the core
// never knows which one it talks to. All calls happen on the one thread that runs
// the command.

#include <QString>

// The cancel flag. Cancel sets it; each long operation clears it when it starts and
// polls it at its steps. The cancelled operation never clears it.
extern bool StopProcessing;

class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // The upper label and bar: the current file.
    virtual void setText(const QString &text) { (void)text; }             // lblText
    virtual void setTextRange(double min, double max) { (void)min; (void)max; } // pbText
    virtual void setTextValue(double value) { (void)value; }
    virtual double textMax() const { return 0; }

    // The lower label and bar: all files. Hidden unless the operation shows them.
    virtual void setAllVisible(bool visible) { (void)visible; }            // lblAll, pbAll
    virtual void setAll(const QString &text) { (void)text; }
    virtual void setAllRange(double min, double max) { (void)min; (void)max; }
    virtual void setAllValue(double value) { (void)value; }

    // Lets pending user-interface events run, so that Cancel can be pressed.
    virtual void processEvents() {}
};

// Returns just the file name of a path, as the progress texts show it (bytes that are
// not UTF-8 as U+FFFD, see native_file_name.h).
QString fileNameOnly(const QString &path);
