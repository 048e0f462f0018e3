// A completion finishes when the operation it stands for (a file write, a window call) has
// finished. Waiting on it is how a caller waits for the disk.
#pragma once

#include <future>

namespace velmora {

using Completion = std::shared_future<void>;

// A completion that has already finished.
Completion completedNow();

}  // namespace velmora
