#pragma once

#include <windows.h>

// Every Win32 call the Windows file system makes, behind one seam so that
// tests can make any of them fail. Each returns what the Win32 call returns
// and, on failure, leaves GetLastError() as the call set it; an override that
// fails must call SetLastError too, since the caller reads it to choose the
// error text.
class TWin32Calls {
public:
    virtual ~TWin32Calls() = default;
    virtual HANDLE CreateFileW(const wchar_t *path, DWORD access, DWORD share, DWORD disposition, DWORD flags);
    virtual DWORD GetFileType(HANDLE file);
    virtual BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER *size);
    virtual BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION *info);
    virtual BOOL ReadFile(HANDLE file, void *data, DWORD size, DWORD *read, OVERLAPPED *overlapped);
    virtual BOOL WriteFile(HANDLE file, const void *data, DWORD size, DWORD *written, OVERLAPPED *overlapped);
    virtual BOOL GetOverlappedResult(HANDLE file, OVERLAPPED *overlapped, DWORD *transferred, BOOL wait);
    virtual DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
    virtual BOOL CancelIoEx(HANDLE file, OVERLAPPED *overlapped);
    virtual HANDLE CreateEventW();
    virtual BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER *position, DWORD method);
    virtual BOOL SetEndOfFile(HANDLE file);
    virtual BOOL FlushFileBuffers(HANDLE file);
    virtual BOOL CloseHandle(HANDLE object);
    virtual BOOL DeleteFileW(const wchar_t *path);
    virtual DWORD GetFullPathNameW(const wchar_t *path, DWORD size, wchar_t *full);
};

TWin32Calls &RealWin32Calls();
