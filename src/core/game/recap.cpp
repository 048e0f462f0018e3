/*
 * Builds an AwayRecap by comparing watch.before, the snapshot taken at watch.since, with the game
 * `after` at `now`, and renders the result as log lines. awayRecap fills the counts through
 * countPlots, countKitchen and noteQuest, which match plots by index and customers by id.
 * recapLines then emits a header and one line per nonzero item. Neither game is changed.
 */
#include "game/recap.h"

#include <algorithm>
#include <set>

#include "game/grow.h"
#include "game/weather_forecast.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// The most weathers a recap names; older ones become "…".
constexpr std::size_t kWeathersShown = 4;

// Higher is better here: blessed 3, fresh 2, tired 1, and any other id 0. It is used only to tell
// whether a mood improved.
int moodRank(std::string_view mood) {
  if (mood == "blessed") return 3;
  if (mood == "fresh") return 2;
  if (mood == "tired") return 1;
  return 0;
}

// Compares plots index by index. A plot counts as the same plant only when both snapshots hold a
// plant with the same plantedAt, so a replanted plot adds no ready or pest count. Ready means
// ready now but not ready at `since`. Plots beyond the old field get no mood counts.
void countPlots(AwayRecap& recap, const AwayWatch& watch, const GameState& after,
                std::int64_t now) {
  const GameState& before = watch.before;
  for (int i = 0; i < static_cast<int>(after.slots.size()); ++i) {
    const PlotSlot& now_ = after.slots[static_cast<std::size_t>(i)];
    const bool known = i < static_cast<int>(before.slots.size());
    const PlotSlot* was = known ? &before.slots[static_cast<std::size_t>(i)] : nullptr;
    const bool samePlant = was && was->type == SlotType::plant && now_.type == SlotType::plant &&
                           was->plantedAt == now_.plantedAt;
    if (samePlant && isReady(after, i, now) && !isReady(before, i, watch.since)) {
      ++recap.ready;
      if (now_.pest) ++recap.readyWithPests;
    }
    if (samePlant && now_.pest && !was->pest) ++recap.pestsLanded;
    if (!was) continue;
    if (now_.moodId == "blessed" && was->moodId != "blessed") {
      ++recap.soilBlessed;
    } else if (now_.type == SlotType::empty && moodRank(now_.moodId) > moodRank(was->moodId)) {
      ++recap.soilRecovered;
    }
  }
}

// A burner counts only when its readyAt falls in (since, now]. Any result other than succeeded ==
// false counts as done.
void countKitchen(AwayRecap& recap, const AwayWatch& watch, const GameState& after,
                  std::int64_t now) {
  for (const std::optional<BurnerJob>& job : after.kitchen.burners) {
    if (!job || job->readyAt <= watch.since || job->readyAt > now) continue;
    if (job->succeeded == false) {
      ++recap.dishesBurned;
    } else {
      ++recap.dishesDone;
    }
  }
  // Customers are matched by id: an id present now but not before counts as an arrival.
  std::set<std::string> was;
  for (const Customer& c : watch.before.kitchen.counter.customers) was.insert(c.id);
  std::int64_t stayed = 0;
  for (const Customer& c : after.kitchen.counter.customers) {
    if (was.contains(c.id)) {
      ++stayed;
    } else {
      ++recap.arrived;
    }
  }
  recap.left =
      std::max<std::int64_t>(0, satSub(after.stats.leftHungry, watch.before.stats.leftHungry));
  recap.graced = watch.graced;
  // Customers who came and went while nobody watched are among those who left.
  const std::int64_t leftOfThoseWaiting = static_cast<std::int64_t>(was.size()) - stayed;
  // Example: 3 customers waited before and 1 remains, so 2 of them left. With left = 4, the other
  // 2 must have arrived and left unseen, which adds 2 to arrived.
  recap.arrived = satAdd(recap.arrived, std::max<std::int64_t>(0, recap.left - leftOfThoseWaiting));
}

// A quest whose id differs from the old one, or any quest when there was none, is reported by its
// label. With no quest, the pause left is recorded instead, clamped at zero.
void noteQuest(AwayRecap& recap, const AwayWatch& watch, const GameState& after, std::int64_t now) {
  const std::optional<QuestState>& was = watch.before.quest;
  if (after.quest && (!was || was->id != after.quest->id)) {
    recap.newQuest = after.quest->label;
  } else if (!after.quest) {
    recap.questPauseMs = std::max<std::int64_t>(0, timeDiff(after.questReadyAt, now));
  }
}

// Shows only the last kWeathersShown: six weathers skip the first two and start with "… → ".
std::string weatherChain(const std::vector<std::string>& weathers) {
  const std::size_t skip = weathers.size() > kWeathersShown ? weathers.size() - kWeathersShown : 0;
  std::vector<std::string> shown(weathers.begin() + static_cast<std::ptrdiff_t>(skip),
                                 weathers.end());
  return (skip > 0 ? "… → " : "") + formatForecastChain(shown);
}

std::string dur(std::int64_t ms) { return formatDur(static_cast<double>(ms)); }

}  // namespace

AwayRecap awayRecap(const AwayWatch& watch, const GameState& after, std::int64_t now) {
  AwayRecap recap;
  recap.awayMs = std::max<std::int64_t>(0, timeDiff(now, watch.since));
  countPlots(recap, watch, after, now);
  countKitchen(recap, watch, after, now);
  // The first weather is the one at the start, so fewer than two means the weather never changed.
  if (watch.weathers.size() >= 2) recap.weathers = watch.weathers;
  noteQuest(recap, watch, after, now);
  return recap;
}

LogLines recapLines(const AwayRecap& r) {
  LogLines items;
  const auto add = [&items](std::string text) {
    items.push_back({std::move(text), LogStyle::dim});
  };
  if (r.ready > 0) {
    add(r.readyWithPests > 0
            ? msg("recap_ready_pests", {{"n", r.ready}, {"pests", r.readyWithPests}})
            : msg("recap_ready", {{"n", r.ready}}));
  }
  if (r.pestsLanded > 0) add(msg("recap_pests", {{"n", r.pestsLanded}}));
  if (r.dishesDone > 0) add(msg("recap_dishes_done", {{"n", r.dishesDone}}));
  if (r.dishesBurned > 0) add(msg("recap_dishes_burned", {{"n", r.dishesBurned}}));
  if (r.arrived > 0) add(msg("recap_customers_came", {{"n", r.arrived}}));
  if (r.left > 0) {
    // The grace is named only when no departure of the stretch cost reputation.
    const bool allGraced = r.graced == r.left;
    add(msg(allGraced ? "recap_customers_left_grace" : "recap_customers_left", {{"n", r.left}}));
  }
  if (!r.weathers.empty()) add(msg("recap_weather", {{"chain", weatherChain(r.weathers)}}));
  if (r.soilRecovered > 0) add(msg("recap_soil_recovered", {{"n", r.soilRecovered}}));
  if (r.soilBlessed > 0) add(msg("recap_soil_blessed", {{"n", r.soilBlessed}}));
  const bool questNews = r.newQuest.has_value();
  if (questNews) add(msg("recap_quest_new", {{"label", *r.newQuest}}));
  // Checked before the pause line is added, so a pending pause alone never produces a recap.
  if (items.empty()) return {};
  // Any present pause value is shown, zero included.
  if (!questNews && r.questPauseMs) add(msg("recap_quest_pause", {{"dur", dur(*r.questPauseMs)}}));
  LogLines lines{{msg("recap_header", {{"dur", dur(r.awayMs)}}), LogStyle::system}};
  lines.insert(lines.end(), items.begin(), items.end());
  return lines;
}

}  // namespace velmora
