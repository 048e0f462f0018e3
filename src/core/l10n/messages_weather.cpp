// Messages of the weather commands.
#include "l10n/message_tables.h"

namespace velmora {

MessageTable weatherMessages() { return {}; }

}  // namespace velmora
