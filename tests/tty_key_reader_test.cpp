// Keys read from the bytes a terminal sends in its raw mode (velmora-tty --lines at a terminal):
// the same events whatever the reads' sizes, the terminal's own key strings first, and an
// escape or a character cut short taken as it stands once no more bytes come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tty/key_reader.h"
#include "tty/term_caps.h"
#include "util/utf8.h"

namespace velmora::tty {
namespace {

InputEvent key(Key k) { return {InputEvent::Kind::key, 0, k}; }
InputEvent text(char32_t ch) { return {InputEvent::Kind::text, ch}; }

// Every event `bytes` gives, read `chunk` bytes at a time, then flushed.
std::vector<InputEvent> readAll(KeyReader& reader, std::string_view bytes, std::size_t chunk) {
  std::vector<InputEvent> out;
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    for (const InputEvent& e : reader.feed(bytes.substr(at, chunk))) out.push_back(e);
  }
  for (const InputEvent& e : reader.flush()) out.push_back(e);
  return out;
}

TEST(KeyReader, DecodesTextControlKeysAndSequencesWhateverTheReads) {
  const struct {
    std::string bytes;
    std::vector<InputEvent> events;
  } cases[] = {
      {"pl ż🥕", {text(U'p'), text(U'l'), text(U' '), text(U'ż'), text(U'🥕')}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {key(Key::up), key(Key::down), key(Key::right), key(Key::left)}},
      {"\x1bOA\x1bOD", {key(Key::up), key(Key::left)}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[3~",
       {key(Key::home), key(Key::end), key(Key::home), key(Key::end), key(Key::del)}},
      {"\r\n\t", {key(Key::enter), key(Key::enter), key(Key::tab)}},
      {"\x7f\x08\x04\x0c",
       {key(Key::backspace), key(Key::backspace), key(Key::endOfInput), key(Key::redraw)}},
      {"\x01\x05\x15\x0b\x17",
       {key(Key::home), key(Key::end), key(Key::killToStart), key(Key::killToEnd),
        key(Key::killWord)}},
      // A lone Escape, Escape before a key, Alt with a letter (not bound), an unknown sequence.
      {"\x1b", {key(Key::escape)}},
      {"\x1b\x1b[A", {key(Key::escape), key(Key::up)}},
      {"\x1bxy", {text(U'y')}},
      {"\x1b[200~a", {text(U'a')}},
      // A sequence broken by a control byte is dropped and the byte read as itself.
      {"\x1b[5\x01", {key(Key::home)}},
      // Ill-formed UTF-8: a replacement each, and what follows is never swallowed.
      {"\xff", {text(kReplacementCharacter)}},
      {"\xc5"
       "a",
       {text(kReplacementCharacter), text(U'a')}},
      {"\xe2\x82\x1b[A", {text(kReplacementCharacter), key(Key::up)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, c.bytes.size()}) {
      KeyReader reader;
      EXPECT_EQ(readAll(reader, c.bytes, chunk), c.events) << "reads of " << chunk;
      EXPECT_FALSE(reader.pending());
    }
  }
}

// The sun console sends Home and End as ESC [ 214 z and ESC [ 220 z, which no other terminal
// does, and DEL for Delete (Backspace is ^H): its description says so, and it wins.
TEST(KeyReader, TheTerminalsOwnKeyStringsComeFirst) {
  const std::string bytes = "\x1b[214z\x1b[220z\x7f\x08\x1b[A";
  KeyReader sun(TermCaps::load("sun", "").keys);
  EXPECT_EQ(readAll(sun, bytes, 1),
            (std::vector<InputEvent>{key(Key::home), key(Key::end), key(Key::del),
                                     key(Key::backspace), key(Key::up)}));
  KeyReader plain;
  EXPECT_EQ(readAll(plain, bytes, bytes.size()),
            (std::vector<InputEvent>{key(Key::backspace), key(Key::backspace), key(Key::up)}));
}

TEST(KeyReader, WhatIsCutShortWaitsThenIsTakenAsItStands) {
  KeyReader reader;
  EXPECT_TRUE(reader.feed("\x1b").empty());
  EXPECT_TRUE(reader.pending());
  EXPECT_EQ(reader.feed("[A"), std::vector<InputEvent>{key(Key::up)});  // the rest came
  EXPECT_TRUE(reader.feed("\x1b").empty());
  EXPECT_EQ(reader.flush(), std::vector<InputEvent>{key(Key::escape)});  // it did not
  EXPECT_TRUE(reader.feed("\x1b[").empty());
  EXPECT_TRUE(reader.flush().empty());
  EXPECT_EQ(reader.feed("A"), std::vector<InputEvent>{text(U'A')});  // no longer a key's end
  EXPECT_TRUE(reader.feed("\xc5").empty());
  EXPECT_EQ(reader.flush(), std::vector<InputEvent>{text(kReplacementCharacter)});
  EXPECT_FALSE(reader.pending());
}

}  // namespace
}  // namespace velmora::tty
