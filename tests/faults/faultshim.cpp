// Loaded with LD_PRELOAD into a program under test, so that one system call fails or kills the
// program where a real file system cannot be made to do so on demand.
// QUORVEX_FAULT="<call>:<what>[:<after>]": <call> is rename, linkat, ftruncate, fsync or
// fdatasync; <what> is "kill" (SIGKILL at that call) or an errno number the call then fails
// with; <after> is how many calls to let through first (none when left out).
// QUORVEX_KILL_AT="<n>:<millionths>": SIGKILL at the n-th (from 0) call that changes a file or
// a name (write or pwrite to a regular file, ftruncate, fsync, fdatasync, rename, linkat,
// unlink); a write there first writes that share of its bytes, as a write cut off by the kill.
// Files change only through these calls, so killing at each of them, and inside each write,
// reaches every state a kill at any moment can leave.
// QUORVEX_CALLS="<file>": the number of such calls the program made is written there at exit.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <type_traits>
#include <unistd.h>

namespace {

struct Fault
{
    std::string call;
    bool kill = false;
    int error = 0;
    long after = 0;
};

Fault readFault()
{
    Fault fault;
    const char *text = std::getenv("QUORVEX_FAULT");
    if (text == nullptr)
        return fault;
    const std::string value(text);
    const std::size_t first = value.find(':');
    if (first == std::string::npos)
        return fault;
    fault.call = value.substr(0, first);
    const std::size_t second = value.find(':', first + 1);
    const std::string what = value.substr(first + 1, second - first - 1);
    fault.kill = what == "kill";
    fault.error = fault.kill ? 0 : std::atoi(what.c_str());
    fault.after = second == std::string::npos ? 0 : std::atol(value.c_str() + second + 1);
    return fault;
}

// Whether this call of name is the one to fail; a kill never returns.
bool strikes(const char *name)
{
    static const Fault fault = readFault();
    static long seen = 0;
    if (fault.call != name || seen++ < fault.after)
        return false;
    if (fault.kill)
        ::raise(SIGKILL);
    errno = fault.error;
    return true;
}

struct KillPoint
{
    long call = -1; // none
    long millionths = 0;
};

KillPoint readKillPoint()
{
    KillPoint point;
    if (const char *text = std::getenv("QUORVEX_KILL_AT")) {
        char *rest = nullptr;
        point.call = std::strtol(text, &rest, 10);
        if (*rest == ':')
            point.millionths = std::strtol(rest + 1, nullptr, 10);
    }
    return point;
}

long changingCalls = 0;

// Counts one call that changes a file or a name; at the kill point the program dies, after a
// write of bytes has written its share of them.
template <typename Write> void changes(std::size_t bytes = 0, Write write = nullptr)
{
    static const KillPoint point = readKillPoint();
    if (changingCalls++ != point.call)
        return;
    if constexpr (!std::is_same_v<Write, std::nullptr_t>) {
        const auto share = std::size_t(double(bytes) * double(point.millionths) / 1e6);
        if (share > 0)
            write(share);
    }
    ::raise(SIGKILL);
}

void changes()
{
    changes<std::nullptr_t>();
}

bool isRegularFile(int fd)
{
    struct stat info
    {
    };
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

__attribute__((destructor)) void tellCalls()
{
    const char *file = std::getenv("QUORVEX_CALLS");
    if (file == nullptr)
        return;
    if (FILE *out = std::fopen(file, "w")) {
        std::fprintf(out, "%ld\n", changingCalls);
        std::fclose(out);
    }
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int fd, const void *data, std::size_t bytes)
{
    static const auto real = next<ssize_t (*)(int, const void *, std::size_t)>("write");
    if (isRegularFile(fd))
        changes(bytes, [&](std::size_t share) { real(fd, data, share); });
    return real(fd, data, bytes);
}

ssize_t pwrite(int fd, const void *data, std::size_t bytes, off_t at)
{
    static const auto real = next<ssize_t (*)(int, const void *, std::size_t, off_t)>("pwrite");
    if (isRegularFile(fd))
        changes(bytes, [&](std::size_t share) { real(fd, data, share, at); });
    return real(fd, data, bytes, at);
}

ssize_t pwrite64(int fd, const void *data, std::size_t bytes, off_t at)
{
    static const auto real = next<ssize_t (*)(int, const void *, std::size_t, off_t)>("pwrite64");
    if (isRegularFile(fd))
        changes(bytes, [&](std::size_t share) { real(fd, data, share, at); });
    return real(fd, data, bytes, at);
}

int rename(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    changes();
    return strikes("rename") ? -1 : real(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    changes();
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    static const auto real =
        next<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    changes();
    return real(fromFolder, from, toFolder, to, flags);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    changes();
    return strikes("linkat") ? -1 : real(fromFolder, from, toFolder, to, flags);
}

int unlink(const char *path)
{
    static const auto real = next<int (*)(const char *)>("unlink");
    changes();
    return real(path);
}

int unlinkat(int folder, const char *path, int flags)
{
    static const auto real = next<int (*)(int, const char *, int)>("unlinkat");
    changes();
    return real(folder, path, flags);
}

int ftruncate(int fd, off_t length)
{
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    changes();
    return strikes("ftruncate") ? -1 : real(fd, length);
}

int ftruncate64(int fd, off_t length)
{
    static const auto real = next<int (*)(int, off_t)>("ftruncate64");
    changes();
    return strikes("ftruncate") ? -1 : real(fd, length);
}

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    changes();
    return strikes("fsync") ? -1 : real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    changes();
    return strikes("fdatasync") ? -1 : real(fd);
}
}
