// The compiled-in message texts, one pair of tables (English, Polish) per subsystem.
// Each table lists key → template; both languages of a subsystem hold the same keys.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace velmora {

struct MessageRow {
  std::string_view key;
  std::string_view text;
};

struct MessageTable {
  std::span<const MessageRow> en;
  std::span<const MessageRow> pl;
};

// Every subsystem's table; a new subsystem adds its table here.
MessageTable shellMessages();
MessageTable economyMessages();
MessageTable worldMessages();
MessageTable stateMessages();
MessageTable questMessages();
MessageTable gardenMessages();
MessageTable tradeMessages();
MessageTable kitchenMessages();
MessageTable weatherMessages();
MessageTable helpMessages();
MessageTable appMessages();
MessageTable uiMessages();
MessageTable gardenViewMessages();
MessageTable panelMessages();
MessageTable recapMessages();
MessageTable accessMessages();

// All tables, in subsystem order.
const std::vector<MessageTable>& allMessageTables();

}  // namespace velmora
