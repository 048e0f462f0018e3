#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>

#include "state/backups.h"

namespace velmora::ui {
namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: velmora [--data-dir DIR] [--smoke] [--screenshot FILE] [--zoom PERCENT] "
    "[--run LINE]... [--no-update-check] [--help] [--version]\n"
    "       velmora [--data-dir DIR] --restore [N]";

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

CommandLine wrongLine(const QString& reason) {
  return {.message = QStringLiteral("velmora: %1\n%2\n").arg(reason, QLatin1String(kUsage)),
          .exitStatus = kUsageError};
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Velmora: an idle farming-and-kitchen game dressed as a terminal. Type commands at the\n"
      "prompt; help lists them. The game is saved after every change."));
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
                                QStringLiteral("Start at PERCENT zoom, as the zoom command does."),
                                QStringLiteral("PERCENT"));
  const QCommandLineOption run(
      "run",
      QStringLiteral("Run LINE as if typed at the prompt before the window shows "
                     "(repeatable; to stage a screenshot)."),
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

  if (!parser.parse(arguments)) return wrongLine(parser.errorText());
  const QStringList positional = parser.positionalArguments();
  // Only --restore takes an argument: one backup number.
  if (!positional.isEmpty() && (!parser.isSet(restore) || positional.size() > 1)) {
    return wrongLine(QStringLiteral("unexpected argument '%1'").arg(positional.constLast()));
  }
  if (parser.isSet(help)) {
    // Without a QApplication the parser cannot know the program's name.
    return {.message = parser.helpText().replace(QLatin1String("<executable_name>"),
                                                 QLatin1String("velmora"))};
  }
  if (parser.isSet(version)) return {.message = QStringLiteral("velmora " VELMORA_VERSION "\n")};

  // A repeated option takes its last value.
  LaunchOptions launch;
  if (parser.isSet(dataDir)) launch.app.dataDir = localPath(parser.value(dataDir));
  if (parser.isSet(screenshot)) launch.screenshot = localPath(parser.value(screenshot));
  if (parser.isSet(zoom)) launch.zoom = parser.value(zoom).toStdString();
  for (const QString& line : parser.values(run)) launch.typed.push_back(line.toStdString());
  launch.restore = parser.isSet(restore);
  launch.app.updateCheck = !parser.isSet(noUpdateCheck);
  if (!positional.isEmpty()) {
    const RestoreNumber read = readRestoreNumber(positional.constFirst().toStdString());
    if (!read.number) return wrongLine(QString::fromStdString(read.error));
    launch.restoreNumber = read.number;
  }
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
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace velmora::ui
