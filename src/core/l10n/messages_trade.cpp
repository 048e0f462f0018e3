// Messages of the trade commands.
#include "l10n/message_tables.h"

namespace velmora {

MessageTable tradeMessages() { return {}; }

}  // namespace velmora
