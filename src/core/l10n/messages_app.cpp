// Messages of the app commands.
#include "l10n/message_tables.h"

namespace velmora {

MessageTable appMessages() { return {}; }

}  // namespace velmora
