#pragma once

#include <array>

namespace server {

/// Step N takes the database from version N to N + 1. Released steps never change: append a new one.
inline constexpr std::array kSchemaSteps = {
    R"sql(
      CREATE TABLE players (
        id TEXT PRIMARY KEY,
        display_name TEXT NOT NULL DEFAULT '',
        avatar_url TEXT NOT NULL DEFAULT '',
        level INTEGER NOT NULL DEFAULT 1,
        xp INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL,
        login_at INTEGER NOT NULL
      ) WITHOUT ROWID;

      CREATE TABLE balances (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        currency TEXT NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (player, currency)
      ) WITHOUT ROWID;

      -- A feature's state for one player, as JSON text.
      CREATE TABLE documents (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        name TEXT NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (player, name)
      ) WITHOUT ROWID;

      CREATE TABLE inventory (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        catalog TEXT NOT NULL,
        item TEXT NOT NULL,
        UNIQUE (player, catalog, item)
      );

      CREATE TABLE events (
        id INTEGER PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        time INTEGER NOT NULL,
        name TEXT NOT NULL,
        json TEXT NOT NULL
      );
      CREATE INDEX events_by_player ON events (player, id);

      -- The ways into an account. The subject is an identity's id, or the digest of a device id.
      CREATE TABLE links (
        provider TEXT NOT NULL,
        subject TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        greeted INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (provider, subject),
        UNIQUE (player, provider)
      ) WITHOUT ROWID;

      -- A ticket outlives its account, so that the remaining unlinks of a deletion can be answered.
      CREATE TABLE tickets (
        digest TEXT PRIMARY KEY,
        player TEXT REFERENCES players ON DELETE SET NULL,
        expires_at INTEGER NOT NULL
      ) WITHOUT ROWID;
      CREATE INDEX tickets_by_player ON tickets (player);
      CREATE INDEX tickets_by_expiry ON tickets (expires_at);

      CREATE TABLE identities (
        id TEXT PRIMARY KEY,
        provider TEXT NOT NULL,
        name TEXT NOT NULL COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        UNIQUE (provider, name)
      ) WITHOUT ROWID;

      CREATE TABLE identity_tokens (
        digest TEXT PRIMARY KEY,
        identity TEXT NOT NULL REFERENCES identities ON DELETE CASCADE,
        expires_at INTEGER NOT NULL
      ) WITHOUT ROWID;
    )sql",
    R"sql(
      -- A purchase outlives its account, so that its receipt cannot be used again.
      CREATE TABLE purchases (
        order_id TEXT NOT NULL UNIQUE,
        player TEXT REFERENCES players ON DELETE SET NULL,
        product TEXT NOT NULL,
        currency TEXT NOT NULL,
        cents INTEGER NOT NULL,
        time INTEGER NOT NULL,
        granted TEXT NOT NULL,
        state TEXT NOT NULL
      );
      CREATE INDEX purchases_by_player ON purchases (player, state);
    )sql",
    R"sql(
      -- True until a game has fetched the account's details.
      ALTER TABLE players ADD COLUMN unread INTEGER NOT NULL DEFAULT 0;
    )sql",
    R"sql(
      -- The first answer to each call that a game named, as HTTP carries it, so that the call applies once
      -- however often it is sent.
      CREATE TABLE call_answers (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        id TEXT NOT NULL,
        call TEXT NOT NULL,
        time INTEGER NOT NULL,
        status INTEGER NOT NULL,
        answer TEXT NOT NULL,
        PRIMARY KEY (player, id)
      ) WITHOUT ROWID;
      CREATE INDEX call_answers_by_player ON call_answers (player, time);
      CREATE INDEX call_answers_by_time ON call_answers (time);
    )sql",
    R"sql(
      -- What a player scored on one UTC day, as the latest round left it; paid once the day's prize is.
      CREATE TABLE daily_scores (
        day INTEGER NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        score INTEGER NOT NULL,
        rounds INTEGER NOT NULL,
        avatar INTEGER NOT NULL,
        frame INTEGER NOT NULL,
        avatar_url TEXT NOT NULL,
        paid INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (day, player)
      ) WITHOUT ROWID;
      CREATE INDEX daily_scores_unpaid ON daily_scores (player, paid);
    )sql",
    R"sql(
      -- A message to one player, with what it pays; claimed once that is paid, and gone once it expires.
      CREATE TABLE messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        title TEXT NOT NULL,
        description TEXT NOT NULL,
        coins INTEGER NOT NULL DEFAULT 0,
        flowers INTEGER NOT NULL DEFAULT 0,
        items TEXT NOT NULL DEFAULT '[]',
        sent_at INTEGER NOT NULL,
        expires_at INTEGER NOT NULL,
        read INTEGER NOT NULL DEFAULT 0,
        claimed INTEGER NOT NULL DEFAULT 0
      );
      CREATE INDEX messages_by_player ON messages (player, id);
    )sql",
    R"sql(
      -- Drawn again whenever a daily board may have changed: a score on it, or a name. A change that is rolled
      -- back takes its stamp back with it, so a board built from the stamp is never one that did not happen.
      CREATE TABLE board_stamp (stamp INTEGER NOT NULL);
      INSERT INTO board_stamp VALUES (random());
      CREATE TRIGGER board_score_added AFTER INSERT ON daily_scores
        BEGIN UPDATE board_stamp SET stamp = random(); END;
      CREATE TRIGGER board_score_changed AFTER UPDATE OF score, rounds, avatar, frame, avatar_url ON daily_scores
        BEGIN UPDATE board_stamp SET stamp = random(); END;
      CREATE TRIGGER board_score_removed AFTER DELETE ON daily_scores
        BEGIN UPDATE board_stamp SET stamp = random(); END;
      CREATE TRIGGER board_name_changed AFTER UPDATE OF display_name ON players
        BEGIN UPDATE board_stamp SET stamp = random(); END;
      CREATE TRIGGER board_player_removed AFTER DELETE ON players
        BEGIN UPDATE board_stamp SET stamp = random(); END;
    )sql",
};

}  // namespace server
