// Messages of the help commands.
#include "l10n/message_tables.h"

namespace velmora {

MessageTable helpMessages() { return {}; }

}  // namespace velmora
