/*
 * Turns the argument list into a CommandLine: QCommandLineParser declares the options and parses
 * them, a refusal is reworded in the manner of GNU tools with the usage-error status, and the
 * parsed options are then checked in a fixed order and gathered into LaunchOptions. Positional
 * arguments are checked first, then help, then version, so an extra argument is an error even
 * beside --help. Each option's value is checked where it is read, and the first bad one ends the
 * reading with a usage message. Nothing here needs a QApplication.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <algorithm>
#include <iterator>

#include "commands/command_context.h"
#include "state/backups.h"
#include "util/numbers.h"
#include "util/usage.h"

namespace velmora::ui {
namespace {

// Appended after the parser's own help text.
constexpr const char* kFooter =
    "Exit status: 0, 1 when the last changes could not be saved, 2 for a wrong\n"
    "command line or a save folder in use. See velmora(6).\n";

// Turns the decoded argument back into the local file-name encoding, so a path passes to the file
// system as typed.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

CommandLine wrongLine(const std::string& reason) {
  return {.message = QString::fromStdString(usageErrorText("velmora", reason)),
          .exitStatus = kUsageError};
}

// The first argument that reads as `name` (no known option), as typed.
std::string typedArgument(const QStringList& arguments, const QString& name) {
  // A one-letter name gets one dash, any longer one two: "x" gives "-x", "colour" gives
  // "--colour". The program's name is skipped. A match as "--colour=red" is returned whole; when
  // nothing matches, the rebuilt name stands in.
  const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
  for (const QString& argument : arguments.mid(1)) {
    if (argument == dashes + name || argument.startsWith(dashes + name + '=')) {
      return argument.toStdString();
    }
  }
  return (dashes + name).toStdString();
}

// Why the parser refused the line, in the words of GNU tools. Qt names the option of a
// missing or unexpected value between quotes.
std::string parseFailure(const QCommandLineParser& parser, const QStringList& arguments) {
  // Unknown options are reported before any other parser error.
  if (!parser.unknownOptionNames().isEmpty()) {
    return unknownArgumentReason(typedArgument(arguments, parser.unknownOptionNames().first()));
  }
  const QString text = parser.errorText();
  // Takes the text between the first and second single quote, so an error text holding 'zoom'
  // yields zoom.
  const QString option = text.section('\'', 1, 1);
  if (text.startsWith(QLatin1String("Missing value"))) {
    return "option '" + option.toStdString() + "' requires an argument";
  }
  if (text.startsWith(QLatin1String("Unexpected value"))) {
    return "option '" + option.toStdString() + "' doesn't allow an argument";
  }
  // Any other refusal is passed on in Qt's own words.
  return text.toStdString();
}

// The zoom as one of the window's steps ("150" or "150%"); none for anything else.
std::optional<int> zoomStep(const QString& text) {
  QString digits = text;
  // Only one trailing percent sign is dropped: "150%" reads as "150".
  if (digits.endsWith('%')) digits.chop(1);
  const auto n = parseWholeNumber(digits.toStdString());
  // A whole number absent from kZoomOptions is refused just like text that is no number.
  if (!n ||
      std::find(std::begin(kZoomOptions), std::end(kZoomOptions), *n) == std::end(kZoomOptions)) {
    return std::nullopt;
  }
  return static_cast<int>(*n);
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Velmora: an idle farming-and-kitchen game dressed as a terminal. Type commands\n"
      "at the prompt; help lists them. The game is saved after every change."));
  const QCommandLineOption help({"h", "help"}, QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({"v", "version"}, QStringLiteral("Print the version and exit."));
  const QCommandLineOption dataDir(
      "data-dir", QStringLiteral("Keep the save file in DIR instead of the per-user folder."),
      QStringLiteral("DIR"));
  const QCommandLineOption smoke(
      "smoke", QStringLiteral("Draw one frame headless, print how long it took and exit."));
  const QCommandLineOption screenshot("screenshot",
                                      QStringLiteral("Like --smoke, and save that frame to FILE."),
                                      QStringLiteral("FILE"));
  const QCommandLineOption zoom("zoom",
                                QStringLiteral("Start at PERCENT zoom: 100, 125, 150 or 175."),
                                QStringLiteral("PERCENT"));
  const QCommandLineOption run(
      "run",
      QStringLiteral("Run LINE as if typed at the prompt before the window "
                     "shows (repeatable; to stage a screenshot)."),
      QStringLiteral("LINE"));
  const QCommandLineOption restore(
      "restore",
      QStringLiteral("List the backups of the save and exit; with N, make backup N the save "
                     "(the current save becomes a backup first)."));
  const QCommandLineOption noUpdateCheck(
      "no-update-check", QStringLiteral("Do not ask the web site whether a newer version is out."));
  parser.addOptions({help, version, dataDir, smoke, screenshot, zoom, run, restore, noUpdateCheck});
  parser.addPositionalArgument(QStringLiteral("N"),
                               QStringLiteral("With --restore: the backup to make the save."),
                               QStringLiteral("[N]"));

  if (!parser.parse(arguments)) return wrongLine(parseFailure(parser, arguments));
  const QStringList positional = parser.positionalArguments();
  // Only --restore takes an argument: one backup number.
  if (!positional.isEmpty() && (!parser.isSet(restore) || positional.size() > 1)) {
    return wrongLine(unknownArgumentReason(positional.constLast().toStdString()));
  }
  // Help is checked before version, so a line with both prints the help.
  if (parser.isSet(help)) {
    // Without a QApplication the parser cannot know the program's name.
    return {.message = parser.helpText().replace(QLatin1String("<executable_name>"),
                                                 QLatin1String("velmora")) +
                       '\n' + QLatin1String(kFooter)};
  }
  if (parser.isSet(version))
    return {.message = QString::fromStdString(versionText("velmora")) + '\n'};

  // A repeated option takes its last value.
  LaunchOptions launch;
  if (parser.isSet(dataDir)) {
    const std::string dir = localPath(parser.value(dataDir));
    // The folder is checked before any later option, so a bad folder is the error reported even
    // when another option is also wrong.
    if (const auto problem = dataDirProblem(dir)) return wrongLine(*problem);
    launch.app.dataDir = dir;
  }
  if (parser.isSet(screenshot)) launch.screenshot = localPath(parser.value(screenshot));
  if (parser.isSet(zoom)) {
    const auto step = zoomStep(parser.value(zoom));
    if (!step) {
      return wrongLine("invalid zoom '" + parser.value(zoom).toStdString() +
                       "' (100, 125, 150 or 175)");
    }
    // Stored as plain digits, so "175%" becomes "175".
    launch.zoom = std::to_string(*step);
  }
  // Every --run value is kept, in the order typed, unlike the options that keep only their last
  // value.
  for (const QString& line : parser.values(run)) launch.typed.push_back(line.toStdString());
  launch.restore = parser.isSet(restore);
  launch.app.updateCheck = !parser.isSet(noUpdateCheck);
  if (!positional.isEmpty()) {
    // Reached only with --restore, since the check above refused positional arguments without it.
    const RestoreNumber read = readRestoreNumber(positional.constFirst().toStdString());
    if (!read.number) return wrongLine(read.error);
    launch.restoreNumber = read.number;
  }
  // A screenshot implies a smoke run even without --smoke.
  launch.smoke = parser.isSet(smoke) || launch.screenshot.has_value();
  if (launch.smoke) {
    // One frame from a quiet game: no network, no world tick.
    launch.app.updateCheck = false;
    launch.app.timer = false;
  }
  return {.launch = std::move(launch)};
}

QStringList argumentList(int argc, const char* const* argv) {
  QStringList arguments;
  // Keeps argv[0], which readCommandLine and typedArgument expect in the first place.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace velmora::ui
