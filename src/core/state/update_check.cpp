/*
 * Reads a version file from the web site, checks that its shape looks like a version, and compares
 * it piece by piece with kAppVersion. fetchNewerVersion sends the request through HttpClient under
 * kUpdateLimits, and its callback runs the body through parseRemoteVersion and then
 * compareVersions. A bad status, an oversized body, a reply that does not parse, or a version that
 * is not newer all end with `done` receiving no value.
 */
#include "state/update_check.h"

#include <nlohmann/json.hpp>

#include "game/garden.h"
#include "util/numbers.h"
#include "util/text.h"

namespace velmora {
namespace {

// Digits and dots with an optional leading v and a "-" or "+" suffix of plain characters.
bool looksLikeVersion(std::string_view v) {
  // "v1.2.3-rc.1" and "1.2-" pass, and so does "1..2", since dots are not checked against each
  // other. "v", ".1" and "1.2 beta" fail.
  if (v.empty() || v.size() > 32) return false;
  std::size_t i = (v[0] == 'v' || v[0] == 'V') ? 1 : 0;
  const std::size_t start = i;
  while (i < v.size() && ((v[i] >= '0' && v[i] <= '9') || v[i] == '.')) ++i;
  if (i == start || v[start] == '.') return false;
  if (i == v.size()) return true;
  if (v[i] != '-' && v[i] != '+') return false;
  for (++i; i < v.size(); ++i) {
    const char c = v[i];
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       c == '.' || c == '-' || c == '+';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> parseRemoteVersion(std::string_view body) {
  // With exceptions off, unparsable input gives a discarded value, which is not an object and so
  // returns none.
  const auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  auto it = json.find("version");
  if (it == json.end() || !it->is_string()) return std::nullopt;
  const std::string version(trimSpace(it->get<std::string>()));
  if (!looksLikeVersion(version)) return std::nullopt;
  return version;
}

std::vector<long long> versionParts(std::string_view version) {
  std::string_view v = trimSpace(version);
  // Worked example: "v1.2.3-beta" loses its "v", is cut at the first "-" or "+" to "1.2.3", and
  // splits into {1, 2, 3}. An empty piece, as in "1..2", becomes 0, giving {1, 0, 2}.
  if (!v.empty() && (v[0] == 'v' || v[0] == 'V')) v.remove_prefix(1);
  v = v.substr(0, v.find_first_of("-+"));
  std::vector<long long> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = v.find('.', start);
    // On the last piece `dot` is npos, so the length is huge and substr takes the rest of the
    // text.
    const std::string_view piece = v.substr(start, dot - start);
    parts.push_back(parseWholeNumber(piece).value_or(0));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

int compareVersions(std::string_view version) {
  const auto a = versionParts(version);
  const auto b = versionParts(kAppVersion);
  // Missing trailing pieces count as 0, so "1.1" equals "1.1.0", and "1.2" against 1.1.0 gives 1
  // at the second piece.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const long long x = i < a.size() ? a[i] : 0;
    const long long y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

void fetchNewerVersion(HttpClient& http, const std::string& siteUrl,
                       std::function<void(std::optional<std::string>)> done) {
  http.get(siteUrl + "/version.json", {{"Accept", "application/json"}}, kUpdateLimits,
           [done = std::move(done)](HttpResponse response) {
             std::optional<std::string> newer;
             // The body's size is checked again here before parsing.
             if (response.status == 200 && response.body.size() <= kUpdateLimits.bodyBytes) {
               auto remote = parseRemoteVersion(response.body);
               // An equal or older version leaves `newer` empty; `done` is called once per
               // response in every case.
               if (remote && compareVersions(*remote) > 0) newer = std::move(remote);
             }
             done(std::move(newer));
           });
}

}  // namespace velmora
