#pragma once

// What the shared output tests make each system's faulty calls do: the same
// knobs on POSIX and on Windows, so one test drives both.
struct TFaultKnobs {
    enum class TWriteFault {
        None,
        Short,
        Zero,
        Fail,
        TornFail, // half of the bytes go in, then the write fails
        // As TornFail, but the file offset stays where it was, as some file
        // systems (FUSE) leave it after a failed write.
        TornFailOffsetKept,
    };
    // What a failing sync does to the bytes written since the last sync that
    // went through.
    enum class TSyncLoss {
        None,
        Dropped, // gone, the file back to its size then (a journal aborting)
        Zeroed,  // the size kept, the bytes zeros
    };
    TWriteFault WriteFault = TWriteFault::None;
    int WriteErrno = 0; // the system's error of a failing write
    bool TruncateFails = false;
    int SyncErrno = 0;     // the closing's sync
    int DataSyncErrno = 0; // a block's sync
    TSyncLoss DataSyncLoss = TSyncLoss::None;
    int CloseErrno = 0;
};
