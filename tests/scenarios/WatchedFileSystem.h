#pragma once

#include "output/FileSystem.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

// The system's own files, with a look at the window at each call that may
// keep the program waiting: whether the pointer then shows busy, as a person
// waiting on a slow medium sees it. A write can be made slow, as on such a
// medium, with a person's input sent while it runs.
class TWatchedFileSystem final : public TFileSystem {
public:
    explicit TWatchedFileSystem(std::function<bool()> pointerBusy) : PointerBusy(std::move(pointerBusy)) {}

    std::vector<bool> TakeBusyAtCalls() { return std::exchange(BusyAtCalls, {}); }
    // The next block written takes half a second; `during` runs as it
    // begins, on the thread that writes: what a person does meanwhile.
    void SlowNextWrite(std::function<void()> during) { DuringNextWrite = std::move(during); }

    TOpened OpenForAppend(const std::string &path) override
    {
        Watch();
        return Real.OpenForAppend(path);
    }
    std::optional<std::string> ReadTail(const std::string &path, THandle handle, std::int64_t size,
                                        std::size_t count) override
    {
        return Real.ReadTail(path, handle, size, count);
    }
    bool PathNamesFile(const std::string &path, THandle handle) override { return Real.PathNamesFile(path, handle); }
    std::int64_t Size(THandle handle) override { return Real.Size(handle); }
    std::int64_t WriteEnd(THandle handle) override { return Real.WriteEnd(handle); }
    TWritten Append(THandle handle, std::string_view bytes) override
    {
        Watch();
        if (DuringNextWrite) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            std::exchange(DuringNextWrite, {})();
            std::this_thread::sleep_until(end);
        }
        return Real.Append(handle, bytes);
    }
    TWritten WriteToStream(THandle handle, std::string_view bytes, TDeadline deadline) override
    {
        Watch();
        return Real.WriteToStream(handle, bytes, deadline);
    }
    TError Sync(THandle handle, bool all) override
    {
        Watch();
        return Real.Sync(handle, all);
    }
    TError CutBack(THandle handle, std::int64_t size) override { return Real.CutBack(handle, size); }
    TError Close(THandle handle) override
    {
        Watch();
        return Real.Close(handle);
    }
    void Remove(const std::string &path) override { Real.Remove(path); }
    TFileError ErrorOf(TSystemCall operation, const std::string &path, TError error, std::optional<TCoreText> left,
                       TFileStep step) override
    {
        return Real.ErrorOf(operation, path, error, left, step);
    }
    bool BadName(const std::string &path) override { return Real.BadName(path); }

private:
    // One entry per call, in call order: an open with the pointer busy, then a close without,
    // gives {true, false}.
    void Watch() { BusyAtCalls.push_back(PointerBusy()); }

    TFileSystem &Real = RealFileSystem();
    std::function<bool()> PointerBusy;
    std::vector<bool> BusyAtCalls;
    std::function<void()> DuringNextWrite;
};
