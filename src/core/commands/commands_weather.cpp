// Weather and soil commands.
#include "commands/commands.h"

namespace velmora {

void CommandRouter::_cmdWeather(const Args&) { _unbuilt("weather"); }

void CommandRouter::_cmdForecast(const Args&) { _unbuilt("forecast"); }

void CommandRouter::_cmdSoil(const Args&) { _unbuilt("soil"); }

}  // namespace velmora
