// The game's saved settings in IndexedDB: one object store of text values by
// text key. open() reads everything before the game starts; every commit()
// is one readwrite transaction with strict durability (the browser flushes
// it to disk before it completes). A database that cannot be read as ours is
// damaged: the rows that still read as text are kept, the database is
// deleted and made afresh with them, and the page says so.
'use strict';

const QuillopStore = (() => {
  const NAME = 'quillop';
  const TABLE = 'settings';
  const VERSION = 1;
  // Codes the game's side reads, in the order of its Problem.
  const PROBLEM = { none: 0, full: 1, permission: 2, other: 3 };

  let db = null;
  let state = 0; // 0 open, 1 damaged and started afresh, 2 no IndexedDB
  let reason = '';
  const values = new Map();
  let keys = [];
  let staged = new Map();
  // Writes the browser refused, sent again with the next commit.
  let refused = new Map();
  let inFlight = 0;
  let problem = PROBLEM.none;

  const request = (req) =>
    new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });

  function openDatabase() {
    const req = indexedDB.open(NAME, VERSION);
    req.onupgradeneeded = () => {
      if (!req.result.objectStoreNames.contains(TABLE)) req.result.createObjectStore(TABLE);
    };
    req.onblocked = () => console.warn('store: waiting for another tab to close the saved data');
    return request(req);
  }

  // Every row of ours: true when each one is a text value under a text key.
  async function readAll(database) {
    if (!database.objectStoreNames.contains(TABLE)) return false;
    const tx = database.transaction(TABLE, 'readonly');
    const table = tx.objectStore(TABLE);
    const [allKeys, allValues] = await Promise.all([request(table.getAllKeys()), request(table.getAll())]);
    let clean = allKeys.length === allValues.length;
    allKeys.forEach((key, i) => {
      if (typeof key === 'string' && typeof allValues[i] === 'string') values.set(key, allValues[i]);
      else clean = false;
    });
    return clean;
  }

  async function startAfresh(why) {
    console.warn(`store: saved data damaged (${why}); starting afresh with ${values.size} values kept`);
    if (db) db.close();
    await request(indexedDB.deleteDatabase(NAME));
    db = await openDatabase();
    state = 1;
    reason = why;
    if (values.size > 0) {
      values.forEach((value, key) => staged.set(key, value));
      await new Promise((resolve) => {
        commit();
        const wait = () => (inFlight === 0 ? resolve() : setTimeout(wait, 5));
        wait();
      });
    }
  }

  async function open() {
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      state = 2;
      reason = 'this browser keeps no saved data (IndexedDB is off)';
      return;
    }
    try {
      db = await openDatabase();
    } catch (error) {
      if (error && error.name === 'VersionError') {
        await startAfresh(error.message);
        return;
      }
      state = 2;
      reason = `the saved data cannot be opened: ${error && error.message}`;
      return;
    }
    try {
      if (!(await readAll(db))) await startAfresh('rows that are not text');
    } catch (error) {
      await startAfresh(error && error.message);
    }
    db.onversionchange = () => db.close();
  }

  function problemFor(error) {
    if (error && error.name === 'QuotaExceededError') return PROBLEM.full;
    if (error && (error.name === 'SecurityError' || error.name === 'InvalidStateError')) return PROBLEM.permission;
    return PROBLEM.other;
  }

  function put(key, value) {
    values.set(key, value);
    staged.set(key, value);
    refused.delete(key);
  }

  // Sends the staged values (and any refused earlier) in one transaction;
  // 1 when it is under way.
  function commit() {
    const batch = new Map([...refused, ...staged]);
    staged = new Map();
    if (batch.size === 0) return 1;
    let tx;
    try {
      tx = db.transaction(TABLE, 'readwrite', { durability: 'strict' });
      const table = tx.objectStore(TABLE);
      batch.forEach((value, key) => table.put(value, key));
    } catch (error) {
      refuse(batch, error);
      return 0;
    }
    inFlight += 1;
    tx.oncomplete = () => {
      inFlight -= 1;
      batch.forEach((value, key) => {
        if (refused.get(key) === value) refused.delete(key);
      });
      if (refused.size === 0) problem = PROBLEM.none;
    };
    const failed = () => {
      inFlight -= 1;
      refuse(batch, tx.error);
    };
    tx.onabort = failed;
    return 1;
  }

  function refuse(batch, error) {
    batch.forEach((value, key) => {
      if (!staged.has(key)) refused.set(key, value);
    });
    problem = problemFor(error);
    reason = (error && `${error.name}: ${error.message}`) || 'the browser refused the write';
    console.warn(`store: cannot save: ${reason}`);
  }

  return {
    open,
    put,
    commit,
    stateCode: () => state,
    reason: () => reason,
    problemCode: () => problem,
    count: () => {
      keys = [...values.keys()];
      return keys.length;
    },
    keyAt: (i) => keys[i],
    valueAt: (i) => values.get(keys[i]),
    // Writes not yet reported durable: the game waits while there are any.
    writesInFlight: () => inFlight,
  };
})();
