/*
 * Connects a PersistStore to start-up and to the command context. The language and the window
 * position are read from and written into the store's settings record, and the game is loaded or
 * created through GameRepository. bootCommandContext does this in order: the language first, then
 * the game, then the context, and finally it binds the context's save and wipe hooks to the store.
 * Those hooks hold a reference to the store, so the store must outlive the context.
 */
#include "state/bind_persistence.h"

#include "l10n/l10n.h"
#include "state/game_repository.h"

namespace velmora {

void loadLangFromStore(PersistStore& store, const std::string& platformLang) {
  const Json meta = store.loadMeta();
  std::optional<std::string> stored;
  // An absent or null locale leaves stored empty, so resolveInitialLang falls back to the platform
  // language; textForm decides how any other value reads.
  if (auto it = meta.find("locale"); it != meta.end() && !it->is_null()) {
    stored = textForm(&*it);
  }
  L10n::setLangSilently(resolveInitialLang(platformLang, stored));
}

void saveLangToStore(PersistStore& store) {
  Json meta = store.loadMeta();
  meta["locale"] = std::string(langCode(L10n::current()));
  store.saveMeta(meta).wait();
}

std::optional<WindowPlace> loadWindowPlace(PersistStore& store) {
  const Json meta = store.loadMeta();
  const auto it = meta.find("window");
  if (it == meta.end() || !it->is_object()) return std::nullopt;
  const auto x = it->find("x");
  const auto y = it->find("y");
  if (x == it->end() || y == it->end() || !x->is_number_integer() || !y->is_number_integer()) {
    return std::nullopt;
  }
  // Both coordinates must lie strictly inside ±1,000,000 before they are narrowed to int;
  // 1,000,000 itself is refused.
  const auto within = [](std::int64_t v) { return v > -1'000'000 && v < 1'000'000; };
  if (!within(x->get<std::int64_t>()) || !within(y->get<std::int64_t>())) return std::nullopt;
  WindowPlace place{
      static_cast<int>(x->get<std::int64_t>()), static_cast<int>(y->get<std::int64_t>()), {}};
  // A missing or non-string screen leaves the name empty rather than rejecting the place.
  if (const auto screen = it->find("screen"); screen != it->end() && screen->is_string()) {
    place.screen = screen->get<std::string>();
  }
  return place;
}

void saveWindowPlace(PersistStore& store, const WindowPlace& place) {
  Json meta = store.loadMeta();
  meta["window"] = Json{{"x", place.x}, {"y", place.y}, {"screen", place.screen}};
  store.saveMeta(meta);
}

std::unique_ptr<CommandContext> bootCommandContext(PersistStore& store,
                                                   const std::string& platformLang, Clock clock,
                                                   std::unique_ptr<Random> random) {
  loadLangFromStore(store, platformLang);
  // Without a random source, a SeededRandom is made; loadOrCreate uses it before the context takes
  // it over.
  if (!random) random = std::make_unique<SeededRandom>();
  LoadedGame loaded = GameRepository(store).loadOrCreate(clock(), *random);
  auto ctx = std::make_unique<CommandContext>(std::move(loaded.state), std::move(clock),
                                              std::move(random));
  // Only a newly created game gets "grass" selected; a loaded game leaves the selection as the
  // context built it.
  if (loaded.isNew) ctx->ui.selectedSeed = "grass";
  bindPersistence(*ctx, store);
  return ctx;
}

void bindPersistence(CommandContext& ctx, PersistStore& store) {
  // Each hook captures the store by reference and builds a new GameRepository on every call.
  ctx.onSave = [&store](const GameState& state) { return GameRepository(store).save(state); };
  ctx.onWipe = [&store] { return store.wipeGameState(); };
}

}  // namespace velmora
