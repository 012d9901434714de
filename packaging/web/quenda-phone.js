// The phone's conventions for the page, run before the game starts; the game calls
// start() once its host is up (Engine::BrowserPhone::Install).
//
// - The safe area: a hidden probe padded by CSS env(safe-area-inset-*) measures the
//   insets around a notch or a gesture bar; they go to the game in the canvas's pixels
//   at start and after every resize or rotation.
// - The back gesture: the page keeps a history entry of its own above itself. Going
//   back leaves that entry, which is put back at once, and the game hears its back key;
//   so the back gesture closes popups and leaves windows, and never leaves the page.
// - #play=CODE in the address plays that puzzle (at start, and when the address changes
//   while the game runs); the address then loses it, so a reload does not repeat it.
// - The share sheet (navigator.share) for the puzzle code where it exists.
// - The weekly reminder as a real notification, where the player lets the browser show
//   them (see the reminder's part below for what a page can and cannot do).
// - Whether the internet is reachable (navigator.onLine and its online and offline
//   events), which the game asks before it offers what needs the network.
// - The installable app's service worker (quenda-sw.js, made by the build), registered
//   once the page has loaded so it never competes with the game's own downloads.

Module.quendaPhone = (function () {
  var phone = {
    backs: 0,        // back gestures handed to the game, for tests
    insets: null,    // the last insets sent, in canvas pixels
    started: false
  };
  var ownState = 'quenda';

  function probe() {
    var element = document.getElementById('quenda-safe-area');
    if (element) return element;
    element = document.createElement('div');
    element.id = 'quenda-safe-area';
    element.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
      'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) ' +
      'env(safe-area-inset-left,0px)';
    document.body.appendChild(element);
    return element;
  }

  function sendInsets() {
    if (!phone.started || !Module._QuendaSafeAreaChanged) return;
    var style = getComputedStyle(probe());
    var canvas = Module.canvas;
    // The game's screen is the canvas's drawing buffer; CSS pixels scale into it.
    var scale = canvas && canvas.clientWidth > 0 ? canvas.width / canvas.clientWidth : (window.devicePixelRatio || 1);
    if (!(scale > 0)) scale = 1;
    var px = function (value) { var n = parseFloat(value); return isFinite(n) && n > 0 ? n * scale : 0; };
    var insets = [px(style.paddingLeft), px(style.paddingTop), px(style.paddingRight), px(style.paddingBottom)];
    if (phone.insets && insets.every(function (v, i) { return v === phone.insets[i]; })) return;
    phone.insets = insets;
    Module._QuendaSafeAreaChanged(insets[0], insets[1], insets[2], insets[3]);
  }

  // After SDL has resized the canvas for the new window size.
  function insetsSoon() {
    requestAnimationFrame(function () { phone.insets = null; sendInsets(); });
  }

  function guardHistory() {
    if (history.state && history.state[ownState] === 'above') return;
    history.replaceState({ quenda: 'page' }, '');
    history.pushState({ quenda: 'above' }, '');
  }

  // Every step back through the history is the back key: landing on the page's own
  // entry puts the entry above it back; landing on another entry above it (one a
  // #play= address added) leaves the page where it is anyway. A new #play= address
  // raises popstate too, without state: that is no back.
  function onBack(event) {
    if (event.state === null && codeInAddress() !== null) return;
    if (!(event.state && event.state[ownState] === 'above')) history.pushState({ quenda: 'above' }, '');
    phone.backs++;
    if (Module._QuendaBackPressed) Module._QuendaBackPressed();
  }

  function codeInAddress() {
    var match = /(?:^#|&)play=([^&]*)/.exec(location.hash);
    if (!match) return null;
    try {
      return decodeURIComponent(match[1]);
    } catch (e) {
      return match[1];
    }
  }

  function forgetCode() {
    history.replaceState(history.state, '', location.pathname + location.search);
  }

  phone.takeStartCode = function () {
    var code = codeInAddress();
    if (code !== null) forgetCode();
    return code;
  };

  function onAddressChanged() {
    var code = codeInAddress();
    if (code === null) return;
    // The new address is an entry of its own: it becomes the entry above the page.
    history.replaceState({ quenda: 'above' }, '', location.pathname + location.search);
    if (!Module._QuendaPlayRequested) return;
    var size = lengthBytesUTF8(code) + 1;
    var pointer = Module._malloc(size);
    stringToUTF8(code, pointer, size);
    Module._QuendaPlayRequested(pointer);
    Module._free(pointer);
  }

  phone.share = function (text) {
    if (typeof navigator.share !== 'function') return false;
    navigator.share({ text: text }).catch(function (e) {
      // The player closed the sheet, or the sheet refused: then the code is copied.
      if (e && e.name === 'AbortError') return;
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(function () {});
    });
    return true;
  };

  // --- the weekly reminder ----------------------------------------------------------
  // The game schedules it as it goes to the background and cancels it when it comes
  // back. A page cannot wake itself a week later once it is closed, so the reminder is
  // shown by whichever of these is alive when it falls due:
  //  - this page, left open in the background: a check every minute (a timer a week
  //    long would drift over a phone's sleep; the minute is what browsers still allow
  //    a background page);
  //  - the service worker, when the browser wakes it for periodic background sync (an
  //    installed app, where the browser grants that): it shows the reminder once due.
  // With neither (a closed tab in a browser without periodic sync) nothing is shown; the
  // game's own record of the reminder is kept all the same. The permission is asked
  // for only once a reminder has been scheduled, and at the player's next touch or key,
  // as browsers let a page ask only in answer to one: never at the first start.
  var REMINDER_TAG = 'quenda-reminder';
  var ASK_KEY = 'quenda-ask-notifications';
  phone.reminder = null;  // {title, text, fireAt, period} (milliseconds) while scheduled
  phone.reminderTimer = 0;

  function notificationsAllowed() {
    return typeof Notification !== 'undefined' && Notification.permission === 'granted';
  }

  function tellWorker(reminder) {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.ready.then(function (registration) {
      if (registration.active) registration.active.postMessage({ quendaReminder: reminder });
      if (reminder && notificationsAllowed() && registration.periodicSync) {
        return registration.periodicSync.register(REMINDER_TAG, { minInterval: 12 * 3600 * 1000 });
      }
    }).catch(function () {
      // Periodic sync refused (not installed, or not granted): the page's own check stays.
    });
  }

  phone.checkReminder = function () {
    var reminder = phone.reminder;
    if (!reminder || Date.now() < reminder.fireAt) return false;
    // Once per time it falls due, then at the same time a period later.
    while (reminder.fireAt <= Date.now()) reminder.fireAt += reminder.period > 0 ? reminder.period : Infinity;
    if (!isFinite(reminder.fireAt)) phone.reminder = null;
    tellWorker(phone.reminder);
    return phone.notify(reminder.title, reminder.text);
  };

  phone.scheduleReminder = function (title, text, year, month, day, hour, minute, second, periodSeconds) {
    // The game's wall-clock time, in this browser's zone.
    var fireAt = new Date(year, month - 1, day, hour, minute, second).getTime();
    phone.reminder = { title: title, text: text, fireAt: fireAt, period: periodSeconds * 1000 };
    if (!phone.reminderTimer) phone.reminderTimer = setInterval(phone.checkReminder, 60 * 1000);
    tellWorker(phone.reminder);
    if (typeof Notification !== 'undefined' && Notification.permission === 'default') {
      try {
        localStorage.setItem(ASK_KEY, '1');
      } catch (e) {
      }
    }
  };

  phone.cancelReminders = function () {
    phone.reminder = null;
    if (phone.reminderTimer) clearInterval(phone.reminderTimer);
    phone.reminderTimer = 0;
    tellWorker(null);
  };

  function askForNotifications() {
    var wanted = false;
    try {
      wanted = localStorage.getItem(ASK_KEY) === '1';
    } catch (e) {
    }
    if (!wanted) return;
    try {
      localStorage.removeItem(ASK_KEY);
    } catch (e) {
    }
    phone.requestNotifications();
  }

  phone.requestNotifications = function () {
    if (typeof Notification === 'undefined' || Notification.permission !== 'default') return;
    try {
      var answer = Notification.requestPermission();
      if (answer && answer.catch) answer.catch(function () {});
    } catch (e) {
    }
  };

  phone.notify = function (title, text) {
    if (!notificationsAllowed()) return false;
    var options = { body: text, icon: 'icons/icon-192.png', tag: REMINDER_TAG };
    if (navigator.serviceWorker && navigator.serviceWorker.controller) {
      navigator.serviceWorker.ready.then(function (registration) {
        return registration.showNotification(title, options);
      }).catch(function (e) { console.warn('The notification was not shown: ' + e); });
      return true;
    }
    try {
      new Notification(title, options);
      return true;
    } catch (e) {
      return false;
    }
  };

  // --- whether the internet is reachable ----------------------------------------------
  function sendReachable() {
    if (Module._QuendaReachabilityChanged) Module._QuendaReachabilityChanged(navigator.onLine === false ? 0 : 1);
  }

  phone.start = function () {
    if (phone.started) return;
    phone.started = true;
    guardHistory();
    window.addEventListener('popstate', onBack);
    window.addEventListener('hashchange', onAddressChanged);
    window.addEventListener('resize', insetsSoon);
    window.addEventListener('orientationchange', insetsSoon);
    if (screen.orientation && screen.orientation.addEventListener)
      screen.orientation.addEventListener('change', insetsSoon);
    window.addEventListener('online', sendReachable);
    window.addEventListener('offline', sendReachable);
    ['pointerup', 'touchend', 'keydown'].forEach(function (name) {
      window.addEventListener(name, askForNotifications, { capture: true });
    });
    sendReachable();
    sendInsets();
  };
  phone.refreshInsets = function () { phone.insets = null; sendInsets(); };

  // Nothing of the page is for selecting, dragging or a context menu: every touch is the
  // game's.
  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'].forEach(function (name) {
    document.addEventListener(name, function (event) { event.preventDefault(); }, { passive: false });
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('quenda-sw.js').catch(function (e) {
        console.warn('The offline copy is not kept: ' + e);
      });
    });
  }
  return phone;
})();
