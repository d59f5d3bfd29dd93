/*
 * Counts the file changes a piece of code makes by running it in a forked child, which a seccomp
 * filter stops at the listed system calls. The child stops itself once first, so that the parent
 * can set its ptrace options before the filter goes in. After that the parent loops on waitpid,
 * works out from the registers and /proc which file a stopped call names, asks the caller for its
 * group, and either resumes the thread or kills the child's process group. What the play changes
 * in memory stays in the child, while the grouping function runs in the parent.
 */
#include "tests/support/WriteTrace.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#if !defined(__x86_64__)
#error "the write trace reads the x86-64 system call registers"
#endif

// Where a traced call names its file.
enum class Names {
    Descriptor,   // the first argument
    Path,         // the first argument
    PathAt,       // a directory descriptor, then a path
    SecondPath,   // the second of two paths
    SecondPathAt, // the second directory descriptor and path
    Open,         // a path and flags
    OpenAt,       // a directory descriptor, a path and flags
};

// One system call to stop at: how to find its file in the registers, and the kind of change to
// report for it.
struct Call {
    long number;
    Names names;
    WriteKind kind;
};

// Read twice: Filter turns the numbers into jumps, and TraceWrites looks up the stopped call here,
// so a new row reaches both. Links and renames give their second path, the name that appears. An
// open counts as Create even if the file was there, provided its flags ask for more than reading.
constexpr Call Calls[] = {
    {SYS_write, Names::Descriptor, WriteKind::Data},
    {SYS_pwrite64, Names::Descriptor, WriteKind::Data},
    {SYS_writev, Names::Descriptor, WriteKind::Data},
    {SYS_pwritev, Names::Descriptor, WriteKind::Data},
    {SYS_pwritev2, Names::Descriptor, WriteKind::Data},
    {SYS_ftruncate, Names::Descriptor, WriteKind::Data},
    {SYS_fallocate, Names::Descriptor, WriteKind::Data},
    {SYS_truncate, Names::Path, WriteKind::Data},
    {SYS_creat, Names::Path, WriteKind::Create},
    {SYS_mkdir, Names::Path, WriteKind::Create},
    {SYS_mkdirat, Names::PathAt, WriteKind::Create},
    {SYS_open, Names::Open, WriteKind::Create},
    {SYS_openat, Names::OpenAt, WriteKind::Create},
    {SYS_link, Names::SecondPath, WriteKind::Create},
    {SYS_symlink, Names::SecondPath, WriteKind::Create},
    {SYS_linkat, Names::SecondPathAt, WriteKind::Create},
    {SYS_rename, Names::SecondPath, WriteKind::Rename},
    {SYS_renameat, Names::SecondPathAt, WriteKind::Rename},
    {SYS_renameat2, Names::SecondPathAt, WriteKind::Rename},
    {SYS_unlink, Names::Path, WriteKind::Remove},
    {SYS_unlinkat, Names::PathAt, WriteKind::Remove},
    {SYS_rmdir, Names::Path, WriteKind::Remove},
};

// Stops at the calls above for the tracer, and lets every other call through.
std::vector<sock_filter> Filter()
{
    // The jump offsets in a BPF instruction are one byte wide, so the table must stay below 256
    // rows. The jump of the first row spans the whole table.
    constexpr auto count = static_cast<unsigned char>(std::size(Calls));
    // The architecture is checked before the number, because the same number means another call
    // under another architecture. On a match the jump skips the first ALLOW; otherwise that ALLOW
    // ends the filter.
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // A match has to skip the remaining comparisons and the ALLOW after them to land on TRACE.
    // With 22 rows, row 0 jumps 22 ahead and row 21 jumps 1; no match falls through to ALLOW.
    for (unsigned char each = 0; each < count; ++each)
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(Calls[each].number),
                                  static_cast<unsigned char>(count - each), 0));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
    return filter;
}

// An unreadable link gives an empty path instead of an exception, and TraceWrites does not count
// an empty path.
fs::path Link(const std::string& link)
{
    std::error_code error;
    return fs::read_symlink(link, error);
}

// Reads a zero-terminated string from the traced process in pieces of 256 bytes. It ends at the
// terminator, at a failed read, or once 4096 bytes are gathered; a failure on the first piece
// gives an empty string.
std::string ReadText(pid_t thread, unsigned long long address)
{
    std::string text;
    std::array<char, 256> chunk{};
    while (text.size() < 4096) {
        iovec local{chunk.data(), chunk.size()};
        iovec remote{reinterpret_cast<void*>(address + text.size()), chunk.size()};
        const ssize_t read = process_vm_readv(thread, &local, 1, &remote, 1, 0);
        if (read <= 0)
            break;
        const std::string_view part(chunk.data(), static_cast<std::size_t>(read));
        const std::size_t end = part.find('\0');
        // Without a terminator `end` is npos, and substr then takes the whole piece.
        text += part.substr(0, end);
        if (end != part.npos)
            break;
    }
    return text;
}

// An absolute path stands by itself. A relative one is joined to what /proc shows for the thread's
// working directory or for the directory descriptor, just as the kernel would resolve it.
fs::path PathAt(pid_t thread, unsigned long long folder, unsigned long long address)
{
    const fs::path path = ReadText(thread, address);
    if (path.is_absolute())
        return path;
    // Descriptors are ints, so only the low half of the register counts. AT_FDCWD is negative and
    // compares equal only after this cast.
    const int descriptor = static_cast<int>(folder);
    return Link(descriptor == AT_FDCWD ? fmt::format("/proc/{}/cwd", thread)
                                       : fmt::format("/proc/{}/fd/{}", thread, descriptor)) /
           path;
}

// The file that the stopped call would change, or nothing for a call that changes none.
std::optional<fs::path> FileOf(pid_t thread, const Call& call, const user_regs_struct& registers)
{
    // The first four system call arguments on x86-64, in order. The fourth is in r10, not in rcx
    // as for an ordinary function call.
    const unsigned long long arguments[] = {registers.rdi, registers.rsi, registers.rdx, registers.r10};
    // O_RDONLY is zero and cannot be tested for, so an open counts when it has any of these bits.
    // A read-only open that creates or truncates counts too.
    constexpr unsigned long long Writing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;
    switch (call.names) {
    case Names::Descriptor:
        return Link(fmt::format("/proc/{}/fd/{}", thread, static_cast<int>(arguments[0])));
    case Names::Path: return PathAt(thread, static_cast<unsigned long long>(AT_FDCWD), arguments[0]);
    case Names::PathAt: return PathAt(thread, arguments[0], arguments[1]);
    case Names::SecondPath: return PathAt(thread, static_cast<unsigned long long>(AT_FDCWD), arguments[1]);
    case Names::SecondPathAt: return PathAt(thread, arguments[2], arguments[3]);
    case Names::Open:
        if (!(arguments[1] & Writing))
            return std::nullopt;
        return PathAt(thread, static_cast<unsigned long long>(AT_FDCWD), arguments[0]);
    case Names::OpenAt:
        if (!(arguments[2] & Writing))
            return std::nullopt;
        return PathAt(thread, arguments[0], arguments[1]);
    }
    return std::nullopt;
}

// Runs in the child and never returns to the caller's code. The exit status is 0 when the play
// returned, 1 when it threw, and 2 when the tracing could not be set up; the parent takes only 0
// as finished.
[[noreturn]] void RunChild(const std::vector<sock_filter>& filter, const std::function<void()>& play)
{
    // A process group of its own lets the parent wait for and kill the play with everything it
    // forks, by the negative pid, without touching the test process.
    setpgid(0, 0);
    int status = 2;
    // The order matters. The stop hands control to the parent, which must set
    // PTRACE_O_TRACESECCOMP before a filtered call is made, or the kernel fails that call with
    // ENOSYS. Without privileges, a filter is accepted only after PR_SET_NO_NEW_PRIVS.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0 &&
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0) {
        const sock_fprog program{static_cast<unsigned short>(filter.size()),
                                 const_cast<sock_filter*>(filter.data())};
        if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0) {
            try {
                play();
                status = 0;
            } catch (const std::exception& error) {
                fmt::print(stderr, "the play ended early: {}\n", error.what());
                status = 1;
            }
        }
    }
    // _Exit runs no destructors of statics and no exit handlers, which belong to the test process
    // this was forked from. It does not have to flush stdio either, so that is done here.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

// Forks the play, then acts as its tracer until no process of the group is left to wait for. The
// counts start at zero, one per group.
WriteTraceResult TraceWrites(const fs::path& folder, int groups, const WriteGroup& groupOf,
                             std::optional<KillPoint> kill, const std::function<void()>& play)
{
    // The comparison with the folder is by the text of the paths, and the links in /proc are
    // already resolved, so the folder is resolved too.
    const fs::path root = fs::weakly_canonical(folder);
    const std::vector<sock_filter> filter = Filter();
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0)
        RunChild(filter, play);

    int status = 0;
    // Waits for the child's own SIGSTOP. The options make new threads and forked processes traced
    // as well, and end the play if the tracer itself dies.
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status) ||
        ptrace(PTRACE_SETOPTIONS, child, nullptr,
               PTRACE_O_TRACESECCOMP | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
                   PTRACE_O_EXITKILL) != 0) {
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        throw std::runtime_error("the play cannot be traced");
    }
    // A play that hangs is ended, and reads as neither killed nor finished.
    const std::jthread watchdog([child](const std::stop_token& stop) {
        // The destructor of the jthread asks for the stop and joins, so a finished play waits at
        // most about one sleep of 20 ms here.
        for (auto until = std::chrono::steady_clock::now() + 60s; !stop.stop_requested();) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(-child, SIGKILL);
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
    });
    ptrace(PTRACE_CONT, child, nullptr, nullptr);

    WriteTraceResult result{.writes = std::vector<int>(static_cast<std::size_t>(groups))};
    // The child's first SIGSTOP was taken above, so it is already listed. Each later thread is
    // entered at its own first SIGSTOP.
    std::set<pid_t> started{child};
    // Waits for any member of the group, with __WALL to include threads. An interrupted wait is
    // tried again; the error when nobody is left ends the loop.
    for (pid_t thread; (thread = waitpid(-child, &status, __WALL)) != -1 || errno == EINTR;) {
        if (thread <= 0)
            continue;
        if (!WIFSTOPPED(status)) {
            // Only the end of the child itself decides the result; other threads and processes
            // just disappear.
            if (thread == child)
                result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            continue;
        }
        // Once killed, no thread takes another step.
        if (result.killed)
            continue;
        // A ptrace event puts its number above the lower 16 bits of the status. An ordinary signal
        // stop has zero there.
        const int event = status >> 16;
        int signal = 0;
        if (event == PTRACE_EVENT_SECCOMP) {
            user_regs_struct registers{};
            ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
            const auto call = std::ranges::find(Calls, static_cast<long>(registers.orig_rax), &Call::number);
            const std::optional<fs::path> file =
                call == std::end(Calls) ? std::nullopt : FileOf(thread, *call, registers);
            // With the root /t/a, the file /t/a/b/c gives b/c and is grouped, while /t/x gives
            // ../x and is not. A pipe or socket descriptor links to a name that is no absolute
            // path, which gives an empty path.
            const fs::path relative = file ? file->lexically_normal().lexically_relative(root) : fs::path();
            // The empty test comes first because an empty path has no first element to read. It
            // also keeps `call` from being used when the number was not in the table.
            const int group =
                relative.empty() || *relative.begin() == ".." ? -1 : groupOf(relative, call->kind);
            if (group >= 0 && group < groups) {
                int& writes = result.writes[static_cast<std::size_t>(group)];
                // The thread is stopped before its call runs. With `at` 3 and two writes counted,
                // the third never happens and the count stays 2.
                if (kill && kill->group == group && writes + 1 == kill->at) {
                    ::kill(-child, SIGKILL);
                    result.killed = true;
                    continue;
                }
                ++writes;
            }
        } else if (event == 0 && !(WSTOPSIG(status) == SIGSTOP && started.insert(thread).second)) {
            // Not a new thread's first stop: a signal for the play.
            signal = WSTOPSIG(status);
        }
        // Passes a real signal on to the play. For ptrace events and a new thread's first stop it
        // is 0, so the play never sees a signal that only tracing caused.
        ptrace(PTRACE_CONT, thread, nullptr, signal);
    }
    return result;
}

} // namespace tests
