// The profile on the page's persistent storage. The game makes a write durable with
// fsync/fdatasync; in the page that is the moment to copy the in-memory profile folder to
// IndexedDB. One copy runs at a time; writes during it are copied by one more run after it.
mergeInto(LibraryManager.library, {
  $TankerPersist__postset: "Module['tankerPersist'] = function() { TankerPersist.Sync(); };" +
    "Module['tankerPersisted'] = function() { return !TankerPersist.running && !TankerPersist.again; };",
  $TankerPersist: {
    running: false,
    again: false,
    retries: 0,
    Sync: function() {
      if (!Module['tankerProfileMounted']) return;
      if (TankerPersist.running) { TankerPersist.again = true; return; }
      TankerPersist.running = true;
      FS.syncfs(false, function(err) {
        TankerPersist.running = false;
        // A file the game removed while the copy ran (a journal) is copied again next run.
        if (err && err.errno === 44 && TankerPersist.retries < 5) {
          TankerPersist.retries++;
          TankerPersist.again = true;
        } else if (err) {
          console.error('tanker: the profile could not be saved to the browser: ' + err);
        } else {
          TankerPersist.retries = 0;
          Module['tankerSaves'] = (Module['tankerSaves'] || 0) + 1;
        }
        if (TankerPersist.again) { TankerPersist.again = false; TankerPersist.Sync(); }
      });
    },
  },
  fd_sync__deps: ['$TankerPersist', '$FS'],
  fd_sync: function(fd) {
    TankerPersist.Sync();
    return 0;
  },
  __syscall_fdatasync__deps: ['$TankerPersist'],
  __syscall_fdatasync: function(fd) {
    TankerPersist.Sync();
    return 0;
  },
});
