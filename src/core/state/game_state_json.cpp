#include "state/game_state_json.h"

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

const Json* member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(std::string(key));
  return it == object.end() ? nullptr : &*it;
}

bool present(const Json* value) { return value && !value->is_null(); }

Json bagJson(const Bag& bag) {
  Json out = Json::object();
  for (const auto& [id, count] : bag) out[id] = count;
  return out;
}

Json plotJson(const PlotSlot& slot) {
  Json out = Json::object();
  out["type"] = std::string(slotTypeName(slot.type));
  out["soilId"] = slot.soilId;
  out["moodId"] = slot.moodId;
  out["moodAt"] = slot.moodAt;
  if (slot.type == SlotType::plant) {
    out["plantId"] = slot.plantId ? Json(*slot.plantId) : Json(nullptr);
    out["plantedAt"] = slot.plantedAt ? Json(*slot.plantedAt) : Json(nullptr);
    out["waters"] = slot.waters;
    out["fert"] = slot.fert;
    out["pest"] = slot.pest;
    if (slot.shooUntil) out["shooUntil"] = *slot.shooUntil;
    if (slot.shooYieldPenalty) out["shooYieldPenalty"] = true;
  } else if (slot.type == SlotType::obstacle) {
    out["obstacleId"] = slot.obstacleId ? Json(*slot.obstacleId) : Json(nullptr);
  }
  return out;
}

Json kitchenJson(const KitchenState& kitchen) {
  Json burners = Json::array();
  for (const auto& job : kitchen.burners) {
    if (!job) {
      burners.push_back(nullptr);
      continue;
    }
    Json b = Json::object();
    b["recipeId"] = job->recipeId;
    b["startedAt"] = job->startedAt;
    b["readyAt"] = job->readyAt;
    b["notified"] = job->notified;
    b["succeeded"] = job->succeeded ? Json(*job->succeeded) : Json(nullptr);
    burners.push_back(std::move(b));
  }
  Json customers = Json::array();
  for (const Customer& c : kitchen.counter.customers) {
    Json j = Json::object();
    j["id"] = c.id;
    j["face"] = c.face;
    j["name"] = c.name;
    j["recipeId"] = c.recipeId;
    j["qty"] = c.qty;
    j["pay"] = c.pay;
    j["arrivedAt"] = c.arrivedAt;
    j["leavesAt"] = c.leavesAt;
    customers.push_back(std::move(j));
  }
  Json counter = Json::object();
  counter["customers"] = std::move(customers);
  counter["nextAt"] = kitchen.counter.nextAt;
  Json out = Json::object();
  out["burners"] = std::move(burners);
  out["counter"] = std::move(counter);
  return out;
}

Json questJson(const std::optional<QuestState>& quest) {
  if (!quest) return nullptr;
  Json out = Json::object();
  out["type"] = quest->type;
  out["plantId"] = quest->plantId ? Json(*quest->plantId) : Json(nullptr);
  out["need"] = quest->need;
  out["reward"] = quest->reward;
  out["xpReward"] = quest->xpReward;
  out["label"] = quest->label;
  out["progress"] = quest->progress;
  out["id"] = quest->id;
  return out;
}

Json statsJson(const GameStats& s) {
  Json out = Json::object();
  out["watered"] = s.watered;
  out["pestsCleared"] = s.pestsCleared;
  out["sold"] = s.sold;
  out["cooked"] = s.cooked;
  out["burned"] = s.burned;
  out["served"] = s.served;
  out["leftHungry"] = s.leftHungry;
  return out;
}

// ---- reading ----

std::int64_t intOr(const Json& object, const char* key, std::int64_t fallback) {
  return asInt(member(object, key), fallback);
}

std::string textOr(const Json& object, const char* key, const std::string& fallback) {
  const Json* value = member(object, key);
  return present(value) ? textForm(value) : fallback;
}

PlotSlot readPlot(const Json& p, std::int64_t now) {
  const std::string soilId = textOr(p, "soilId", "loam");
  const std::string moodId = textOr(p, "moodId", "fresh");
  const std::int64_t moodAt = intOr(p, "moodAt", now);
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
  kitchen.counter.nextAt = now + kFirstCustomerDelayMs;
  if (!k || !k->is_object()) return kitchen;
  kitchen.burners.clear();
  if (const Json* burners = member(*k, "burners"); burners && burners->is_array()) {
    for (const Json& b : *burners) {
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
  if (kitchen.burners.empty()) kitchen.burners.resize(2);
  const Json* counter = member(*k, "counter");
  if (!counter || !counter->is_object()) return kitchen;
  kitchen.counter.nextAt = intOr(*counter, "nextAt", now + kFirstCustomerDelayMs);
  const Json* customers = member(*counter, "customers");
  if (!customers || !customers->is_array()) return kitchen;
  for (const Json& c : *customers) {
    if (!c.is_object()) continue;
    kitchen.counter.customers.push_back(Customer{
        .id = textOr(c, "id", "c-" + std::to_string(now)),
        .face = textOr(c, "face", "🧑"),
        .name = textOr(c, "name", msg("customer_guest")),
        .recipeId = textForm(member(c, "recipeId")),
        .qty = intOr(c, "qty", 1),
        .pay = intOr(c, "pay", 0),
        .arrivedAt = intOr(c, "arrivedAt", now),
        .leavesAt = intOr(c, "leavesAt", now),
    });
  }
  return kitchen;
}

WeatherState readWeather(const Json* w, std::int64_t now) {
  WeatherState weather{
      .id = "clear", .since = now, .nextAt = now + kWeatherPeriodMs, .forecast = {}};
  if (!w || !w->is_object()) return weather;
  weather.id = textOr(*w, "id", "clear");
  weather.since = intOr(*w, "since", now);
  weather.nextAt = intOr(*w, "nextAt", now + kWeatherPeriodMs);
  if (const Json* forecast = member(*w, "forecast"); forecast && forecast->is_array()) {
    for (const Json& entry : *forecast) {
      std::string id = textForm(&entry);
      if (findWeather(id)) weather.forecast.push_back(std::move(id));
    }
  }
  return weather;
}

std::optional<QuestState> readQuest(const Json* q, std::int64_t now) {
  if (!q || !q->is_object()) return std::nullopt;
  const Json* plantId = member(*q, "plantId");
  return QuestState{
      .type = textForm(member(*q, "type")),
      .plantId = present(plantId) ? std::optional<std::string>(textForm(plantId)) : std::nullopt,
      .need = intOr(*q, "need", 1),
      .reward = intOr(*q, "reward", 0),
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

Json serializeGameState(const GameState& state) {
  Json out = Json::object();
  out["credits"] = state.credits;
  Json slots = Json::array();
  for (const PlotSlot& slot : state.slots) slots.push_back(plotJson(slot));
  out["slots"] = std::move(slots);
  Json inventory = Json::object();
  inventory["stock"] = bagJson(state.inventory.stock);
  inventory["items"] = bagJson(state.inventory.items);
  inventory["pantry"] = bagJson(state.inventory.pantry);
  out["inventory"] = std::move(inventory);
  out["harvested"] = state.harvested;
  out["farmXp"] = state.farmXp ? Json(*state.farmXp) : Json(nullptr);
  out["dug"] = state.dug;
  out["kitchen"] = kitchenJson(state.kitchen);
  Json weather = Json::object();
  weather["id"] = state.weather.id;
  weather["since"] = state.weather.since;
  weather["nextAt"] = state.weather.nextAt;
  weather["forecast"] = state.weather.forecast;
  out["weather"] = std::move(weather);
  out["quest"] = questJson(state.quest);
  out["stats"] = statsJson(state.stats);
  out["lastPestCheck"] = state.lastPestCheck;
  out["upgrades"] = bagJson(state.upgrades);
  out["kitchenRep"] = state.kitchenRep;
  out["lastActiveAt"] = state.lastActiveAt;
  out["questReadyAt"] = state.questReadyAt;
  return out;
}

std::int64_t asInt(const Json* value, std::int64_t fallback) {
  if (!value) return fallback;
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
  return parseWholeNumber(trimSpace(textForm(value))).value_or(fallback);
}

std::string textForm(const Json* value) {
  if (!value) return "null";
  if (value->is_string()) return value->get<std::string>();
  return value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool asFlag(const Json* value) { return value && value->is_boolean() && value->get<bool>(); }

void copyBag(Bag& bag, const Json& object) {
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items()) {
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
  if (stock && stock->is_object()) {
    copyBag(inv.stock, *stock);
    if (items) copyBag(inv.items, *items);
    if (pantry) copyBag(inv.pantry, *pantry);
    return inv;
  }
  const Json* seeds = member(*object, "seeds");
  const Json* crops = member(*object, "crops");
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
  for (std::string_view id : plantIds()) {
    const std::int64_t sum =
        satAdd(seeds ? asInt(member(*seeds, id), 0) : 0, crops ? asInt(member(*crops, id), 0) : 0);
    if (sum > 0) inv.stock.set(id, sum);
  }
  return inv;
}

std::optional<GameState> parseStateUnhydrated(const Json& object, std::int64_t now) {
  const Json* slots = member(object, "slots");
  if (!slots || !slots->is_array() || (slots->size() != 24 && slots->size() != 32)) {
    return std::nullopt;
  }
  GameState state;
  state.credits = intOr(object, "credits", 0);
  for (const Json& p : *slots) {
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
  state.kitchenRep = std::clamp<std::int64_t>(intOr(object, "kitchenRep", 0), 0, kKitchenRepCap);
  const Json* lastActive = member(object, "lastActiveAt");
  state.lastActiveAt = present(lastActive) ? asInt(lastActive, now) : now;
  state.questReadyAt = intOr(object, "questReadyAt", 0);
  return state;
}

std::optional<GameState> parseState(const Json& object, std::int64_t now) {
  auto state = parseStateUnhydrated(object, now);
  if (state) hydrate(*state, now, nullptr);
  return state;
}

}  // namespace velmora
