#include "state/bind_persistence.h"

#include "l10n/l10n.h"
#include "state/game_repository.h"

namespace velmora {

void loadLangFromStore(PersistStore& store, const std::string& platformLang) {
  const Json meta = store.loadMeta();
  std::optional<std::string> stored;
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

std::unique_ptr<CommandContext> bootCommandContext(PersistStore& store,
                                                   const std::string& platformLang, Clock clock,
                                                   std::unique_ptr<Random> random) {
  loadLangFromStore(store, platformLang);
  if (!random) random = std::make_unique<SeededRandom>();
  LoadedGame loaded = GameRepository(store).loadOrCreate(clock(), *random);
  auto ctx = std::make_unique<CommandContext>(std::move(loaded.state), std::move(clock),
                                              std::move(random));
  if (loaded.isNew) ctx->ui.selectedSeed = "grass";
  bindPersistence(*ctx, store);
  return ctx;
}

void bindPersistence(CommandContext& ctx, PersistStore& store) {
  ctx.onSave = [&store](const GameState& state) { return GameRepository(store).save(state); };
  ctx.onWipe = [&store] { return store.wipeGameState(); };
}

}  // namespace velmora
