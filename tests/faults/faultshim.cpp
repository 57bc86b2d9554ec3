// Loaded with LD_PRELOAD into a program under test, so that one system call fails or kills the
// program where a real file system cannot be made to do so on demand.
// QUORVEX_FAULT="<call>:<what>[:<after>]": <call> is rename, linkat, ftruncate, fsync or
// fdatasync; <what> is "kill" (SIGKILL at that call) or an errno number the call then fails
// with; <after> is how many calls to let through first (none when left out).
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/types.h>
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

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int rename(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    return strikes("rename") ? -1 : real(from, to);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    return strikes("linkat") ? -1 : real(fromFolder, from, toFolder, to, flags);
}

int ftruncate(int fd, off_t length)
{
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    return strikes("ftruncate") ? -1 : real(fd, length);
}

int ftruncate64(int fd, off_t length)
{
    static const auto real = next<int (*)(int, off_t)>("ftruncate64");
    return strikes("ftruncate") ? -1 : real(fd, length);
}

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    return strikes("fsync") ? -1 : real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    return strikes("fdatasync") ? -1 : real(fd);
}
}
