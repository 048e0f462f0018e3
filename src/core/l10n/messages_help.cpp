// Messages of the help and language commands.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// The command words help, lang, en and pl stay English, since they are what the player types.
// {raw} echoes the unrecognised input inside quotes.
constexpr MessageRow kEn[] = {
    {"help_unknown_topic", "unknown help topic \"{topic}\""},
    {"help_try", "try: help · help upgrades · help stats · help cmds"},
    {"lang_status", "language: {label} ({code}) · options: en pl"},
    {"lang_set", "language → {label} ({code})"},
    {"lang_unknown", "unknown language \"{raw}\" — try: lang en|pl"},
};

// Same keys and order as kEn, with the typed command words left untranslated.
constexpr MessageRow kPl[] = {
    {"help_unknown_topic", "nieznany temat pomocy \"{topic}\""},
    {"help_try", "spróbuj: help · help upgrades · help stats · help cmds"},
    {"lang_status", "język: {label} ({code}) · opcje: en pl"},
    {"lang_set", "język → {label} ({code})"},
    {"lang_unknown", "nieznany język \"{raw}\" — spróbuj: lang en|pl"},
};

}  // namespace

MessageTable helpMessages() { return {kEn, kPl}; }

}  // namespace velmora
