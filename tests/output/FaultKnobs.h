#pragma once

// What the shared output tests make each system's faulty calls do: the same
// knobs on POSIX and on Windows, so one test drives both.
struct TFaultKnobs {
    enum class TWriteFault {
        None,
        Short,
        Zero,
        Fail,
        TornFail,
    };
    TWriteFault WriteFault = TWriteFault::None;
    int WriteErrno = 0; // the system's error of a failing write
    bool TruncateFails = false;
    int SyncErrno = 0;     // the closing's sync
    int DataSyncErrno = 0; // a block's sync
    int CloseErrno = 0;
};
