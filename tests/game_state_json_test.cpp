/*
 * Tests the game-state JSON layer: writing a game with serializeGameState and gameStateText,
 * reading it back with parseStateUnhydrated and parseState, the integer, clamp and default rules
 * of the reader, and the unreadParts report of damaged saves. The builders layer on each other:
 * busyGame starts from richGame, and oddStrings and extremeNumbers start from those, so a change
 * to richGame reaches every case built on it. treeOf and its helpers build a reference tree in the
 * save's member order, and the text writer must reproduce that tree's dump byte for byte at
 * several indents. readWithLiteral splices raw number text into a save so the root parser sees
 * literals exactly as written.
 */
#include "state/game_state_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/default_state.h"
#include "game/kitchen.h"
#include "game/soil.h"
#include "state/file_persist_store.h"
#include "state/unread_parts.h"
#include "test_support.h"
#include "util/checked.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;

// Fixed clock handed to every builder and reader, so members the reader fills from "now" (such as
// kNow + 40000 for the counter) can be checked exactly.
constexpr std::int64_t kNow = 1'700'000'000'000;

// A game that uses every member and every plot shape.
GameState richGame() {
  // A fixed seed makes createDefaultState give the same game on every run, so equality checks stay
  // repeatable.
  SeededRandom random(5);
  GameState state = createDefaultState(kNow, random);
  state.credits = 1234;
  // Slot 3 sets every optional plant member, so it is the plot that writes both shooUntil and
  // shooYieldPenalty, the longest key list the order test expects.
  state.slots[3] = PlotSlot::plant({.moodAt = kNow - 5,
                                    .moodId = "tired",
                                    .plantId = "carrot",
                                    .plantedAt = kNow - 1000,
                                    .soilId = "rich",
                                    .waters = 2,
                                    .fert = true,
                                    .pest = true,
                                    .shooUntil = kNow + 3000,
                                    .shooYieldPenalty = true});
  // Slot 4 leaves the shoo members unset, so its written plot stops at "pest".
  state.slots[4] = PlotSlot::plant(
      {.moodAt = kNow, .moodId = "fresh", .plantId = "grass", .plantedAt = kNow, .soilId = "loam"});
  // Slot 5 is an obstacle plot, which writes obstacleId instead of the plant members.
  state.slots[5] = PlotSlot::obstacle("clay", "blessed", kNow, "beehive");
  state.inventory.pantry.set("salad", 2);
  state.inventory.stock.set("mystery", 3);  // unknown ids survive
  state.harvested = 7;
  state.farmXp = 99;
  state.dug = 4;
  // One burner with its outcome set to false, one empty burner (written as null), and one whose
  // outcome is unset (its succeeded is written as null).
  state.kitchen.burners = {BurnerJob{"salad", kNow, kNow + 9000, true, false}, std::nullopt,
                           BurnerJob{"soup", kNow, kNow + 1, false, std::nullopt}};
  state.kitchen.counter.customers.push_back(
      Customer{"c-1", "👵", "Zofia Łęcka", "salad", 2, 40, kNow, kNow + 60000});
  state.kitchen.counter.nextAt = kNow + 777;
  state.weather = WeatherState{
      .id = "rain", .since = kNow - 1, .nextAt = kNow + 2, .forecast = {"clear", "storm"}};
  state.quest = QuestState{"harvest", "carrot", 10, 50, 5, "Zbierz marchew", 3, "quest-1"};
  state.stats = GameStats{1, 2, 3, 4, 5, 6, 7};
  state.lastPestCheck = kNow - 50000;
  state.upgrades.set("cookskill", 2);
  state.upgrades.set("fieldrow", 1);
  state.kitchenRep = 12;
  state.lastActiveAt = kNow - 9;
  state.questReadyAt = kNow + 300000;
  return state;
}

// The reference layout: the game built as an ordered JSON tree, member by member, as the save
// format is defined. The text writer must give the bytes this tree dumps.
Json treeOfBag(const Bag& bag) {
  // Members are added in the bag's own iteration order, and the comparisons are byte for byte, so
  // the writer must walk a bag in that same order.
  Json out = Json::object();
  for (const auto& [id, count] : bag) out[id] = count;
  return out;
}

Json treeOfPlot(const PlotSlot& slot) {
  Json out = Json::object();
  // Every plot type writes these four members first; an empty plot writes nothing more.
  out["type"] = std::string(slotTypeName(slot.type));
  out["soilId"] = slot.soilId;
  out["moodId"] = slot.moodId;
  out["moodAt"] = slot.moodAt;
  if (slot.type == SlotType::plant) {
    // Absent optional ids are written as JSON null rather than left out, so plant plots always
    // carry plantId and plantedAt.
    out["plantId"] = slot.plantId ? Json(*slot.plantId) : Json(nullptr);
    out["plantedAt"] = slot.plantedAt ? Json(*slot.plantedAt) : Json(nullptr);
    out["waters"] = slot.waters;
    out["fert"] = slot.fert;
    out["pest"] = slot.pest;
    // The shoo members are left out when unset, unlike the ids above; that is why plot 4's key
    // list has no shooUntil.
    if (slot.shooUntil) out["shooUntil"] = *slot.shooUntil;
    if (slot.shooYieldPenalty) out["shooYieldPenalty"] = true;
  } else if (slot.type == SlotType::obstacle) {
    out["obstacleId"] = slot.obstacleId ? Json(*slot.obstacleId) : Json(nullptr);
  }
  return out;
}

Json treeOfKitchen(const KitchenState& kitchen) {
  // Empty burners stay in the list as null, so each burner keeps its position in the array.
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
  // The counter object holds customers first and nextAt second; the writer has to follow this
  // order.
  Json counter = Json::object();
  counter["customers"] = std::move(customers);
  counter["nextAt"] = kitchen.counter.nextAt;
  Json out = Json::object();
  out["burners"] = std::move(burners);
  out["counter"] = std::move(counter);
  return out;
}

Json treeOfQuest(const std::optional<QuestState>& quest) {
  // With no quest, the member is still written, as null, so "quest" keeps its place in the member
  // order.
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

Json treeOf(const GameState& state) {
  // Members are inserted in the order the order test lists, from credits to questReadyAt; the
  // tree's dump depends on that insertion order.
  Json out = Json::object();
  out["credits"] = state.credits;
  Json slots = Json::array();
  for (const PlotSlot& slot : state.slots) slots.push_back(treeOfPlot(slot));
  out["slots"] = std::move(slots);
  // The inventory always writes all three bags, in the order stock, items, pantry, even when a bag
  // is empty.
  Json inventory = Json::object();
  inventory["stock"] = treeOfBag(state.inventory.stock);
  inventory["items"] = treeOfBag(state.inventory.items);
  inventory["pantry"] = treeOfBag(state.inventory.pantry);
  out["inventory"] = std::move(inventory);
  out["harvested"] = state.harvested;
  // A missing farmXp is written as null rather than left out.
  out["farmXp"] = state.farmXp ? Json(*state.farmXp) : Json(nullptr);
  out["dug"] = state.dug;
  out["kitchen"] = treeOfKitchen(state.kitchen);
  Json weather = Json::object();
  weather["id"] = state.weather.id;
  weather["since"] = state.weather.since;
  weather["nextAt"] = state.weather.nextAt;
  weather["forecast"] = state.weather.forecast;
  out["weather"] = std::move(weather);
  out["quest"] = treeOfQuest(state.quest);
  const GameStats& s = state.stats;
  // The pairs of this initializer list are the member order of "stats" in the dump.
  out["stats"] = Json{{"watered", s.watered},
                      {"pestsCleared", s.pestsCleared},
                      {"sold", s.sold},
                      {"cooked", s.cooked},
                      {"burned", s.burned},
                      {"served", s.served},
                      {"leftHungry", s.leftHungry}};
  out["lastPestCheck"] = state.lastPestCheck;
  out["upgrades"] = treeOfBag(state.upgrades);
  out["kitchenRep"] = state.kitchenRep;
  out["lastActiveAt"] = state.lastActiveAt;
  out["questReadyAt"] = state.questReadyAt;
  return out;
}

std::string dumped(const Json& value, int indent) {
  // Indent -1 dumps on one line and 0 puts each member on its own line with no indent. With
  // ensure_ascii off, UTF-8 is kept as raw bytes, and the replace handler turns invalid UTF-8 into
  // U+FFFD instead of throwing, which the odd-string case relies on.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// A 32-plot garden with every kind of plot, and every burner and counter shape in the kitchen.
GameState busyGame() {
  GameState state = richGame();
  SeededRandom random(6);
  // Grows the garden to 32 plots, filling the new places with copies of one empty plot; the loop
  // then overwrites plots from index 6 on.
  state.slots.resize(32, makeEmptyPlot("sand", "tired", kNow - 7));
  // Index mod 4 picks the kind: 0 gives an obstacle (beehive at multiples of 8, stone otherwise),
  // 1 and 2 give a plant, and 3 leaves the plot as it was. For example, i = 6 is a coconut with 0
  // waters, i = 8 a beehive, i = 12 a stone, and i = 14 a carrot-free coconut with a pest and
  // shooUntil = kNow.
  for (int i = 6; i < 32; ++i) {
    if (i % 4 == 0) {
      state.slots[i] = PlotSlot::obstacle("loam", "fresh", kNow + i, i % 8 ? "stone" : "beehive");
    } else if (i % 4 != 3) {
      state.slots[i] = PlotSlot::plant(
          {.moodAt = kNow - i,
           .moodId = "fresh",
           .plantId = i % 2 ? "carrot" : "coconut",
           .plantedAt = kNow - 1000 * i,
           .soilId = "rich",
           .waters = i % 3,
           .fert = i % 5 == 0,
           .pest = i % 7 == 0,
           .shooUntil = i % 7 == 0 ? std::optional<std::int64_t>(kNow) : std::nullopt});
    }
  }
  // Clears the optional ids on slot 7 and on slot 8, which the loop made an obstacle, so plots
  // with absent ids are written too.
  state.slots[7].plantId.reset();
  state.slots[7].plantedAt.reset();
  state.slots[8].obstacleId.reset();
  // A fourth burner whose outcome is true, so true, false and unset outcomes all appear.
  state.kitchen.burners.push_back(BurnerJob{"salad", kNow, kNow + 5, false, true});
  // Adds customers c-2 to c-5 with qty 1 to 4 and pay 0, 10, 20 and 30, including a zero payment.
  for (int i = 0; i < 4; ++i) {
    state.kitchen.counter.customers.push_back(Customer{"c-" + std::to_string(i + 2), "🧔", "Rye",
                                                       "soup", i + 1, 10 * i, kNow, kNow + i});
  }
  state.upgrades.set("hive", 3);
  return state;
}

// Texts the writer must escape exactly as the tree's dump does.
GameState oddStrings() {
  GameState state = richGame();
  // Covers the characters JSON must escape, the unescaped slash, control bytes, multi-byte UTF-8,
  // byte runs that are not valid UTF-8, and empty text. The NUL is appended as its own std::string
  // because a char literal would end at it.
  const std::string odd[] = {
      "quote \" and backslash \\ and slash /",
      std::string("controls \b\f\n\r\t \x01\x1f\x7f end") + std::string(1, '\0') + "nul",
      "emoji 🧑‍🌾👵🏽 ☀️ Zażółć gęślą jaźń",
      "bad \xff lead, \xc3 cut, \xe2\x82 cut short, \xed\xa0\x80 surrogate",
      "overlong \xc0\xaf and \xe0\x80\xaf, too high \xf4\x90\x80\x80, stray \x80\xbf",
      "ends cut \xf0\x9f\x8d",
      "",
  };
  state.kitchen.counter.customers.clear();
  for (const std::string& text : odd) {
    // Each text fills every string member of a customer, so each string is written as an id, a
    // face, a name and a recipe id.
    state.kitchen.counter.customers.push_back(Customer{text, text, text, text, 1, 1, kNow, kNow});
    // Empty text gets the stock key "x" instead of its own value.
    state.inventory.stock.set(text.empty() ? "x" : text, 1);
  }
  // Puts the odd strings into quest, weather and plot members too. Slot 5 is an obstacle in
  // richGame, so its obstacleId is written.
  state.quest->label = odd[1];
  state.quest->plantId = odd[3];
  state.weather.forecast = {odd[0], odd[2], odd[4]};
  state.slots[3].soilId = odd[3];
  state.slots[5].obstacleId = odd[5];
  return state;
}

// Every number at the ends of its range.
GameState extremeNumbers() {
  GameState state = busyGame();
  // next() cycles through min, max, -1 and 0. Traced: credits = min, harvested = max, farmXp = -1,
  // dug = 0, kitchenRep = min, lastPestCheck = max, lastActiveAt = -1, questReadyAt = 0.
  const std::int64_t ends[] = {kInt64Min, kInt64Max, -1, 0};
  int k = 0;
  const auto next = [&] { return ends[k++ % 4]; };
  state.credits = next();
  state.harvested = next();
  state.farmXp = next();
  state.dug = next();
  state.kitchenRep = next();
  state.lastPestCheck = next();
  state.lastActiveAt = next();
  state.questReadyAt = next();
  // Elements of a braced list are evaluated left to right, so the stats take min, max, -1, 0, min,
  // max, -1 in member order.
  state.stats = GameStats{next(), next(), next(), next(), next(), next(), next()};
  // waters is an int, so its own range ends test a second integer width in the writer.
  state.slots[3].waters = std::numeric_limits<int>::min();
  state.slots[4].waters = std::numeric_limits<int>::max();
  state.slots[3].moodAt = kInt64Min;
  state.slots[3].shooUntil = kInt64Max;
  state.inventory.stock.set("carrot", kInt64Max);
  state.kitchen.counter.customers[0].pay = kInt64Min;
  state.kitchen.counter.nextAt = kInt64Max;
  state.weather.since = kInt64Min;
  return state;
}

// The smallest game the reader takes: only a "slots" array of n empty objects, with every other
// member defaulted.
Json plotsOf(std::size_t n) {
  Json slots = Json::array();
  for (std::size_t i = 0; i < n; ++i) slots.push_back(Json::object());
  return Json{{"slots", slots}};
}

TEST(GameStateJson, RoundTripKeepsEveryField) {
  const GameState state = richGame();
  const Json written = serializeGameState(state);
  // Going through dump and parse tests the real text path. Reading at kNow + 5 instead of kNow
  // means any member refilled from the clock instead of read back would break the equality.
  const auto read = parseStateUnhydrated(Json::parse(written.dump()), kNow + 5);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, state);
}

TEST(GameStateJson, WritesMembersInOrderAndPlotsWithTheirOwnMembers) {
  const Json written = serializeGameState(richGame());
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"credits", "slots", "inventory", "harvested", "farmXp", "dug",
                                      "kitchen", "weather", "quest", "stats", "lastPestCheck",
                                      "upgrades", "kitchenRep", "lastActiveAt", "questReadyAt"}));
  // Lists the member names of plot i in the order they were written.
  auto plotKeys = [&](int i) {
    std::vector<std::string> out;
    for (const auto& [key, value] : written["slots"][i].items()) out.push_back(key);
    return out;
  };
  EXPECT_EQ(plotKeys(3),
            (std::vector<std::string>{"type", "soilId", "moodId", "moodAt", "plantId", "plantedAt",
                                      "waters", "fert", "pest", "shooUntil", "shooYieldPenalty"}));
  EXPECT_EQ(plotKeys(4), (std::vector<std::string>{"type", "soilId", "moodId", "moodAt", "plantId",
                                                   "plantedAt", "waters", "fert", "pest"}));
  EXPECT_EQ(plotKeys(5),
            (std::vector<std::string>{"type", "soilId", "moodId", "moodAt", "obstacleId"}));
  // Non-ASCII text is written as itself.
  EXPECT_NE(written.dump(2, ' ', false).find("Zofia Łęcka"), std::string::npos);
}

TEST(GameStateJson, TextIsByteForByteTheTreesDump) {
  GameState empty;
  empty.kitchen.burners.clear();
  empty.weather.forecast.clear();
  // Each case is checked at the writer's default indent, at 2 and at 0, and then nested inside a
  // root object.
  const struct {
    const char* name;
    GameState state;
  } cases[] = {
      {"fresh",
       [] {
         SeededRandom random(1);
         return createDefaultState(kNow, random);
       }()},
      {"rich", richGame()},
      {"busy 32 plots", busyGame()},
      {"odd strings", oddStrings()},
      {"extreme numbers", extremeNumbers()},
      {"empty lists and no quest", empty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Json tree = treeOf(c.state);
    EXPECT_EQ(gameStateText(c.state), dumped(tree, -1));
    EXPECT_EQ(gameStateText(c.state, 2), dumped(tree, 2));
    EXPECT_EQ(gameStateText(c.state, 0), dumped(tree, 0));
    // Nested one level deep, as the save file's root holds it.
    std::string root;
    // The root writer indents by 2. raw() inserts text made by gameStateText at indent 2 and depth
    // 1, so its lines must already line up with the root; tree() writes a parsed value, and its
    // meta has empty arrays and objects to check how empty containers are printed.
    JsonTextWriter w(root, 2);
    w.beginObject();
    w.key("game-state");
    w.raw(gameStateText(c.state, 2, 1));
    w.key("meta");
    w.tree(Json::parse(R"({"locale": "pl", "list": [1, {"a": []}], "o": {}})"));
    w.endObject();
    Json rootTree = Json::object();
    rootTree["game-state"] = tree;
    rootTree["meta"] = Json::parse(R"({"locale": "pl", "list": [1, {"a": []}], "o": {}})");
    EXPECT_EQ(root, dumped(rootTree, 2));
  }
}

TEST(GameStateJson, RejectsAFieldThatIsNot24Or32Plots) {
  // Only 24 or 32 plots are accepted. Other counts, slots that are not an array, and a game with
  // no slots are all rejected.
  for (std::size_t n : {0u, 23u, 25u, 40u}) {
    EXPECT_FALSE(parseStateUnhydrated(plotsOf(n), kNow)) << n;
  }
  EXPECT_FALSE(parseStateUnhydrated(Json{{"slots", Json::object()}}, kNow));
  EXPECT_FALSE(parseStateUnhydrated(Json::object(), kNow));
  EXPECT_TRUE(parseStateUnhydrated(plotsOf(24), kNow));
  EXPECT_TRUE(parseStateUnhydrated(plotsOf(32), kNow));
}

TEST(GameStateJson, ReadsPlotsByTheirIds) {
  Json game = plotsOf(24);
  // A plant without plantId is still read: its plantedAt defaults to now and waters to 0.
  game["slots"][0] = Json{{"type", "plant"}};
  // The ids decide the type over the "type" member: an obstacleId makes an obstacle and a plantId
  // makes a plant.
  game["slots"][1] = Json{{"type", "empty"}, {"obstacleId", "stone"}};
  game["slots"][2] = Json{{"type", "obstacle"}, {"plantId", "carrot"}};
  // An unknown soil falls back to loam, and a mood that is not text falls back to fresh.
  game["slots"][3] = Json{{"type", "empty"}, {"soilId", "granite"}, {"moodId", 5}};
  // A plot that is not an object becomes an empty loam plot with a fresh mood at now.
  game["slots"][4] = 17;
  const auto state = parseStateUnhydrated(game, kNow);
  ASSERT_TRUE(state);
  const auto& s = state->slots;
  EXPECT_EQ(s[0].type, SlotType::plant);
  EXPECT_EQ(s[0].plantId, "null");
  EXPECT_EQ(s[0].plantedAt, kNow);
  EXPECT_EQ(s[0].waters, 0);
  EXPECT_EQ(s[1].type, SlotType::obstacle);
  EXPECT_EQ(s[1].obstacleId, "stone");
  EXPECT_EQ(s[2].type, SlotType::plant);
  EXPECT_EQ(s[2].plantId, "carrot");
  EXPECT_EQ(s[3].soilId, "loam");
  EXPECT_EQ(s[3].moodId, "fresh");
  EXPECT_EQ(s[4], makeEmptyPlot("loam", "fresh", kNow));
}

TEST(GameStateJson, IntegerReading) {
  struct Case {
    Json value;
    std::int64_t expected;
  };
  // asInt reads the value at the pointer: whole numbers as they are, fractions cut toward zero
  // (2.9 gives 2 and -2.9 gives -2), and numeric text trimmed of spaces. Any other type gives the
  // fallback, which is 9 here.
  const Case cases[] = {
      {Json(42), 42},
      {Json(-7), -7},
      {Json(2.9), 2},
      {Json(-2.9), -2},
      {Json("15"), 15},
      {Json(" 15 "), 15},
      {Json("x"), 9},
      {Json(true), 9},
      {Json(nullptr), 9},
      {Json::array(), 9},
      // Numbers beyond the int64 range stop at its nearest end; text must parse to fit.
      {Json(1e300), kInt64Max},
      {Json(-1e300), kInt64Min},
      {Json(9223372036854775808.0), kInt64Max},
      {Json(18446744073709551615u), kInt64Max},
      {Json(-9223372036854775807 - 1), kInt64Min},
      {Json("99999999999999999999"), 9},
      {Json("1e999"), 9},
  };
  for (const Case& c : cases) EXPECT_EQ(asInt(&c.value, 9), c.expected) << c.value.dump();
  // A null pointer, meaning a member that is missing, also gives the fallback.
  EXPECT_EQ(asInt(nullptr, 9), 9);
}

TEST(GameStateJson, InventoryLayouts) {
  // In the older layout, seeds and crops are summed per id into stock (carrot 2 + 3 = 5), and ids
  // the catalogue does not know, such as "rock", are dropped.
  const Json older = Json::parse(
      R"({"seeds": {"carrot": 2, "rock": 4}, "crops": {"carrot": 3, "rock": 9},
          "items": {"watercan": 1}})");
  const Inventory a = normalizeInventory(&older);
  EXPECT_EQ(a.stock.entries(), (std::vector<Bag::Entry>{{"carrot", 5}}));
  EXPECT_EQ(a.items.entries(), (std::vector<Bag::Entry>{{"watercan", 1}}));

  // A flat inventory is split by id into stock and items; zero counts and unknown ids are dropped.
  const Json flat = Json::parse(R"({"carrot": 4, "watercan": 2, "rock": 7, "grass": 0})");
  const Inventory b = normalizeInventory(&flat);
  EXPECT_EQ(b.stock.entries(), (std::vector<Bag::Entry>{{"carrot", 4}}));
  EXPECT_EQ(b.items.entries(), (std::vector<Bag::Entry>{{"watercan", 2}}));

  // In the current layout an unknown stock id is kept, numeric text counts (so "3" reads as 3),
  // zero counts are dropped, and a bag that is not an object reads empty.
  const Json current = Json::parse(
      R"({"stock": {"rock": 2, "grass": 0, "clover": "3"}, "items": 5, "pantry": {"soup": 1}})");
  const Inventory c = normalizeInventory(&current);
  EXPECT_EQ(c.stock.entries(), (std::vector<Bag::Entry>{{"rock", 2}, {"clover", 3}}));
  EXPECT_TRUE(c.items.empty());
  EXPECT_EQ(c.pantry.entries(), (std::vector<Bag::Entry>{{"soup", 1}}));

  const Json notAnObject = Json::array();
  EXPECT_EQ(normalizeInventory(&notAnObject), Inventory{});
}

TEST(GameStateJson, ClampsAndDefaults) {
  Json game = plotsOf(24);
  // A negative reputation is raised to 0, a tier-0 upgrade is dropped, and a fractional tier is
  // cut (2.9 gives 2).
  game["kitchenRep"] = -5;
  game["upgrades"] = Json{{"hive", 0}, {"cookskill", 2.9}};
  // An empty burner list is refilled to two burners, and a missing counter gets nextAt = kNow +
  // 40000.
  game["kitchen"] = Json{{"burners", Json::array()}};
  game["weather"] = Json{{"id", "rain"}};
  // A null farmXp stays absent in the unhydrated read; only parseState fills it in.
  game["farmXp"] = nullptr;
  auto state = parseStateUnhydrated(game, kNow);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->kitchenRep, 0);
  EXPECT_EQ(state->upgrades.entries(), (std::vector<Bag::Entry>{{"cookskill", 2}}));
  EXPECT_EQ(state->kitchen.burners.size(), 2u);
  EXPECT_EQ(state->kitchen.counter.nextAt, kNow + 40000);
  EXPECT_EQ(state->weather.nextAt, kNow + 300000);
  EXPECT_FALSE(state->farmXp);
  EXPECT_EQ(state->lastActiveAt, kNow);
  EXPECT_EQ(state->lastPestCheck, kNow);

  // Reputation is capped at 2^30, so 5,000,000,000 reads as 1073741824.
  game["kitchenRep"] = 5'000'000'000;
  EXPECT_EQ(parseStateUnhydrated(game, kNow)->kitchenRep, 1073741824);
}

// The game of richGame() with the member at `pointer` written as the raw `literal`, read through
// the save file's root parse.
std::optional<GameState> readWithLiteral(const std::string& pointer, const std::string& literal) {
  // The sentinel must occur only once in the dumped text, since only its first occurrence is
  // replaced.
  const std::string sentinel = "31415926535";
  Json game = serializeGameState(richGame());
  game[Json::json_pointer(pointer)] = std::stoll(sentinel);
  Json root = Json::object();
  root["game-state"] = std::move(game);
  std::string text = root.dump();
  // Swapping text after the dump lets a literal such as 1e999 or 18446744073709551615 reach the
  // parser exactly as written, which an in-memory value would not do on being dumped.
  text.replace(text.find(sentinel), sentinel.size(), literal);
  const std::optional<Json> parsed = parseRoot(text);
  if (!parsed) return std::nullopt;
  // Reading through parseRoot tests the root parser's own number handling, not only that of the
  // game reader.
  return parseStateUnhydrated(parsed->at("game-state"), kNow);
}

TEST(GameStateJson, OutOfRangeNumbersReadAsTheClampOrTheDefault) {
  using Read = std::int64_t (*)(const GameState&);
  const Read credits = [](const GameState& s) { return s.credits; };
  const Read rep = [](const GameState& s) { return s.kitchenRep; };
  const Read stock = [](const GameState& s) { return s.inventory.stock.get("mystery"); };
  const Read xp = [](const GameState& s) { return s.farmXp.value_or(-1); };
  const Read moodAt = [](const GameState& s) { return s.slots[3].moodAt; };
  const Read plantedAt = [](const GameState& s) { return s.slots[3].plantedAt.value_or(-1); };
  const Read shooUntil = [](const GameState& s) { return s.slots[3].shooUntil.value_or(-1); };
  const Read readyAt = [](const GameState& s) { return s.kitchen.burners[0]->readyAt; };
  const Read leavesAt = [](const GameState& s) { return s.kitchen.counter.customers[0].leavesAt; };
  const Read qty = [](const GameState& s) { return s.kitchen.counter.customers[0].qty; };
  const Read pay = [](const GameState& s) { return s.kitchen.counter.customers[0].pay; };
  const Read tier = [](const GameState& s) { return s.upgrades.get("cookskill"); };
  const Read reward = [](const GameState& s) { return s.quest ? s.quest->reward : -1; };
  constexpr std::int64_t kRepCap = 1073741824;
  const struct {
    const char* pointer;
    const char* literal;
    Read read;
    std::int64_t expected;
  } cases[] = {
      {"/credits", "9223372036854775807", credits, kInt64Max},
      {"/credits", "-9223372036854775808", credits, kInt64Min},
      {"/credits", "9007199254740993", credits, 9007199254740993},
      {"/credits", "1e19", credits, kInt64Max},
      {"/credits", "-1e19", credits, kInt64Min},
      {"/credits", "18446744073709551615", credits, kInt64Max},
      {"/credits", "1e999", credits, 0},
      {"/credits", "-1e999", credits, 0},
      {"/kitchenRep", "9223372036854775807", rep, kRepCap},
      {"/kitchenRep", "1e19", rep, kRepCap},
      {"/kitchenRep", "9007199254740991", rep, kRepCap},
      {"/kitchenRep", "-1e19", rep, 0},
      {"/kitchenRep", "1E400", rep, 0},
      {"/inventory/stock/mystery", "1e19", stock, kInt64Max},
      {"/inventory/stock/mystery", "-9223372036854775808", stock, 0},
      {"/inventory/stock/mystery", "1e999", stock, 0},
      {"/farmXp", "1e19", xp, kInt64Max},
      {"/farmXp", "-1e999", xp, 0},
      {"/slots/3/moodAt", "-1e19", moodAt, kInt64Min},
      {"/slots/3/moodAt", "-1e999", moodAt, kNow},
      {"/slots/3/plantedAt", "1e999", plantedAt, kNow},
      {"/slots/3/shooUntil", "1e999", shooUntil, 0},
      {"/kitchen/burners/0/readyAt", "1e999", readyAt, kNow},
      {"/kitchen/counter/customers/0/leavesAt", "1e19", leavesAt, kInt64Max},
      {"/kitchen/counter/customers/0/leavesAt", "-1e999", leavesAt, kNow},
      // A customer orders at least one dish and pays nothing below zero.
      {"/kitchen/counter/customers/0/qty", "0", qty, 1},
      {"/kitchen/counter/customers/0/qty", "-3", qty, 1},
      {"/kitchen/counter/customers/0/qty", "-9223372036854775808", qty, 1},
      {"/kitchen/counter/customers/0/qty", "-1e999", qty, 1},
      {"/kitchen/counter/customers/0/qty", "9223372036854775807", qty, kInt64Max},
      {"/kitchen/counter/customers/0/pay", "-50", pay, 0},
      {"/kitchen/counter/customers/0/pay", "-9223372036854775808", pay, 0},
      {"/kitchen/counter/customers/0/pay", "-1e19", pay, 0},
      {"/kitchen/counter/customers/0/pay", "0", pay, 0},
      {"/kitchen/counter/customers/0/pay", "1e19", pay, kInt64Max},
      {"/upgrades/cookskill", "1e19", tier, kInt64Max},
      {"/quest/reward", "-50", reward, 0},
      {"/quest/reward", "-9223372036854775808", reward, 0},
      {"/quest/reward", "1e19", reward, kInt64Max},
  };
  // Each case rewrites one member of richGame and checks both that member and that the rest of the
  // game was still read.
  for (const auto& c : cases) {
    const auto state = readWithLiteral(c.pointer, c.literal);
    ASSERT_TRUE(state) << c.pointer << " = " << c.literal;
    EXPECT_EQ(c.read(*state), c.expected) << c.pointer << " = " << c.literal;
    // dug = 4 comes from richGame, which shows that one bad value does not stop the rest of the
    // read.
    EXPECT_EQ(state->dug, 4) << "the rest of the game is read";
  }
}

// A customer edited to order no dish or to pay below zero is served as any other: for a dish
// from the pantry, never for money out of the balance.
TEST(GameStateJson, AnEditedCustomerIsServedForADishAndNeverCharges) {
  const struct {
    Json qty;
    Json pay;
  } cases[] = {
      {0, 10}, {-3, 10}, {1, -50}, {0, kInt64Min}, {"-1", "-50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("qty " + c.qty.dump() + ", pay " + c.pay.dump());
    Json game = plotsOf(24);
    game["credits"] = 100;
    game["inventory"] = Json{{"stock", Json::object()}, {"pantry", Json{{"fodder", 3}}}};
    Json customer = {{"recipeId", "fodder"},
                     {"qty", c.qty},
                     {"pay", c.pay},
                     {"arrivedAt", kNow},
                     {"leavesAt", kNow + 60000}};
    game["kitchen"] = Json{{"counter", Json{{"customers", Json::array({customer})}}}};
    // parseState fully prepares the game, as serveCustomer expects.
    auto state = parseState(game, kNow);
    ASSERT_TRUE(state);
    const auto served = serveCustomer(*state, 0, kNow);
    ASSERT_TRUE(served.ok) << served.error.value_or("");
    EXPECT_GE(served.extras.earned, 0);
    // Credits grow by exactly the amount earned, which is never negative, so a negative pay can
    // never take credits away.
    EXPECT_EQ(state->credits, 100 + served.extras.earned);
    EXPECT_EQ(state->inventory.pantry.get("fodder"), 2) << "one dish was taken";
    EXPECT_TRUE(state->kitchen.counter.customers.empty());
  }
}

TEST(GameStateJson, CustomerDefaultsFollowTheLanguage) {
  Json game = plotsOf(24);
  // The customer given as the number 3 is dropped, which is why only one customer remains.
  game["kitchen"] = Json::parse(R"({"counter": {"customers": [{"recipeId": "soup"}, 3]}})");
  // LangScope sets the language to Polish for this scope, and the default customer name and face
  // are chosen from it.
  LangScope polish(AppLang::pl);
  const auto state = parseStateUnhydrated(game, kNow);
  ASSERT_TRUE(state);
  ASSERT_EQ(state->kitchen.counter.customers.size(), 1u);
  const Customer& c = state->kitchen.counter.customers[0];
  EXPECT_EQ(c.name, "Gość");
  EXPECT_EQ(c.face, "🧑");
  // A customer with no id gets "c-" followed by the read time.
  EXPECT_EQ(c.id, "c-" + std::to_string(kNow));
  EXPECT_EQ(c.qty, 1);
}

TEST(GameStateJson, ForecastKeepsOnlyWeatherIds) {
  Json game = plotsOf(24);
  // Only known weather ids are kept in the forecast: "hail" is unknown and 3 is not text, so both
  // are dropped.
  game["weather"] = Json::parse(R"({"id": "clear", "forecast": ["rain", "hail", 3, "clear"]})");
  const auto state = parseStateUnhydrated(game, kNow);
  EXPECT_EQ(state->weather.forecast, (std::vector<std::string>{"rain", "clear"}));
}

TEST(GameStateJson, ParseStateMakesTheGameReady) {
  Json game = serializeGameState(richGame());
  // parseState also replaces unknown ids: the soil granite with loam, the weather hail with clear,
  // and it fills a null farmXp.
  game["slots"][0]["soilId"] = "granite";
  game["weather"]["id"] = "hail";
  game["farmXp"] = nullptr;
  const auto state = parseState(game, kNow);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->slots[0].soilId, "loam");
  EXPECT_EQ(state->weather.id, "clear");
  EXPECT_TRUE(state->farmXp);
}

// The game of richGame as the save holds it, every id in it one the catalogues know.
Json knownRichGame() {
  // Drops the unknown "mystery" stock and swaps the pantry for a known dish, so the unchanged save
  // reads with no unread parts.
  GameState state = richGame();
  state.inventory.stock.erase("mystery");
  state.inventory.pantry = {};
  state.inventory.pantry.set("green_salad", 2);
  return serializeGameState(state);
}

TEST(UnreadParts, NamesWhatWasThereButCouldNotBeReadAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(Json&)> damage;
    std::vector<std::string> parts;
  };
  // Each case damages a copy of the known game and lists the top-level members the report must
  // name. A member that has been damaged is named, while a missing member, an extra member, the
  // older flat inventory, or a number written as text are not counted as a loss.
  const Case cases[] = {
      {"as saved", [](Json&) {}, {}},
      {"a flipped member name",
       [](Json& g) {
         g["kitchan"] = g["kitchen"];
         g.erase("kitchen");
       },
       {"kitchen"}},
      {"a flipped upgrade id", [](Json& g) { g["upgrades"]["cookskilm"] = 2; }, {"upgrades"}},
      {"a count under no plant",
       [](Json& g) { g["inventory"]["stock"]["carrkt"] = 3; },
       {"inventory"}},
      {"a word for a number", [](Json& g) { g["credits"] = "lots"; }, {"credits"}},
      {"a list for the kitchen", [](Json& g) { g["kitchen"] = Json::array(); }, {"kitchen"}},
      {"a flipped customer member",
       [](Json& g) {
         Json& c = g["kitchen"]["counter"]["customers"][0];
         c["paz"] = c["pay"];
         c.erase("pay");
       },
       {"kitchen"}},
      {"a plot flag in words", [](Json& g) { g["slots"][3]["fert"] = "yes"; }, {"slots"}},
      {"two parts, in the save's order",
       [](Json& g) {
         // When two parts are named, they come in the save's member order, so weather comes before
         // stats.
         g["stats"] = 5;
         g["weather"]["forecast"] = "rain";
       },
       {"weather", "stats"}},
      // What older and newer copies write is no loss.
      {"an older save without a kitchen", [](Json& g) { g.erase("kitchen"); }, {}},
      {"a member of a newer copy", [](Json& g) { g["records"] = Json::object(); }, {}},
      {"an older flat inventory",
       [](Json& g) {
         g["inventory"] = Json{{"carrot", 2}};
       },
       {}},
      {"a number as text", [](Json& g) { g["dug"] = "12"; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json game = knownRichGame();
    c.damage(game);
    EXPECT_EQ(unreadParts(game), c.parts);
  }
}

// Every member name of every object in a game, as a path from the game object down.
void collectKeys(const Json& at, const Json::json_pointer& path,
                 std::vector<std::pair<Json::json_pointer, std::string>>& keys) {
  // Records the parent's pointer and the member name of every object member. It goes into arrays
  // by index, but array items themselves have no names, so they are never recorded.
  if (at.is_object()) {
    for (const auto& [key, value] : at.items()) {
      keys.emplace_back(path, key);
      collectKeys(value, path / key, keys);
    }
  } else if (at.is_array()) {
    for (std::size_t i = 0; i < at.size(); ++i) collectKeys(at[i], path / i, keys);
  }
}

// A bit flipped in any member name, anywhere in the game, never changes the game read without
// the reader naming the part it could not read: a save that reads as another game is said.
TEST(UnreadParts, EveryBitFlipInAMemberNameThatChangesTheGameIsNamed) {
  const Json good = knownRichGame();
  const std::optional<GameState> original = parseStateUnhydrated(good, kNow);
  ASSERT_TRUE(original);
  ASSERT_TRUE(unreadParts(good).empty());
  std::vector<std::pair<Json::json_pointer, std::string>> keys;
  collectKeys(good, Json::json_pointer(), keys);
  int changed = 0;
  for (const auto& [path, key] : keys) {
    for (std::size_t i = 0; i < key.size(); ++i) {
      // Flips bits 0, 1, 2 and 5 of each character; for ASCII letters, bit 5 switches between
      // upper and lower case.
      for (const int bit : {0, 1, 2, 5}) {
        std::string flipped = key;
        flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
        const Json& owner = good.at(path);
        // Skips flips that give a non-printable character, or a name the same object already has,
        // since renaming onto it would overwrite a real member.
        if (flipped[i] < 0x20 || flipped[i] > 0x7E || owner.contains(flipped)) continue;
        Json damaged = good;
        Json& object = damaged.at(path);
        // The value is copied under the new name before the old name is erased; erasing first
        // would lose the value.
        object[flipped] = object[key];
        object.erase(key);
        const std::optional<GameState> read = parseStateUnhydrated(damaged, kNow);
        // A flip that makes the game unreadable, or that reads as the same game, loses nothing, so
        // it does not have to be named.
        if (!read || *read == *original) continue;
        ++changed;
        EXPECT_FALSE(unreadParts(damaged).empty())
            << "\"" << key << "\" as \"" << flipped << "\" in " << path.to_string();
      }
    }
  }
  // Requires more than 100 flips that changed the game, so the check cannot pass by never reaching
  // the reader.
  EXPECT_GT(changed, 100) << "the flips reach the game";
}

}  // namespace
}  // namespace velmora
