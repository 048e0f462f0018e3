/*
 * Builds one key-to-template map per language from every subsystem table, once, on the first call
 * of GameMessages::of. The Polish catalogue uses the English map as its fallback, so a key missing
 * in Polish shows its English text. A key missing in both comes back as the key itself, and call
 * fills the chosen template through tr.
 */
#include "l10n/messages.h"

#include "l10n/l10n.h"
#include "l10n/message_tables.h"

namespace velmora {
namespace {

GameMessages::Map buildMap(bool polish) {
  GameMessages::Map map;
  for (const MessageTable& table : allMessageTables()) {
    // emplace keeps the entry already present, so a key repeated in a later table is ignored and
    // the first one in subsystem order wins.
    for (const MessageRow& row : polish ? table.pl : table.en) map.emplace(row.key, row.text);
  }
  return map;
}

}  // namespace

const std::vector<MessageTable>& allMessageTables() {
  static const std::vector<MessageTable> tables = {
      shellMessages(),   economyMessages(), worldMessages(),   stateMessages(),
      questMessages(),   gardenMessages(),  tradeMessages(),   kitchenMessages(),
      weatherMessages(), helpMessages(),    appMessages(),     uiMessages(),
      gardenViewMessages(), panelMessages(), recapMessages(), accessMessages(),
  };
  return tables;
}

const GameMessages& GameMessages::of(AppLang lang) {
  static const Map en = buildMap(false);
  static const Map pl = buildMap(true);
  static const GameMessages english(AppLang::en, &en, nullptr);
  static const GameMessages polish(AppLang::pl, &pl, &en);
  return lang == AppLang::pl ? polish : english;
}

std::string_view GameMessages::raw(std::string_view key) const {
  if (auto it = messages_->find(key); it != messages_->end()) return it->second;
  if (fallback_) {
    if (auto it = fallback_->find(key); it != fallback_->end()) return it->second;
  }
  return key;
}

std::string GameMessages::call(std::string_view key, const TrArgs& values) const {
  return tr(raw(key), values);
}

std::string msg(std::string_view key, const TrArgs& values) { return L10n::m().call(key, values); }

}  // namespace velmora
