/*
 * Converts the game to and from JSON. Writing streams through JsonTextWriter in a fixed member
 * order, and serializeGameState parses that text back into a Json. Reading is lenient: each member
 * falls back to a default when missing or malformed, numbers of any JSON form are forced into
 * int64, and the only reason to reject an object is a slots member that is not an array of 24 or
 * 32 entries. Three stored inventory layouts are read into the current one, and parseState
 * hydrates what was read at the given time.
 */
#include "state/game_state_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/plants.h"
#include "config/weather_items.h"
#include "game/default_state.h"
#include "game/garden.h"
#include "game/kitchen.h"
#include "game/soil.h"
#include "game/weather_forecast.h"
#include "l10n/messages.h"
#include "util/checked.h"
#include "util/numbers.h"
#include "util/text.h"

namespace velmora {
namespace {

// Returns null both for a missing key and for a value that is not an object, so callers can chain
// lookups without type checks.
const Json* member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(std::string(key));
  return it == object.end() ? nullptr : &*it;
}

// A missing member and a JSON null count alike as absent.
bool present(const Json* value) { return value && !value->is_null(); }

void writeBag(JsonTextWriter& w, const Bag& bag) {
  w.beginObject();
  for (const auto& [id, count] : bag) {
    w.key(id);
    w.number(count);
  }
  w.endObject();
}

void writeOptionalText(JsonTextWriter& w, const std::optional<std::string>& value) {
  if (value) {
    w.string(*value);
  } else {
    w.null();
  }
}

void writeOptionalNumber(JsonTextWriter& w, const std::optional<std::int64_t>& value) {
  if (value) {
    w.number(*value);
  } else {
    w.null();
  }
}

void writePlot(JsonTextWriter& w, const PlotSlot& slot) {
  w.beginObject();
  w.key("type");
  w.string(slotTypeName(slot.type));
  w.key("soilId");
  w.string(slot.soilId);
  w.key("moodId");
  w.string(slot.moodId);
  w.key("moodAt");
  w.number(slot.moodAt);
  // Plant members are written only for plant slots and obstacleId only for obstacle slots;
  // shooUntil and the penalty are left out when unset or false, and readPlot reads them back as
  // none and false.
  if (slot.type == SlotType::plant) {
    w.key("plantId");
    writeOptionalText(w, slot.plantId);
    w.key("plantedAt");
    writeOptionalNumber(w, slot.plantedAt);
    w.key("waters");
    w.number(slot.waters);
    w.key("fert");
    w.boolean(slot.fert);
    w.key("pest");
    w.boolean(slot.pest);
    if (slot.shooUntil) {
      w.key("shooUntil");
      w.number(*slot.shooUntil);
    }
    if (slot.shooYieldPenalty) {
      w.key("shooYieldPenalty");
      w.boolean(true);
    }
  } else if (slot.type == SlotType::obstacle) {
    w.key("obstacleId");
    writeOptionalText(w, slot.obstacleId);
  }
  w.endObject();
}

void writeBurner(JsonTextWriter& w, const std::optional<BurnerJob>& job) {
  // An idle burner is written as null; succeeded is null while the outcome is not yet decided.
  if (!job) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("recipeId");
  w.string(job->recipeId);
  w.key("startedAt");
  w.number(job->startedAt);
  w.key("readyAt");
  w.number(job->readyAt);
  w.key("notified");
  w.boolean(job->notified);
  w.key("succeeded");
  if (job->succeeded) {
    w.boolean(*job->succeeded);
  } else {
    w.null();
  }
  w.endObject();
}

void writeCustomer(JsonTextWriter& w, const Customer& c) {
  w.beginObject();
  w.key("id");
  w.string(c.id);
  w.key("face");
  w.string(c.face);
  w.key("name");
  w.string(c.name);
  w.key("recipeId");
  w.string(c.recipeId);
  w.key("qty");
  w.number(c.qty);
  w.key("pay");
  w.number(c.pay);
  w.key("arrivedAt");
  w.number(c.arrivedAt);
  w.key("leavesAt");
  w.number(c.leavesAt);
  w.endObject();
}

void writeKitchen(JsonTextWriter& w, const KitchenState& kitchen) {
  w.beginObject();
  w.key("burners");
  w.beginArray();
  for (const auto& job : kitchen.burners) writeBurner(w, job);
  w.endArray();
  w.key("counter");
  w.beginObject();
  w.key("customers");
  w.beginArray();
  for (const Customer& c : kitchen.counter.customers) writeCustomer(w, c);
  w.endArray();
  w.key("nextAt");
  w.number(kitchen.counter.nextAt);
  w.endObject();
  w.endObject();
}

void writeWeather(JsonTextWriter& w, const WeatherState& weather) {
  w.beginObject();
  w.key("id");
  w.string(weather.id);
  w.key("since");
  w.number(weather.since);
  w.key("nextAt");
  w.number(weather.nextAt);
  w.key("forecast");
  w.beginArray();
  for (const std::string& id : weather.forecast) w.string(id);
  w.endArray();
  w.endObject();
}

void writeQuest(JsonTextWriter& w, const std::optional<QuestState>& quest) {
  if (!quest) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("type");
  w.string(quest->type);
  w.key("plantId");
  writeOptionalText(w, quest->plantId);
  w.key("need");
  w.number(quest->need);
  w.key("reward");
  w.number(quest->reward);
  w.key("xpReward");
  w.number(quest->xpReward);
  w.key("label");
  w.string(quest->label);
  w.key("progress");
  w.number(quest->progress);
  w.key("id");
  w.string(quest->id);
  w.endObject();
}

void writeStats(JsonTextWriter& w, const GameStats& s) {
  w.beginObject();
  // The table's order is the order the members are written in.
  const std::pair<const char*, std::int64_t> members[] = {{"watered", s.watered},
                                                          {"pestsCleared", s.pestsCleared},
                                                          {"sold", s.sold},
                                                          {"cooked", s.cooked},
                                                          {"burned", s.burned},
                                                          {"served", s.served},
                                                          {"leftHungry", s.leftHungry}};
  for (const auto& [name, value] : members) {
    w.key(name);
    w.number(value);
  }
  w.endObject();
}

// ---- reading ----

std::int64_t intOr(const Json& object, const char* key, std::int64_t fallback) {
  return asInt(member(object, key), fallback);
}

// Missing or null gives the fallback; a value that is not a string gives its JSON text, so 5 is
// read as "5".
std::string textOr(const Json& object, const char* key, const std::string& fallback) {
  const Json* value = member(object, key);
  return present(value) ? textForm(value) : fallback;
}

PlotSlot readPlot(const Json& p, std::int64_t now) {
  const std::string soilId = textOr(p, "soilId", "loam");
  const std::string moodId = textOr(p, "moodId", "fresh");
  const std::int64_t moodAt = intOr(p, "moodAt", now);
  // A slot counts as a plant when its type says so or when it has a plantId; failing that, as an
  // obstacle by the same rule; otherwise it is an empty plot.
  const std::string type = textForm(member(p, "type"));
  if (type == "plant" || present(member(p, "plantId"))) {
    const Json* shoo = member(p, "shooUntil");
    return PlotSlot::plant({
        .moodAt = moodAt,
        .moodId = moodId,
        .plantId = textForm(member(p, "plantId")),
        .plantedAt = intOr(p, "plantedAt", now),
        .soilId = soilId,
        .waters = static_cast<int>(std::clamp<std::int64_t>(intOr(p, "waters", 0),
                                                            std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max())),
        .fert = asFlag(member(p, "fert")),
        .pest = asFlag(member(p, "pest")),
        .shooUntil = present(shoo) ? std::optional<std::int64_t>(asInt(shoo, 0)) : std::nullopt,
        .shooYieldPenalty = asFlag(member(p, "shooYieldPenalty")),
    });
  }
  if (type == "obstacle" || present(member(p, "obstacleId"))) {
    return PlotSlot::obstacle(soilId, moodId, moodAt, textForm(member(p, "obstacleId")));
  }
  return makeEmptyPlot(soilId, moodId, moodAt);
}

KitchenState readKitchen(const Json* k, std::int64_t now) {
  KitchenState kitchen;
  // Without a usable kitchen object, the default kitchen is returned with the first customer due
  // at now plus the delay, saturating.
  kitchen.counter.nextAt = satAdd(now, kFirstCustomerDelayMs);
  if (!k || !k->is_object()) return kitchen;
  kitchen.burners.clear();
  if (const Json* burners = member(*k, "burners"); burners && burners->is_array()) {
    for (const Json& b : *burners) {
      // A burner entry that is not an object still takes its place as an idle burner, so the
      // positions of the burners after it are kept.
      if (!b.is_object()) {
        kitchen.burners.emplace_back();
        continue;
      }
      const Json* succeeded = member(b, "succeeded");
      kitchen.burners.emplace_back(BurnerJob{
          .recipeId = textForm(member(b, "recipeId")),
          .startedAt = intOr(b, "startedAt", now),
          .readyAt = intOr(b, "readyAt", now),
          .notified = asFlag(member(b, "notified")),
          .succeeded = succeeded && succeeded->is_boolean()
                           ? std::optional<bool>(succeeded->get<bool>())
                           : std::nullopt,
      });
    }
  }
  // A kitchen with no burners read gets two idle ones.
  if (kitchen.burners.empty()) kitchen.burners.resize(2);
  const Json* counter = member(*k, "counter");
  if (!counter || !counter->is_object()) return kitchen;
  kitchen.counter.nextAt = intOr(*counter, "nextAt", satAdd(now, kFirstCustomerDelayMs));
  const Json* customers = member(*counter, "customers");
  if (!customers || !customers->is_array()) return kitchen;
  // A customer orders at least one dish and pays nothing below zero, as the game always writes
  // them: read as edited, a count of 0 would be served without a dish and a pay below zero would
  // charge for serving.
  for (const Json& c : *customers) {
    if (!c.is_object()) continue;
    kitchen.counter.customers.push_back(Customer{
        .id = textOr(c, "id", "c-" + std::to_string(now)),
        .face = textOr(c, "face", "🧑"),
        .name = textOr(c, "name", msg("customer_guest")),
        .recipeId = textForm(member(c, "recipeId")),
        .qty = std::max<std::int64_t>(intOr(c, "qty", 1), 1),
        .pay = std::max<std::int64_t>(intOr(c, "pay", 0), 0),
        .arrivedAt = intOr(c, "arrivedAt", now),
        .leavesAt = intOr(c, "leavesAt", now),
    });
  }
  return kitchen;
}

WeatherState readWeather(const Json* w, std::int64_t now) {
  WeatherState weather{
      .id = "clear", .since = now, .nextAt = satAdd(now, kWeatherPeriodMs), .forecast = {}};
  if (!w || !w->is_object()) return weather;
  weather.id = textOr(*w, "id", "clear");
  weather.since = intOr(*w, "since", now);
  weather.nextAt = intOr(*w, "nextAt", satAdd(now, kWeatherPeriodMs));
  if (const Json* forecast = member(*w, "forecast"); forecast && forecast->is_array()) {
    for (const Json& entry : *forecast) {
      std::string id = textForm(&entry);
      // Forecast entries that findWeather does not know are dropped.
      if (findWeather(id)) weather.forecast.push_back(std::move(id));
    }
  }
  return weather;
}

// A reward below zero, which the game never writes, is read as none: completing a quest never
// takes money.
std::optional<QuestState> readQuest(const Json* q, std::int64_t now) {
  if (!q || !q->is_object()) return std::nullopt;
  const Json* plantId = member(*q, "plantId");
  return QuestState{
      .type = textForm(member(*q, "type")),
      .plantId = present(plantId) ? std::optional<std::string>(textForm(plantId)) : std::nullopt,
      .need = intOr(*q, "need", 1),
      .reward = std::max<std::int64_t>(intOr(*q, "reward", 0), 0),
      .xpReward = intOr(*q, "xpReward", 0),
      .label = textOr(*q, "label", ""),
      .progress = intOr(*q, "progress", 0),
      .id = textOr(*q, "id", "quest-" + std::to_string(now)),
  };
}

GameStats readStats(const Json* s) {
  GameStats stats;
  if (!s || !s->is_object()) return stats;
  stats.watered = intOr(*s, "watered", 0);
  stats.pestsCleared = intOr(*s, "pestsCleared", 0);
  stats.sold = intOr(*s, "sold", 0);
  stats.cooked = intOr(*s, "cooked", 0);
  stats.burned = intOr(*s, "burned", 0);
  stats.served = intOr(*s, "served", 0);
  stats.leftHungry = intOr(*s, "leftHungry", 0);
  return stats;
}

// Tiers below 1 are dropped instead of being stored as zero or a negative tier.
Bag readUpgrades(const Json* u) {
  Bag upgrades;
  if (!u || !u->is_object()) return upgrades;
  for (const auto& [key, value] : u->items()) {
    const std::int64_t tier = asInt(&value, 0);
    if (tier >= 1) upgrades.set(key, tier);
  }
  return upgrades;
}

}  // namespace

void writeGameState(JsonTextWriter& w, const GameState& state) {
  w.beginObject();
  w.key("credits");
  w.number(state.credits);
  w.key("slots");
  w.beginArray();
  for (const PlotSlot& slot : state.slots) writePlot(w, slot);
  w.endArray();
  w.key("inventory");
  w.beginObject();
  w.key("stock");
  writeBag(w, state.inventory.stock);
  w.key("items");
  writeBag(w, state.inventory.items);
  w.key("pantry");
  writeBag(w, state.inventory.pantry);
  w.endObject();
  w.key("harvested");
  w.number(state.harvested);
  w.key("farmXp");
  writeOptionalNumber(w, state.farmXp);
  w.key("dug");
  w.number(state.dug);
  w.key("kitchen");
  writeKitchen(w, state.kitchen);
  w.key("weather");
  writeWeather(w, state.weather);
  w.key("quest");
  writeQuest(w, state.quest);
  w.key("stats");
  writeStats(w, state.stats);
  w.key("lastPestCheck");
  w.number(state.lastPestCheck);
  w.key("upgrades");
  writeBag(w, state.upgrades);
  w.key("kitchenRep");
  w.number(state.kitchenRep);
  w.key("lastActiveAt");
  w.number(state.lastActiveAt);
  w.key("questReadyAt");
  w.number(state.questReadyAt);
  w.endObject();
}

std::string gameStateText(const GameState& state, int indent, int depth) {
  std::string out;
  // Enough for a busy 32-plot game in one allocation.
  out.reserve(indent < 0 ? 8192 : 16384);
  JsonTextWriter w(out, indent, depth);
  writeGameState(w, state);
  return out;
}

// nlohmann's parse is called without exceptions, so text that fails to parse yields its discarded
// value rather than a throw.
Json serializeGameState(const GameState& state) {
  return Json::parse(gameStateText(state, -1), nullptr, /*allow_exceptions=*/false);
}

std::int64_t asInt(const Json* value, std::int64_t fallback) {
  if (!value) return fallback;
  // Unsigned values above the int64 maximum clamp to it. Floats are truncated toward zero and
  // clamped: 2.9 gives 2, -2.9 gives -2, 1e30 gives kInt64Max, and NaN gives the fallback.
  if (value->is_number_unsigned()) {
    const auto n = value->get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(kInt64Max) ? kInt64Max : static_cast<std::int64_t>(n);
  }
  if (value->is_number_integer()) return value->get<std::int64_t>();
  if (value->is_number_float()) {
    const double d = std::trunc(value->get<double>());
    if (std::isnan(d)) return fallback;
    // 2^63 is the first double no int64 holds.
    if (d >= 9223372036854775808.0) return kInt64Max;
    if (d < -9223372036854775808.0) return kInt64Min;
    return static_cast<std::int64_t>(d);
  }
  // Anything else is turned into text, trimmed and handed to parseWholeNumber; when that gives
  // none, the fallback is returned.
  return parseWholeNumber(trimSpace(textForm(value))).value_or(fallback);
}

std::string textForm(const Json* value) {
  // A missing value reads as the text "null". Values that are not strings are dumped compactly,
  // with invalid UTF-8 replaced instead of throwing.
  if (!value) return "null";
  if (value->is_string()) return value->get<std::string>();
  return value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Only a JSON true counts; the string "true" or the number 1 reads as false.
bool asFlag(const Json* value) { return value && value->is_boolean() && value->get<bool>(); }

void copyBag(Bag& bag, const Json& object) {
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items()) {
    // Counts below 1 are skipped, so a zero or negative count never enters the bag.
    const std::int64_t count = asInt(&value, 0);
    if (count >= 1) bag.set(key, count);
  }
}

Inventory normalizeInventory(const Json* object) {
  Inventory inv;
  if (!object || !object->is_object()) return inv;
  const Json* stock = member(*object, "stock");
  const Json* items = member(*object, "items");
  const Json* pantry = member(*object, "pantry");
  // The current layout is chosen when stock is an object; items and pantry are copied as they
  // stand, and copyBag ignores any that are not objects.
  if (stock && stock->is_object()) {
    copyBag(inv.stock, *stock);
    if (items) copyBag(inv.items, *items);
    if (pantry) copyBag(inv.pantry, *pantry);
    return inv;
  }
  const Json* seeds = member(*object, "seeds");
  const Json* crops = member(*object, "crops");
  // A flat object of id to count, with none of seeds, crops or items: each id goes to the stock
  // when it is a plant, to the items when it is an item, and is dropped otherwise.
  if (!seeds && !crops && !items) {
    for (const auto& [key, value] : object->items()) {
      const std::int64_t count = asInt(&value, 0);
      if (count < 1) continue;
      if (findPlant(key)) {
        inv.stock.set(key, count);
      } else if (findItem(key)) {
        inv.items.set(key, count);
      }
    }
    return inv;
  }
  if (items) copyBag(inv.items, *items);
  if (pantry) copyBag(inv.pantry, *pantry);
  // The seeds and crops layout sums both counts for each known plant: seeds carrot 3 and crops
  // carrot 2 give stock carrot 5, with saturating arithmetic.
  for (std::string_view id : plantIds()) {
    const std::int64_t sum =
        satAdd(seeds ? asInt(member(*seeds, id), 0) : 0, crops ? asInt(member(*crops, id), 0) : 0);
    if (sum > 0) inv.stock.set(id, sum);
  }
  return inv;
}

std::optional<GameState> parseStateUnhydrated(const Json& object, std::int64_t now) {
  const Json* slots = member(object, "slots");
  // This is the only check that rejects an object; every other member falls back to a default.
  if (!slots || !slots->is_array() || (slots->size() != 24 && slots->size() != 32)) {
    return std::nullopt;
  }
  GameState state;
  state.credits = intOr(object, "credits", 0);
  for (const Json& p : *slots) {
    // A slot entry that is not an object becomes an empty loam plot, so the slot count is
    // preserved.
    state.slots.push_back(p.is_object() ? readPlot(p, now) : makeEmptyPlot("loam", "fresh", now));
  }
  state.inventory = normalizeInventory(member(object, "inventory"));
  state.harvested = intOr(object, "harvested", 0);
  const Json* xp = member(object, "farmXp");
  state.farmXp = present(xp) ? std::optional<std::int64_t>(asInt(xp, 0)) : std::nullopt;
  state.dug = intOr(object, "dug", 0);
  state.kitchen = readKitchen(member(object, "kitchen"), now);
  state.weather = readWeather(member(object, "weather"), now);
  state.quest = readQuest(member(object, "quest"), now);
  state.stats = readStats(member(object, "stats"));
  state.lastPestCheck = intOr(object, "lastPestCheck", now);
  state.upgrades = readUpgrades(member(object, "upgrades"));
  // Reputation is clamped into 0 through kKitchenRepCap, so a value of -5 reads as 0.
  state.kitchenRep = std::clamp<std::int64_t>(intOr(object, "kitchenRep", 0), 0, kKitchenRepCap);
  const Json* lastActive = member(object, "lastActiveAt");
  // A missing or null lastActiveAt reads as now, so a game stored without it opens no recap gap.
  state.lastActiveAt = present(lastActive) ? asInt(lastActive, now) : now;
  state.questReadyAt = intOr(object, "questReadyAt", 0);
  return state;
}

std::optional<GameState> parseState(const Json& object, std::int64_t now) {
  auto state = parseStateUnhydrated(object, now);
  // hydrate runs only on a game that parsed; a rejected object stays none.
  if (state) hydrate(*state, now, nullptr);
  return state;
}

}  // namespace velmora
