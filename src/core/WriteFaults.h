#pragma once
// The disk's failures, played through a plan so that every writer of the
// safe writer (core/SafeWriter.h) can be tried against a full disk, a
// read-only folder and the rest without privileges. The program itself never
// sets a plan. Kept apart from the writer so that the writer's own parts
// (core/SafeWriterInternals.h) name the steps without the writer's header.

#include <QString>
#include <functional>

namespace WriteFaults {
enum class Step {
    CreateTemporary,  // making the temporary file beside the target
    Write,            // each write to the file (temporary or in place)
    Close,            // the final close of the written file
    Sync,             // each sync of a file, a folder or a disk
    Rename,           // the rename over the target
    SafetyCopy,       // the copy of the old file into the data folder
    // The new bytes are about to take the target's place: just before the
    // rename over it, or before the first byte is written in place (after
    // the safety copy). Never fails: a test runs another program's write
    // here with Before, which the writer's look at the target then meets.
    Placing,
    // The new bytes are the target's: just renamed over it (before the
    // folder's sync), or written in place and closed. Never fails: a test
    // runs another program's write here with Before.
    Placed,
};
// The nth time (counted from 1, from this call on) that the step is taken it
// fails with the error (errno); nth 0: every time. Given a folder, only the
// steps of files in it count.
void Fail(Step step, int nth, int error, const QString& under = {});
// Runs the action each time the step is about to be taken for a file in the
// folder (a test holds a save there while another process saves).
void Before(Step step, std::function<void()> action, const QString& under);
void Clear();
} // namespace WriteFaults
