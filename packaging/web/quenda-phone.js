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
// - Notifications through the service worker, where the player granted them.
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

  phone.requestNotifications = function () {
    if (typeof Notification === 'undefined' || Notification.permission !== 'default') return;
    try {
      var answer = Notification.requestPermission();
      if (answer && answer.catch) answer.catch(function () {});
    } catch (e) {
    }
  };

  phone.notify = function (title, text) {
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return false;
    var options = { body: text, icon: 'icons/icon-192.png', tag: 'quenda-reminder' };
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
