// Messages of the kitchen commands.
#include "l10n/message_tables.h"

namespace velmora {

MessageTable kitchenMessages() { return {}; }

}  // namespace velmora
