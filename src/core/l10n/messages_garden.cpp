// Messages of the garden commands.
#include "l10n/message_tables.h"

namespace velmora {

MessageTable gardenMessages() { return {}; }

}  // namespace velmora
