/*
 * Forwards each method to the global Win32 function of its name, holding no state and fixing a few
 * arguments. The leading :: matters: without it, GetFileType would call itself without end.
 */
#include "output/win32/Win32Calls.h"

// Null security attributes keep child processes from inheriting the handle.
HANDLE TWin32Calls::CreateFileW(const wchar_t *path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    return ::CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
}
DWORD TWin32Calls::GetFileType(HANDLE file) { return ::GetFileType(file); }
BOOL TWin32Calls::GetFileSizeEx(HANDLE file, LARGE_INTEGER *size) { return ::GetFileSizeEx(file, size); }
BOOL TWin32Calls::GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION *info)
{
    return ::GetFileInformationByHandle(file, info);
}
BOOL TWin32Calls::ReadFile(HANDLE file, void *data, DWORD size, DWORD *read, OVERLAPPED *overlapped)
{
    return ::ReadFile(file, data, size, read, overlapped);
}
BOOL TWin32Calls::WriteFile(HANDLE file, const void *data, DWORD size, DWORD *written, OVERLAPPED *overlapped)
{
    return ::WriteFile(file, data, size, written, overlapped);
}
BOOL TWin32Calls::GetOverlappedResult(HANDLE file, OVERLAPPED *overlapped, DWORD *transferred, BOOL wait)
{
    return ::GetOverlappedResult(file, overlapped, transferred, wait);
}
DWORD TWin32Calls::WaitForSingleObject(HANDLE object, DWORD milliseconds)
{
    return ::WaitForSingleObject(object, milliseconds);
}
BOOL TWin32Calls::CancelIoEx(HANDLE file, OVERLAPPED *overlapped) { return ::CancelIoEx(file, overlapped); }
// Manual-reset and initially unsignaled: a wait that sees the event set leaves it set for the
// GetOverlappedResult that follows. Failure gives null, not INVALID_HANDLE_VALUE.
HANDLE TWin32Calls::CreateEventW() { return ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }
BOOL TWin32Calls::SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER *position, DWORD method)
{
    return ::SetFilePointerEx(file, distance, position, method);
}
BOOL TWin32Calls::SetEndOfFile(HANDLE file) { return ::SetEndOfFile(file); }
BOOL TWin32Calls::FlushFileBuffers(HANDLE file) { return ::FlushFileBuffers(file); }
BOOL TWin32Calls::CloseHandle(HANDLE object) { return ::CloseHandle(object); }
BOOL TWin32Calls::DeleteFileW(const wchar_t *path) { return ::DeleteFileW(path); }
// `size` counts wide characters. For C:\a, a large enough buffer gives 4, without the terminator;
// a size of 4 gives 5, the room needed.
DWORD TWin32Calls::GetFullPathNameW(const wchar_t *path, DWORD size, wchar_t *full)
{
    return ::GetFullPathNameW(path, size, full, nullptr);
}

TWin32Calls &RealWin32Calls()
{
    // Built on first use; a static object that takes this reference in its constructor is
    // destroyed before it.
    static TWin32Calls calls;
    return calls;
}
