// velmora-tty's command line: --data-dir DIR, --ascii, --emoji, --lines, --color, --seed N,
// --no-update-check, --help and --version; and the glyph set the terminal gets.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "tty/glyphs.h"

namespace velmora::tty {

struct TtyOptions {
  std::optional<std::string> dataDir;
  bool ascii = false;                 // letters for pictures
  bool emoji = false;                 // pictures, whatever the terminal and the locale
  bool lines = false;                 // plain lines in and out, no screen (screen readers, scripts)
  bool color = false;                 // with --lines: each line in its style's colour on a terminal
  std::optional<std::uint64_t> seed;  // every random draw from this seed (a repeatable game)
  bool updateCheck = true;            // ask the web site once whether a newer version is out
};

struct TtyCommandLine {
  std::optional<TtyOptions> options;  // none: exit with exitStatus
  int exitStatus = 0;
};

TtyCommandLine parseTtyCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

// The glyphs to draw with: pictures with --emoji; else plain ASCII when the locale is not
// UTF-8 (letters lose their accents); else letters for pictures with --ascii or on the Linux
// console (TERM linux, which has no emoji); else pictures.
GlyphSet chooseGlyphs(const TtyOptions& options, std::string_view term, bool utf8Locale);

// Whether the locale the environment names for characters (LC_ALL, LC_CTYPE, LANG) is UTF-8.
// The process's own locale is left as it is.
bool localeIsUtf8();

// chooseGlyphs with this process's TERM and locale.
GlyphSet glyphsForThisTerminal(const TtyOptions& options);

}  // namespace velmora::tty
