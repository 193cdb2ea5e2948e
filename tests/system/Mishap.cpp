// A seccomp filter hands the job's system calls to a second thread, which lets them pass or not. That takes no
// privileges, and sees the calls of SQLite and of Qt alike.

#include "system/Mishap.h"

#include "platform/Error.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

namespace bx::test {
namespace {

constexpr int CallsThatNeedRoom[] = {
    SYS_openat, SYS_write, SYS_pwrite64, SYS_fsync, SYS_fdatasync, SYS_linkat, SYS_mkdirat, SYS_renameat, SYS_renameat2,
#ifdef SYS_rename
    SYS_link,   SYS_mkdir, SYS_rename,
#endif
};
constexpr int CallsThatFreeRoom[] = {
    SYS_ftruncate,
    SYS_unlinkat,
#ifdef SYS_unlink
    SYS_unlink,
#endif
};

// The child's exit status is Reported with any of the other two, and so differs from that of a sanitizer.
constexpr int Reported = 64;
constexpr int Struck = 1;
constexpr int Finished = 2;
constexpr int NoFilter = 99;

/// From now on this thread waits at each call that the mishap can strike for an answer on the returned descriptor.
int divertCalls(Mishap mishap) {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    const auto divert = [&](unsigned call) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    };
    std::ranges::for_each(CallsThatNeedRoom, divert);
    if (mishap == Mishap::Kill) std::ranges::for_each(CallsThatFreeRoom, divert);
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    const long listener = syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program);
    if (listener < 0) _exit(NoFilter);
    return static_cast<int>(listener);
}

bool isWrite(const seccomp_data& call) {
    return call.nr == SYS_write || call.nr == SYS_pwrite64;
}

bool changesFile(const seccomp_data& call) {
    if (call.nr == SYS_openat) return (call.args[2] & O_CREAT) != 0 || (call.args[2] & O_TMPFILE) == O_TMPFILE;
    if (!isWrite(call)) return true;
    const int descriptor = static_cast<int>(call.args[0]);
    struct stat target {};
    return descriptor > STDERR_FILENO && fstat(descriptor, &target) == 0 && S_ISREG(target.st_mode);
}

/// `series` counts the writes since the last call of another kind.
bool isPoint(const seccomp_data& call, int& series) {
    series = isWrite(call) ? series + 1 : 0;
    return series <= 3 || series % (series < 50 ? 7 : 70) == 0;
}

void answerCalls(int listener, Mishap mishap, std::atomic<int>& callsLeft) {
    for (int series = 0;;) {
        seccomp_notif request{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) continue;
        seccomp_notif_resp answer{.id = request.id};
        const bool changes = changesFile(request.data);
        const bool strikes = changes && isPoint(request.data, series) && --callsLeft == 0;
        if (strikes || (changes && callsLeft <= 0 && mishap == Mishap::FullDisk)) {
            if (mishap == Mishap::Kill) kill(getpid(), SIGKILL);
            answer.error = -ENOSPC;
        } else if (request.data.nr != SYS_fsync && request.data.nr != SYS_fdatasync) {
            // A flush only pretends: the system keeps what a dead process has written.
            answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        }
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
}

[[noreturn]] void runChild(Mishap mishap, int call, const std::function<void()>& job) noexcept {
    std::atomic<int> callsLeft = call;
    std::atomic<int> listener = -1;
    // Started first, or it would inherit the filter.
    std::thread([&] {
        listener.wait(-1);
        answerCalls(listener, mishap, callsLeft);
    }).detach();
    listener = divertCalls(mishap);
    listener.notify_one();

    int status = Reported;
    try {
        job();
        status |= Finished;
    } catch (const Error& error) {
        if (callsLeft > 0) fprintf(stderr, "%s\n", error.what());
    }
    _exit(callsLeft > 0 ? status : status | Struck);
}

}  // namespace

Attempt attempt(Mishap mishap, int call, const std::function<void()>& job) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no child process");
    if (child == 0) runChild(mishap, call, job);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (mishap == Mishap::Kill && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return {.struck = true};
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == NoFilter) throw std::runtime_error("this system does not allow a seccomp listener");
    if ((code & ~(Struck | Finished)) != Reported) {
        throw std::runtime_error("the job crashed with status " + std::to_string(status));
    }
    return {.struck = (code & Struck) != 0, .finished = (code & Finished) != 0};
}

}  // namespace bx::test
