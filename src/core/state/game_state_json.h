// The save format of one game: the writer and the forgiving reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/models/game_state.h"
#include "state/json_text.h"

namespace velmora {

// Writes the game as the save file's "game-state" object: every member, in the file's order,
// as the writer's indent and depth lay it out.
void writeGameState(JsonTextWriter& writer, const GameState& state);
// The game's text: one line when `indent` < 0, else `indent` spaces per level with the object
// standing `depth` levels deep (the save file holds it at depth 1 of its root, indent 2).
std::string gameStateText(const GameState& state, int indent = -1, int depth = 0);
// The game as a JSON value: its text, parsed.
Json serializeGameState(const GameState& state);

// Reads a "game-state" object without making it ready for play. None exactly when "slots" is
// not a list of 24 or 32 elements; every other member falls back to its default.
std::optional<GameState> parseStateUnhydrated(const Json& object, std::int64_t now);

// As parseStateUnhydrated, then made ready for play with a fresh random generator.
std::optional<GameState> parseState(const Json& object, std::int64_t now);

// Integer reading: integers as they are, other numbers truncated toward zero, a number beyond
// the int64 range held at its nearest end (members with a narrower range clamp it further);
// anything else through its text form, and `fallback` when that is not a whole number.
std::int64_t asInt(const Json* value, std::int64_t fallback);
// Text form: strings as they are, none as "null", anything else its JSON text.
std::string textForm(const Json* value);
// Flag: true only for the JSON value true.
bool asFlag(const Json* value);

// Reads an inventory in any of its three layouts (current, flat, separate seeds and crops).
Inventory normalizeInventory(const Json* object);
// Copies every member whose count reads as at least 1, keyed by its text form.
void copyBag(Bag& bag, const Json& object);

}  // namespace velmora
