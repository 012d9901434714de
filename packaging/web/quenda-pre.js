// The page's side of the browser build, run before the game starts.
//
// The data folder (/data: both databases, the preferences, the log) lives in the
// browser's IndexedDB through Emscripten's IDBFS. Before the game's main runs, the stored
// files are loaded into it; afterwards every change under it is written through to
// IndexedDB a quarter of a second later (batched, one write-through at a time), and at
// once when the page is hidden or closed, so a reload, a closed tab or a browser restart
// finds what the player did up to the last moment. Storage that is refused or full is
// reported to the game (QuendaStorageReport), which tells the player.

Module.preRun = Module.preRun || [];
Module.quendaStorage = (function () {
  var folder = '/data';
  var writeDelayMs = 250;
  var storage = {
    folder: folder,
    loadProblem: null,  // why IndexedDB could not be read at start; the game then runs from memory
    writesThrough: 0,   // write-throughs finished, for tests and curious players
    busy: false,
    again: false,
    timer: null
  };

  function describe(error) {
    if (!error) return 'unknown error';
    if (error.name && error.message) return error.name + ': ' + error.message;
    return String(error);
  }

  function isFull(error) {
    return !!error && (error.name === 'QuotaExceededError' || /quota|space/i.test(describe(error)));
  }

  function report(error) {
    if (!Module._QuendaStorageReport) return;
    if (!error) {
      Module._QuendaStorageReport(1, 0, 0);
      return;
    }
    var text = describe(error);
    var size = lengthBytesUTF8(text) + 1;
    var pointer = Module._malloc(size);
    stringToUTF8(text, pointer, size);
    Module._QuendaStorageReport(0, isFull(error) ? 1 : 0, pointer);
    Module._free(pointer);
  }

  storage.writeThrough = function () {
    if (storage.timer !== null) {
      clearTimeout(storage.timer);
      storage.timer = null;
    }
    if (storage.loadProblem) return;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      storage.writesThrough++;
      report(error);
      if (storage.again) {
        storage.again = false;
        storage.writeThrough();
      }
    });
  };

  storage.changed = function () {
    if (storage.timer === null) storage.timer = setTimeout(storage.writeThrough, writeDelayMs);
  };

  function inFolder(path) {
    return typeof path === 'string' && (path === folder || path.indexOf(folder + '/') === 0);
  }

  // Every way the game changes a file goes through one of these.
  function watch(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      if (inFolder(pathOf.apply(null, arguments))) storage.changed();
      return result;
    };
  }

  function watchChanges() {
    watch('write', function (stream) { return stream && stream.path; });
    watch('truncate', function (path) { return typeof path === 'string' ? path : path && path.path; });
    watch('ftruncate', function (fd) { var stream = FS.getStream(fd); return stream && stream.path; });
    watch('rename', function (from, to) { return inFolder(from) ? from : to; });
    watch('unlink', function (path) { return path; });
    watch('rmdir', function (path) { return path; });
    watch('mkdir', function (path) { return path; });
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') storage.writeThrough();
    });
    window.addEventListener('pagehide', storage.writeThrough);
  }

  Module.preRun.push(function () {
    FS.mkdir(folder);
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (error) {
      storage.loadProblem = describe(error);
      return;
    }
    addRunDependency('quenda-storage');
    FS.syncfs(true, function (error) {
      if (error) storage.loadProblem = describe(error);
      watchChanges();
      removeRunDependency('quenda-storage');
    });
  });
  return storage;
})();
