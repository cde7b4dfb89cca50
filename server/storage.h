// The server's data: the lists of the records service, the statistics of each game, the club's
// accounts (AccountStore) and the tournament's standings (TournamentStore), in SQLite (a file in
// the data folder) or PostgreSQL, through the same code. The schema is made and brought up to date
// by the server itself; every write is one transaction.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvex::server {

struct Entry {
  qint64 rid = 0;
  qint64 gid = 0;
  qint64 score = 0;
  QByteArray nick, country, city, r07, r08, r09, r10;
  qint64 place = 0;
};

struct GameStats {
  qint64 starts = 0, installs = 0, likes = 0;
  QByteArray last_like;
  std::array<qint64, 12> sums{};
};

class Storage {
 public:
  Storage();
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // SQLite in the folder, or the PostgreSQL database of a postgresql://user:password@host:port/db
  // address. False with a one-line reason.
  bool Open(const QString& data_dir, const QString& database_url, QString* error);
  bool IsPostgres() const { return postgres_; }
  QSqlDatabase Database() const;

  // Called with a list's number whenever an entry was written to it, by this process or, on
  // PostgreSQL, by any other server process sharing the database.
  void OnListChanged(std::function<void(qint64)> changed);

  // The new entry's place, or nullopt when it could not be written. `also`, when given, runs in
  // the write's transaction with the place and can undo the write by returning false.
  std::optional<qint64> WriteEntry(const Entry& entry,
                                   const std::function<bool(qint64 place)>& also = {});
  // The best `limit` entries of a list, best first (older before newer on equal scores); of one
  // nick and city when given.
  std::optional<std::vector<Entry>> Best(qint64 gid, int limit, const QByteArray* nick = nullptr,
                                         const QByteArray* city = nullptr);
  std::optional<qint64> Count(qint64 gid);

  bool AddStart(qint64 gid, bool first);
  bool AddLike(qint64 gid, const QByteArray& nick);
  bool AddSession(qint64 gid, const std::array<qint64, 12>& counters);
  std::optional<GameStats> Stats(qint64 gid);

 private:
  bool Migrate(QString* error);
  bool EnsureStatsRow(qint64 gid);
  bool ListenForWrites(QString* error);

  QString connection_;
  bool postgres_ = false;
  // The statements of a write, prepared once.
  std::unique_ptr<QSqlQuery> insert_, rank_;
  std::function<void(qint64)> changed_;
};

}  // namespace quorvex::server
