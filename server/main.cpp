// quorvex-server: the online services of the game on one machine, for one player or for many.
#include <sys/socket.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>

#include "avatar_ftp.h"
#include "relay_place.h"
#include "service_server.h"
#include "storage.h"
#include "tournament_relay.h"

namespace {

int g_signal_pipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  // Only what is safe in a signal handler: the event loop does the rest.
  [[maybe_unused]] const ssize_t written = ::write(g_signal_pipe[1], &byte, 1);
}

int Fail(const QString& message) {
  std::fprintf(stderr, "quorvex-server: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The server tells its own errors in one line each.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver*=false"));
  QCoreApplication::setApplicationName(QStringLiteral("quorvex-server"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The online services of Quorvex: the club's accounts, world lists and chat, statistics, the "
      "tournament, the configuration file, news, adverts, avatars and the download area."));
  parser.addHelpOption();
  const QCommandLineOption listen(QStringLiteral("listen"),
                                  QStringLiteral("Address and port to listen on."),
                                  QStringLiteral("host:port"), QStringLiteral("127.0.0.1:8047"));
  const QCommandLineOption data(QStringLiteral("data"),
                                QStringLiteral("Folder of the database (SQLite), log and avatars."),
                                QStringLiteral("dir"));
  const QCommandLineOption database(
      QStringLiteral("database"),
      QStringLiteral("PostgreSQL instead of SQLite: postgresql://user[:password]@host[:port]/db"),
      QStringLiteral("url"));
  const QCommandLineOption base(QStringLiteral("base"),
                                QStringLiteral("The address players reach this server at "
                                               "(named in the configuration file and pages)."),
                                QStringLiteral("url"), QStringLiteral(QUORVEX_SERVICE_URL));
  const QCommandLineOption templates(QStringLiteral("templates"),
                                     QStringLiteral("Folder of the page templates."),
                                     QStringLiteral("dir"));
  const QCommandLineOption downloads(QStringLiteral("downloads"),
                                     QStringLiteral("Folder of the resource files to download."),
                                     QStringLiteral("dir"));
  const QCommandLineOption iterations(
      QStringLiteral("password-iterations"),
      QStringLiteral("Rounds of the password hash for new passwords (at least %1).")
          .arg(quorvex::server::PasswordVerifier::kMinIterations),
      QStringLiteral("n"), QString::number(quorvex::server::PasswordVerifier::kDefaultIterations));
  const QCommandLineOption ftp(
      QStringLiteral("ftp"),
      QStringLiteral("Also take the members' pictures by FTP on this address (python3-pyftpdlib)."),
      QStringLiteral("host:port"));
  const QCommandLineOption relay(
      QStringLiteral("relay"),
      QStringLiteral(
          "Open the tournament: its relay listens on this address, table t on port + t."),
      QStringLiteral("host:port"));
  const QCommandLineOption music(
      QStringLiteral("music"),
      QStringLiteral("Folder of the server's own tracks and their playlist, which its radio "
                     "stations play."),
      QStringLiteral("dir"));
  const QCommandLineOption request_seconds(
      QStringLiteral("request-seconds"),
      QStringLiteral("How long a request may take to come in before it is refused (default 20)."),
      QStringLiteral("seconds"), QStringLiteral("20"));
  parser.addOptions({listen, data, database, base, templates, downloads, music, iterations, ftp,
                     relay, request_seconds});
  parser.process(app);

  if (!parser.isSet(data)) return Fail(QStringLiteral("--data DIR is required (see --help)"));
  const QString listen_text = parser.value(listen);
  const qsizetype colon = listen_text.lastIndexOf(QLatin1Char(':'));
  bool port_ok = false;
  const uint port = colon > 0 ? listen_text.mid(colon + 1).toUInt(&port_ok) : 0;
  const QHostAddress host(listen_text.left(colon));
  if (!port_ok || port == 0 || port > 65535 || host.isNull())
    return Fail(QStringLiteral("--listen wants host:port, such as 127.0.0.1:8047, not %1")
                    .arg(listen_text));

  bool rounds_ok = false;
  const int rounds = parser.value(iterations).toInt(&rounds_ok);
  if (!rounds_ok || rounds < quorvex::server::PasswordVerifier::kMinIterations)
    return Fail(QStringLiteral("--password-iterations wants a number of at least %1, not %2")
                    .arg(quorvex::server::PasswordVerifier::kMinIterations)
                    .arg(parser.value(iterations)));

  const QString data_dir = QDir(parser.value(data)).absolutePath();
  for (const QString& folder :
       {QString(), QStringLiteral("avatars"), QStringLiteral("musik"), QStringLiteral("radio")})
    if (!QDir().mkpath(QDir(data_dir).filePath(folder)))
      return Fail(QStringLiteral("cannot make the data folder %1").arg(data_dir));
  // Two servers on one SQLite file would each answer from lists they remember, missing the
  // other's writes; PostgreSQL tells every server of every write.
  QLockFile lock(QDir(data_dir).filePath(QStringLiteral("server.lock")));
  if (!parser.isSet(database) && !lock.tryLock(0))
    return Fail(
        lock.error() == QLockFile::LockFailedError
            ? QStringLiteral("another quorvex-server already uses the data folder %1").arg(data_dir)
            : QStringLiteral("cannot write in the data folder %1").arg(data_dir));

  const QString bin = QCoreApplication::applicationDirPath();
  quorvex::server::ServerPlaces places;
  places.data_dir = data_dir;
  places.templates_dir = parser.isSet(templates)
                             ? parser.value(templates)
                             : QDir(bin).filePath(QStringLiteral("server-templates"));
  places.downloads_dir = parser.isSet(downloads) ? parser.value(downloads) : bin;
  places.music_dir = parser.isSet(music) ? parser.value(music)
                                         : QDir(bin).filePath(QStringLiteral("server-musik"));
  places.base_url = parser.value(base);
  bool seconds_ok = false;
  const double request_limit = parser.value(request_seconds).toDouble(&seconds_ok);
  if (!seconds_ok || request_limit <= 0 || request_limit > 3600)
    return Fail(QStringLiteral("--request-seconds wants a number of seconds up to 3600, not %1")
                    .arg(parser.value(request_seconds)));
  places.request_ms = int(request_limit * 1000);
  if (parser.isSet(relay)) {
    QString why;
    if (!quorvex::server::ParseRelayPlace(parser.value(relay), places.base_url, &places, &why))
      return Fail(why);
  }

  quorvex::server::Storage storage;
  QString error;
  if (!storage.Open(data_dir, parser.value(database), &error)) return Fail(error);
  quorvex::server::ServiceServer server(storage, places, rounds);
  if (!server.OpenLog(&error)) return Fail(error);
  if (server.Listen(host, quint16(port)) == 0)
    return Fail(
        QStringLiteral("cannot listen on %1: the port is in use or not allowed").arg(listen_text));

  // The tournament's tables listen beside the services, in the same event loop.
  std::unique_ptr<quorvex::server::TournamentRelay> tournament_relay;
  if (places.relay_port != 0) {
    tournament_relay = std::make_unique<quorvex::server::TournamentRelay>(
        server.Relay(), places.relay_listen, places.relay_port);
    if (!tournament_relay->Listen(&error)) return Fail(error);
  }

  quorvex::server::AvatarFtp avatar_ftp;
  if (parser.isSet(ftp) &&
      !avatar_ftp.Start(parser.value(ftp), data_dir,
                        quorvex::server::LocalAccountUrl(host, quint16(port)), &error))
    return Fail(error);

  // SIGTERM and SIGINT end the event loop, so that the database is closed cleanly.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signal_pipe) != 0)
    return Fail(QStringLiteral("cannot watch for signals"));
  QSocketNotifier notifier(g_signal_pipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] {
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(g_signal_pipe[0], &byte, 1);
    QCoreApplication::quit();
  });
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);

  std::fprintf(stdout, "quorvex-server: listening on %s, data in %s (%s), log %s\n",
               qPrintable(listen_text), qPrintable(data_dir),
               storage.IsPostgres() ? "PostgreSQL" : "SQLite",
               qPrintable(QDir(data_dir).filePath(QStringLiteral("server.log"))));
  std::fflush(stdout);
  const int code = app.exec();
  std::fprintf(stdout, "quorvex-server: stopped\n");
  return code;
}
