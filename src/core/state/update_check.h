// The once-per-start check for a newer version on the project's web site.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace velmora {

inline constexpr std::string_view kAppVersion = "1.1.0";
inline constexpr int kUpdateTimeoutMs = 6000;
// Replies larger than this are not read.
inline constexpr std::size_t kUpdateReplyCap = 16 * 1024;

// The "version" string of a JSON reply, trimmed; none for anything else, and none when it
// does not look like a version (digits and dots, optional leading v and suffix, ≤ 32 chars).
std::optional<std::string> parseRemoteVersion(std::string_view body);
// "v1.2.3-beta" → {1, 2, 3}; a piece that is not a number counts as 0.
std::vector<long long> versionParts(std::string_view version);
// −1, 0 or 1: `version` compared with the application's own.
int compareVersions(std::string_view version);

// Asks `siteUrl` + "/version.json" and calls `done` with the remote version when it is newer.
void fetchNewerVersion(HttpClient& http, const std::string& siteUrl,
                       std::function<void(std::optional<std::string>)> done);

}  // namespace velmora
