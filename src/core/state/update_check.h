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
// What the version reply may cost: a small JSON file behind a redirect or two.
inline constexpr HttpLimits kUpdateLimits{.totalMs = 6000,
                                          .headerBytes = 16 * 1024,
                                          .headerCount = 64,
                                          .bodyBytes = 16 * 1024,
                                          .redirects = 3};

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
