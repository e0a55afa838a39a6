#pragma once

#include <algorithm>
#include <cstdint>

namespace tovaris {

/// Who holds the app suspended. The system takes the app away and gives it back; the program suspends it
/// while a video or the share sheet has the screen, and resumes it when they close.
enum class Suspension : std::uint8_t {
    RUNNING,
    BY_SYSTEM,   ///< The system has the app away.
    BY_PROGRAM,  ///< A video or the share sheet has the screen.
    BY_BOTH,     ///< A video or the share sheet has the screen, and the system has the app away.
    /// The video or the sheet closed while the system has the app away.
    PROGRAM_ENDED_AWAY,
};

enum class LifeEvent : std::uint8_t {
    SYSTEM_DEACTIVATES,
    PROGRAM_SUSPENDS,
    SYSTEM_ACTIVATES,
    PROGRAM_RESUMES,
};

/// What a change of the suspension does to the app.
enum class LifeStep : std::uint8_t {
    NOTHING,
    SUSPEND,
    RESUME,            ///< Only resumes: coming back from a video or the share sheet is no absence.
    RESUME_AND_CHECK,  ///< Resumes, then reboots after a long absence or offers the on-resume interstitial.
};

struct SuspensionChange {
    LifeEvent event;
    Suspension from;
    Suspension to;
    LifeStep step;
};

namespace suspension {

using enum Suspension;
using enum LifeEvent;
using enum LifeStep;

/// One row for each state and event: first the system's leaving, then the program's suspension, the system's
/// return and the program's resume, and within each the states in their order.
inline constexpr SuspensionChange TABLE[] = {
    {SYSTEM_DEACTIVATES, RUNNING, BY_SYSTEM, SUSPEND},
    {SYSTEM_DEACTIVATES, BY_SYSTEM, BY_SYSTEM, NOTHING},
    // Remembered, so that the video's end does not set the app running in the background.
    {SYSTEM_DEACTIVATES, BY_PROGRAM, BY_BOTH, NOTHING},
    {SYSTEM_DEACTIVATES, BY_BOTH, BY_BOTH, NOTHING},
    {SYSTEM_DEACTIVATES, PROGRAM_ENDED_AWAY, PROGRAM_ENDED_AWAY, NOTHING},

    {PROGRAM_SUSPENDS, RUNNING, BY_PROGRAM, SUSPEND},
    // The program holds the app too, and the system still has it away.
    {PROGRAM_SUSPENDS, BY_SYSTEM, BY_BOTH, NOTHING},
    {PROGRAM_SUSPENDS, BY_PROGRAM, BY_PROGRAM, NOTHING},
    {PROGRAM_SUSPENDS, BY_BOTH, BY_BOTH, NOTHING},
    // A new video or sheet: its own end now decides, as in any suspension by both.
    {PROGRAM_SUSPENDS, PROGRAM_ENDED_AWAY, BY_BOTH, NOTHING},

    {SYSTEM_ACTIVATES, RUNNING, RUNNING, NOTHING},
    {SYSTEM_ACTIVATES, BY_SYSTEM, RUNNING, RESUME_AND_CHECK},
    {SYSTEM_ACTIVATES, BY_PROGRAM, BY_PROGRAM, NOTHING},
    // Still the program's to end, but the system no longer has the app away.
    {SYSTEM_ACTIVATES, BY_BOTH, BY_PROGRAM, NOTHING},
    // The system's return ends what the video's end could not, and neither reboots nor offers an
    // interstitial, however long the player was away.
    {SYSTEM_ACTIVATES, PROGRAM_ENDED_AWAY, RUNNING, RESUME},

    {PROGRAM_RESUMES, RUNNING, RUNNING, NOTHING},
    // The app does not run on unseen: it waits, suspended, for the system to give it back.
    {PROGRAM_RESUMES, BY_SYSTEM, BY_SYSTEM, NOTHING},
    {PROGRAM_RESUMES, BY_PROGRAM, RUNNING, RESUME},
    // The video or the sheet has closed while the player is elsewhere: the app stays suspended until the
    // system gives it back.
    {PROGRAM_RESUMES, BY_BOTH, PROGRAM_ENDED_AWAY, NOTHING},
    {PROGRAM_RESUMES, PROGRAM_ENDED_AWAY, PROGRAM_ENDED_AWAY, NOTHING},
};

/// The row of this state and event.
constexpr const SuspensionChange& change(Suspension from, LifeEvent event) {
    return *std::ranges::find_if(
        TABLE, [&](const SuspensionChange& row) { return row.from == from && row.event == event; });
}

constexpr bool eachStateMeetsEachEventOnce() {
    for (const SuspensionChange& row : TABLE) {
        if (&change(row.from, row.event) != &row) return false;
    }
    return std::size(TABLE) == 5 * 4;
}
static_assert(eachStateMeetsEachEventOnce());

}  // namespace suspension
}  // namespace tovaris
