-- Puzzles the player brought (a file or a code), beside the other tables, which stay as
-- they are. A game on one is saved, continued and counted like any other; its level id is
-- the row's id negated, so it never meets a shipped level's id. The code is the puzzle
-- itself: the same puzzle brought again is the same level.
CREATE TABLE IF NOT EXISTS imported_levels (
    id                INTEGER PRIMARY KEY,
    code              TEXT    NOT NULL
                              UNIQUE,
    width             INTEGER NOT NULL,
    height            INTEGER NOT NULL,
    field_data        TEXT    NOT NULL,
    several_solutions INTEGER NOT NULL
                              DEFAULT 0,
    imported          INTEGER
);
