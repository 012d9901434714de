-- Creates a new user database at schema version 2 (the current one), so the
-- user-data migration only adds what came after it (the imported puzzles' table,
-- migration_4_imported_levels.sql) on a fresh install.

CREATE TABLE progress (
    config     TEXT    NOT NULL,
    time       REAL    NOT NULL
                       DEFAULT 0,
    clicks     INTEGER NOT NULL
                       DEFAULT 0,
    hints      INTEGER NOT NULL
                       DEFAULT 1,
    hints_used INTEGER NOT NULL
                       DEFAULT 0,
    data       BLOB    NOT NULL,
    hintsMap   BLOB    NOT NULL
                       DEFAULT x'',
    history    BLOB    NOT NULL
                       DEFAULT x'0051'
);

CREATE TABLE excluded_levels (
    difficulty INTEGER,
    level_id   INTEGER
);

CREATE INDEX excluded_levels_difficulty ON excluded_levels (difficulty);

-- One row per game that ended; rowid order is the order of events. Abandoned games
-- leave timestamp_completed, time and clicks NULL.
CREATE TABLE games_started (
    level_id            INTEGER,
    difficulty          INTEGER,
    timestamp_completed INTEGER,
    time                REAL,
    clicks              INTEGER
);

-- Covers the per-difficulty statistics, so they are read from the index alone.
CREATE INDEX games_started_difficulty ON games_started (difficulty, timestamp_completed, time, clicks);

-- Finds the last abandoned game (win streak) and counts the wins without a scan.
CREATE INDEX games_started_completed ON games_started (timestamp_completed);

CREATE VIEW games_completed_view AS
    SELECT rowid AS id,
           level_id,
           difficulty,
           timestamp_completed,
           time,
           clicks
      FROM games_started
     WHERE timestamp_completed IS NOT NULL;

PRAGMA user_version = 2;
