// Win32 communications backend (kernel32 only, no overlapped I/O).
#ifdef _WIN32

#include "link/SerialPortBackend.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cwctype>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Reads wait in slices this long so cancel() is noticed without overlapped I/O.
constexpr int SliceMs = 20;

std::wstring wide(const std::string &utf8)
{
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(size_t(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), length);
    return out;
}

// A named object per port, held while the port is open: a second opener in this session is told
// the port is busy even where the driver lets two handles share it (some virtual COM ports do).
// The name is the port's without the "\\.\" prefix, upper-cased; backslashes are not allowed.
std::wstring portLockName(const std::string &portName)
{
    std::wstring name = wide(portName);
    const std::wstring devicePrefix = L"\\\\.\\";
    if (name.compare(0, devicePrefix.size(), devicePrefix) == 0)
        name.erase(0, devicePrefix.size());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t c) { return c == L'\\' ? L'/' : wchar_t(std::towupper(c)); });
    return L"Local\\TarvikRC serial port " + name;
}

class Win32Backend final : public SerialPortBackend
{
public:
    ~Win32Backend() override { close(); }

    bool open(const std::string &name, int baudRate) override
    {
        close();
        cancelled = false;
        setError(Error::None);

        const HANDLE portLock = CreateMutexW(nullptr, FALSE, portLockName(name).c_str());
        if (portLock == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) {
            setError(portLock == nullptr ? Error::System : Error::Busy, int(GetLastError()));
            if (portLock != nullptr)
                CloseHandle(portLock);
            return false;
        }

        // The name goes to the system unchanged: ports above COM9 need the "\\.\" form.
        const HANDLE opened = CreateFileW(wide(name).c_str(), GENERIC_READ | GENERIC_WRITE,
                                          0 /* exclusive */, nullptr, OPEN_EXISTING, 0, nullptr);
        if (opened == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            setError(code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ? Error::Busy
                                                                                    : Error::System,
                     int(code));
            CloseHandle(portLock);
            return false;
        }

        // Everything but the byte size (and a speed the user chose) stays as the system has it.
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (GetCommState(opened, &dcb)) {
            dcb.ByteSize = 8;
            if (baudRate > 0)
                dcb.BaudRate = DWORD(baudRate);
            if (!SetCommState(opened, &dcb) && baudRate > 0) {
                setError(Error::UnsupportedSpeed, int(GetLastError()));
                CloseHandle(opened);
                CloseHandle(portLock);
                return false;
            }
        }
        handle = opened;
        lock = portLock;
        setLineSpeed(int(dcb.BaudRate));
        return true;
    }

    bool isOpen() const override { return handle != INVALID_HANDLE_VALUE; }

    void close() override
    {
        if (handle == INVALID_HANDLE_VALUE)
            return;
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
        CloseHandle(lock);
        lock = nullptr;
    }

    int read(char *buffer, int count, int timeoutMs) override
    {
        if (handle == INVALID_HANDLE_VALUE) {
            setError(Error::NotOpen);
            return -1;
        }
        if (count <= 0 || buffer == nullptr)
            return 0;

        const auto deadline
            = Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
        int got = 0;
        for (;;) {
            if (cancelled.exchange(false))
                return got > 0 ? got : -1;

            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            const bool last = left.count() <= 0;
            COMMTIMEOUTS timeouts{};
            if (last) {
                // Interval MAXDWORD with zero totals: return at once with what is there.
                timeouts.ReadIntervalTimeout = MAXDWORD;
            } else {
                timeouts.ReadTotalTimeoutConstant
                    = DWORD(left.count() < SliceMs ? left.count() : SliceMs);
            }
            SetCommTimeouts(handle, &timeouts);

            DWORD n = 0;
            if (!ReadFile(handle, buffer + got, DWORD(count - got), &n, nullptr)) {
                const DWORD code = GetLastError();
                if (code == WAIT_TIMEOUT)
                    return got;
                // Any other failure means the device went away (a USB adapter pulled out).
                setError(Error::System, int(code));
                close();
                return got > 0 ? got : -1;
            }
            got += int(n);
            if (got == count || last)
                return got;
            // A quiet slice: make sure the device is still there. A pulled USB adapter (or a
            // line hung up under Wine) can keep answering reads with nothing; its status fails.
            DWORD errors = 0;
            if (n == 0 && !ClearCommError(handle, &errors, nullptr)) {
                setError(Error::HungUp, int(GetLastError()));
                close();
                return got > 0 ? got : -1;
            }
        }
    }

    int write(const char *data, int count, int timeoutMs) override
    {
        if (handle == INVALID_HANDLE_VALUE) {
            setError(Error::NotOpen);
            return 0;
        }
        COMMTIMEOUTS timeouts{};
        timeouts.WriteTotalTimeoutConstant = DWORD(timeoutMs);
        SetCommTimeouts(handle, &timeouts);

        DWORD written = 0;
        const BOOL ok = WriteFile(handle, data, DWORD(count), &written, nullptr);
        if (!ok || int(written) < count) {
            if (!ok)
                setError(Error::System, int(GetLastError()));
            else
                setError(Error::WriteTimeout);
            close();
        }
        return int(written);
    }

    void cancel() override { cancelled = true; }

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
    HANDLE lock = nullptr;
    std::atomic<bool> cancelled{false};
};

} // namespace

std::unique_ptr<SerialPortBackend> SerialPortBackend::create()
{
    return std::make_unique<Win32Backend>();
}

#endif // _WIN32
