// Feeds arbitrary bytes to the save reader: it must neither crash nor hang, whatever the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/file_persist_store.h"
#include "state/game_state_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto root = velmora::parseRoot(bytes);
  if (!root) return 0;
  auto it = root->find("game-state");
  if (it == root->end() || !it->is_object()) return 0;
  if (auto state = velmora::parseState(*it, 1'700'000'000'000)) {
    // What was read must write back and read again as the same game.
    const auto again =
        velmora::parseStateUnhydrated(velmora::serializeGameState(*state), 1'700'000'000'000);
    if (!again || !(*again == *state)) __builtin_trap();
  }
  return 0;
}
