#pragma once

/// What a test and its client say to each other: lines of words parted by tabs, through the client's standard
/// input and output.
namespace riri::protocol {

/// Begins each line that the client says, as against those of the test framework.
inline const QString answer_mark = "> ";

// Where a save pauses, beside a number: before that write, or before the commit if that comes first.
inline const QString within_batch = "within batch";
inline const QString before_commit = "before commit";
inline const QString after_commit = "after commit";

/// Said at that moment. Any line lets the client go on.
inline const QString paused = "paused";
/// Said once if a save has to wait for SQLite's file. PostgreSQL tells itself who waits.
inline const QString waiting = "waiting";

} // namespace riri::protocol
