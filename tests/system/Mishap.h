#pragma once

#include <array>
#include <functional>
#include <ostream>

namespace bx::test {

enum class Mishap {
    Kill,             ///< SIGKILL just before the call
    FullDisk,         ///< the call and all later ones fail with ENOSPC, except those that free room
    BrieflyFullDisk,  ///< only the call itself fails, so a job that overlooks it can go on to do harm
};

inline void PrintTo(Mishap mishap, std::ostream* out) {
    constexpr std::array Names{"Kill", "FullDisk", "BrieflyFullDisk"};
    *out << Names.at(static_cast<size_t>(mishap));
}

struct Attempt {
    bool struck = false;    ///< false when the job made fewer calls
    bool finished = false;  ///< the job returned; if not, it was killed or threw an Error
};

/// Runs the job in a child process, where the mishap strikes at the `call`th system call that changes a file, counted
/// from 1; of a long series of writes only some count.
/// The child ends without running a destructor. Throws when it ends in any other way than the above.
/// No database may be open: a connection does not survive a fork.
Attempt attempt(Mishap mishap, int call, const std::function<void()>& job);

}  // namespace bx::test
