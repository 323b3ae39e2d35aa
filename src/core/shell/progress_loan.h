#pragma once
// Gives an indexed file a progress sink for one scope and takes it away again on every
// way out, so that no file keeps a pointer to a progress window that is gone.
//
//     { TProgressLoan loan(file, &progress); file.ParceIt(); }

#include "core/indexing/indexed_file.h"

class TProgressLoan {
public:
    TProgressLoan(TIndexedFile &file, ProgressSink *progress) : FFile(file)
    {
        FFile.ProgressForm = progress;
    }
    ~TProgressLoan() { FFile.ProgressForm = nullptr; }
    TProgressLoan(const TProgressLoan &) = delete;
    TProgressLoan &operator=(const TProgressLoan &) = delete;

private:
    TIndexedFile &FFile;
};
