CREATE TEMPORARY TABLE progress_backup (
    config     TEXT    NOT NULL,
    time       REAL    NOT NULL
                       DEFAULT 0,
    clicks     INTEGER NOT NULL
                       DEFAULT 0,
    hints      INTEGER NOT NULL
                       DEFAULT 1,
    hints_used INTEGER NOT NULL
                       DEFAULT 0,
    data       BLOB    NOT NULL
);

INSERT INTO progress_backup SELECT config,
                                   time,
                                   clicks,
                                   hints,
                                   hints_used,
                                   data
                              FROM progress;

DROP TABLE progress;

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
    data       BLOB    NOT NULL
);

INSERT INTO progress SELECT config,
                            time,
                            clicks,
                            hints,
                            hints_used,
                            data
                       FROM progress_backup;

DROP TABLE progress_backup;
